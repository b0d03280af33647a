/*
 * Builds, combines and interpolates rotations, working in double where trigonometry would lose
 * precision and storing floats. The builders lead to AngleAxis, FromToRotation or FromMatrix, and
 * eulerAngles() is the way back to degrees. Degenerate input, such as a zero axis or a zero
 * quaternion, ends as identity instead of dividing by zero. Slerp, Lerp and RotateTowards end in
 * the two unclamped versions, which choose the sign of the second quaternion because q and -q are
 * the same rotation.
 */
#include "platform/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Rotation matrix columns; m[row][col].
Quaternion FromMatrix(const double m[3][3]) {
    double qx = 0.0;
    double qy = 0.0;
    double qz = 0.0;
    double qw = 0.0;
    const double trace = m[0][0] + m[1][1] + m[2][2];
    // Pick the largest component to divide by, for stability.
    if (trace > 0.0) {
        // Here s is 4w, so the antisymmetric differences, which equal 4w times each vector part,
        // divide straight into x, y and z. For the identity matrix the trace is 3, s is 4 and w is
        // 1.
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m[2][1] - m[1][2]) / s;
        qy = (m[0][2] - m[2][0]) / s;
        qz = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        // Here s is 4x. A half turn about x has the diagonal 1, -1, -1: its trace is -1 and its w
        // is 0, so the first branch could not divide, but s is 4 and x is 1.
        const double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2.0;
        qw = (m[2][1] - m[1][2]) / s;
        qx = 0.25 * s;
        qy = (m[0][1] + m[1][0]) / s;
        qz = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        const double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2.0;
        qw = (m[0][2] - m[2][0]) / s;
        qx = (m[0][1] + m[1][0]) / s;
        qy = 0.25 * s;
        qz = (m[1][2] + m[2][1]) / s;
    } else {
        const double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2.0;
        qw = (m[1][0] - m[0][1]) / s;
        qx = (m[0][2] + m[2][0]) / s;
        qy = (m[1][2] + m[2][1]) / s;
        qz = 0.25 * s;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .normalized();
}

float WrapDegrees(double radians) {
    double degrees = std::fmod(radians * kRadToDeg, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const float result = static_cast<float>(degrees);
    // A tiny negative angle becomes just under 360 in double and can round up to 360 as a float;
    // returning 0 keeps the range half open.
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::up) * AngleAxis(xDegrees, Vector3::right) *
           AngleAxis(zDegrees, Vector3::forward);
}

// Pitch comes out within 90 degrees of level, so the angles may differ from those given to Euler()
// while the rotation is the same: Euler(100, 0, 0) reads back as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    const double qx = q.x;
    const double qy = q.y;
    const double qz = q.z;
    const double qw = q.w;
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m01 = 2.0 * (qx * qy - qz * qw);
    const double m02 = 2.0 * (qx * qz + qy * qw);
    const double m12 = 2.0 * (qy * qz - qx * qw);
    const double m20 = 2.0 * (qx * qz - qy * qw);
    const double m21 = 2.0 * (qy * qz + qx * qw);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

    // R = Ry(b) * Rx(a) * Rz(c). Near the +-90 degree pitch only b - c is defined, so b
    // is taken with c = 0 there; a and c are then solved from Ry(b)^-1 * R, which keeps
    // the result consistent even when b is poorly conditioned.
    const double b = std::hypot(m02, m22) > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
    const double sb = std::sin(b);
    const double cb = std::cos(b);
    // Undoing the yaw leaves Rx(a) * Rz(c), whose entries give sin and cos of a here and of c
    // below.
    const double a = std::atan2(-m12, sb * m02 + cb * m22);
    const double c = std::atan2(sb * m21 - cb * m01, cb * m00 - sb * m20);
    return Vector3(WrapDegrees(a), WrapDegrees(b), WrapDegrees(c));
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero) return identity;
    // A quaternion holds half the angle: 90 degrees about up gives y and w of about 0.707.
    const double half = degrees * kDegToRad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return Quaternion(n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half)));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    // The cross product order makes r point right: up (0,1,0) with forward (0,0,1) gives (1,0,0).
    // Swapping it would mirror the basis, which no quaternion can represent.
    const Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
    // Already unit length, since f and r are perpendicular unit vectors.
    const Vector3 u = Vector3::Cross(f, r);
    const double m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return FromMatrix(m);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero || b == Vector3::zero) return identity;
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return identity;
    // Near opposite, both the cross product and 1 + d approach zero, so the general formula below
    // has no usable axis.
    if (d <= -1.0f + 1e-6f) {
        // Opposite vectors: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
        return AngleAxis(180.0f, axis);
    }
    // The cross product has length sin(angle) and 1 + d is 1 + cos(angle); normalizing that pair
    // yields the half angle without trigonometry. At 90 degrees both are 1 and become 0.707.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

// Dividing the conjugate by the squared length makes this a true inverse for non-unit input too: w
// = 2 alone gives w = 0.5.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrNorm = Dot(q, q);
    if (sqrNorm == 0.0f) return identity;
    return Quaternion(-q.x / sqrNorm, -q.y / sqrNorm, -q.z / sqrNorm, q.w / sqrNorm);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding above 1 from making
    // acos return NaN.
    const double d = std::min(std::fabs(static_cast<double>(Dot(a.normalized(), b.normalized()))), 1.0);
    return static_cast<float>(2.0 * std::acos(d) * kRadToDeg);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// A t outside 0 to 1 continues the turn beyond either end.
Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const Quaternion p = a.normalized();
    Quaternion q = b.normalized();
    double d = Dot(p, q);
    // Negating q keeps its rotation but brings it within 90 degrees of p in quaternion space,
    // which gives the shorter turn.
    if (d < 0.0) {
        q = Quaternion(-q.x, -q.y, -q.z, -q.w);
        d = -d;
    }
    // Nearly equal rotations: sin(theta) is too small to divide by.
    if (d > 0.9995) return LerpUnclamped(p, q, t);
    const double theta = std::acos(std::min(d, 1.0));
    const double sinTheta = std::sin(theta);
    // The weights keep the turning speed constant. For a 90 degree turn theta is 45 degrees, and
    // at t = 0.5 both weights are about 0.541.
    const float wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    const float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Quaternion(p.x * wa + q.x * wb, p.y * wa + q.y * wb, p.z * wa + q.z * wb, p.w * wa + q.w * wb)
        .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Without the sign, blending a with -a at t = 0.5 would cancel to zero and fall back to
    // identity instead of staying at a.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero below.
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole angle: 30 of 90 degrees gives t = 1/3. The cap at 1
    // prevents overshoot, while a negative step turns away from the target.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::normalized() const {
    const float norm = std::sqrt(Dot(*this, *this));
    if (norm < 1e-12f) return identity;
    return Quaternion(x / norm, y / norm, z / norm, w / norm);
}

// Expects a unit q, as nothing here divides by its length. A 90 degree turn about up takes forward
// to right: t is (1.414, 0, 0), q.w * t adds (1, 0, 0) and the last term cancels the original
// forward.
Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + 2w(u x v) + 2u x (u x v), u = vector part.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

}  // namespace engine
