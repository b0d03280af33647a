/*
 * Pins down the engine's vector, quaternion, scalar and colour maths with fixed inputs and worked
 * results. The tests share no fixture or state, so they can run in any order or alone. Results
 * that pass through roots or trigonometry are mostly compared within a tolerance, the rest through
 * the types' own equality. Rotations are judged by what they do to vectors, not by their four
 * components. Much of the coverage is edge cases: zero vectors, parameters outside 0 to 1,
 * opposite directions, angles across 360 and numbers beyond the int range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/Color.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace engine {
namespace {

// Checks each component on its own, so a failure shows which axis is off. The tolerance is
// absolute, not relative, which suits values of about unit size; much larger vectors need a wider
// one passed in.
void ExpectNear(const Vector3& expected, const Vector3& actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Two quaternions are the same rotation when they move the basis vectors alike.
void ExpectSameRotation(const Quaternion& expected, const Quaternion& actual, float tolerance = 1e-5f) {
    // Comparing x, y, z and w would tell q and -q apart although both turn vectors identically.
    // Rotation is linear, so agreement on the three axes means agreement on any vector.
    ExpectNear(expected * Vector3::right, actual * Vector3::right, tolerance);
    ExpectNear(expected * Vector3::up, actual * Vector3::up, tolerance);
    ExpectNear(expected * Vector3::forward, actual * Vector3::forward, tolerance);
}

// With x right, y up and z forward, the usual component formula gives (1,0,0) x (0,1,0) = (0,0,1),
// which is forward. Swapping the operands flips the sign, hence back in the last check.
TEST(VectorTest, CrossIsLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(VectorTest, LengthsAndNormalizing) {
    const Vector3 v(3.0f, 0.0f, 4.0f);
    // 9 + 16 = 25 and its root is 5, so the unit vector is (3/5, 0, 4/5).
    EXPECT_FLOAT_EQ(v.magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.sqrMagnitude(), 25.0f);
    ExpectNear(Vector3(0.6f, 0.0f, 0.8f), v.normalized());
    // A zero vector has no direction, and dividing by its length would give NaN. Callers can rely
    // on getting zero back instead.
    EXPECT_EQ(Vector3::zero.normalized(), Vector3::zero);
    EXPECT_EQ(Vector2::zero.normalized(), Vector2::zero);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::one, Vector3(1.0f, 3.0f, 1.0f)), 2.0f);
    // Length 7 is cut to 2 with the direction kept, while length 1 is already under the limit and
    // comes back unchanged. In the 2D case (6, 8) has length 10 and is halved to (3, 4).
    ExpectNear(Vector3(0.0f, 0.0f, 2.0f), Vector3::ClampMagnitude(Vector3(0.0f, 0.0f, 7.0f), 2.0f));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0.0f, 1.0f, 0.0f), 2.0f), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(Vector2::ClampMagnitude(Vector2(6.0f, 8.0f), 5.0f).magnitude(), 5.0f);
}

TEST(VectorTest, LerpClampsAndMoveTowardsStopsAtTarget) {
    const Vector3 a(0.0f, 0.0f, 0.0f);
    const Vector3 b(10.0f, -10.0f, 4.0f);
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5.0f, -5.0f, 2.0f));
    // Lerp holds t within 0 to 1, so 2 gives b and -1 gives a. LerpUnclamped runs on past the end:
    // 0 + 10 * 2 = 20 for x.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20.0f, -20.0f, 8.0f));
    EXPECT_EQ(Vector2::Lerp(Vector2::zero, Vector2::one, 3.0f), Vector2::one);

    ExpectNear(Vector3(0.0f, 0.0f, 1.0f), Vector3::MoveTowards(a, Vector3(0.0f, 0.0f, 3.0f), 1.0f));
    // A step of 5 is longer than the remaining 3, so the result is the target itself, with no
    // overshoot to 5.
    EXPECT_EQ(Vector3::MoveTowards(a, Vector3(0.0f, 0.0f, 3.0f), 5.0f), Vector3(0.0f, 0.0f, 3.0f));
    // A negative step moves away from the target, here from 0 to -1 although the target is at +3.
    ExpectNear(Vector3(0.0f, 0.0f, -1.0f), Vector3::MoveTowards(a, Vector3(0.0f, 0.0f, 3.0f), -1.0f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(3.0f, 4.0f), 10.0f), Vector2(3.0f, 4.0f));
}

TEST(VectorTest, Angles) {
    // Angles are in degrees and unsigned, from 0 for equal directions to 180 for opposite ones.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1.0f, 0.0f, 1.0f), Vector3::forward), 45.0f, 1e-4f);
    // With no direction to measure, the answer is 0 rather than the NaN that a division by zero
    // length would bring.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::forward), 0.0f);
    // Rounding can push the cosine of two equal vectors just above 1, where arccosine returns NaN.
    // The result has to be exactly 0.
    EXPECT_EQ(Vector3::Angle(Vector3(0.3f, 0.7f, 0.1f), Vector3(0.3f, 0.7f, 0.1f)), 0.0f);
    // The sign comes from the side on which the turn lies about the given axis: forward x right is
    // up, which agrees with the axis and gives +90, while forward x left is down and gives -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::up, Vector2::left), 90.0f);
    // In 2D a counter-clockwise turn is positive, so right to up is +90 and up to right is -90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
}

TEST(VectorTest, ComponentWiseAndConversions) {
    const Vector3 a(1.0f, -2.0f, 3.0f);
    const Vector3 b(-4.0f, 5.0f, 0.5f);
    EXPECT_EQ(Vector3::Scale(a, b), Vector3(-4.0f, -10.0f, 1.5f));
    EXPECT_EQ(Vector3::Min(a, b), Vector3(-4.0f, -2.0f, 0.5f));
    EXPECT_EQ(Vector3::Max(a, b), Vector3(1.0f, 5.0f, 3.0f));
    // The dot product is the sum of the Scale components above, -12.5 in total.
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), -4.0f - 10.0f + 1.5f);
    EXPECT_EQ(a + b, Vector3(-3.0f, 3.0f, 3.5f));
    EXPECT_EQ(a - b, Vector3(5.0f, -7.0f, 2.5f));
    EXPECT_EQ(-a, Vector3(-1.0f, 2.0f, -3.0f));
    EXPECT_EQ(2.0f * a, a * 2.0f);
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, -1.0f, 1.5f));
    EXPECT_NE(a, b);

    // The z of the 3D vector lands in the y of the 2D one. FromXZ reverses this and takes the
    // height as its second argument, so (1, 3) with 7 becomes (1, 7, 3).
    EXPECT_EQ(a.xz(), Vector2(1.0f, 3.0f));
    EXPECT_EQ(a.xy(), Vector2(1.0f, -2.0f));
    EXPECT_EQ(Vector3::FromXZ(Vector2(1.0f, 3.0f), 7.0f), Vector3(1.0f, 7.0f, 3.0f));
    EXPECT_EQ(Vector3::FromXY(Vector2(1.0f, 3.0f)), Vector3(1.0f, 3.0f, 0.0f));
}

// One rotation case: euler holds degrees about x, y and z, input is the vector to turn and
// expected is where it must land.
struct KnownRotation {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// The single-axis rows fix the sign of each turn, and the combined rows fix the order. For (30, 0,
// 90) the roll takes right to up, then the pitch of 30 tips up towards forward, giving (0, cos 30,
// sin 30) = (0, 0.866, 0.5).
TEST(QuaternionTest, KnownRotations) {
    const KnownRotation cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // Z first, then X, then Y: roll takes up to left, pitch keeps it, yaw turns left to forward.
        {{90, 90, 90}, Vector3::up, Vector3::forward},
        {{30, 0, 90}, Vector3::right, Vector3(0.0f, std::sqrt(3.0f) / 2.0f, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(c.expected, Quaternion::Euler(c.euler) * c.input, 1e-4f);
    }
    ExpectNear(Vector3::right, Quaternion::AngleAxis(90.0f, Vector3::up) * Vector3::forward);
    ExpectNear(Vector3::forward, Quaternion::identity * Vector3::forward);
    // Turns about the same axis add up: 45 + 90 = 135.
    ExpectSameRotation(Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 45, 0),
                       Quaternion::Euler(0, 135, 0));
    // The right-hand factor of a product acts first, so this is roll 25 and then pitch 40, the
    // order Euler uses. Swapping the factors would give a different rotation.
    ExpectSameRotation(Quaternion::Euler(40, 0, 0) * Quaternion::Euler(0, 0, 25),
                       Quaternion::Euler(40, 0, 25));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Angles already in the canonical range come back unchanged.
    const Vector3 canonical[] = {
        {0, 0, 0},       {30, 45, 60}, {10, 200, 300}, {80, 359, 1},
        {300, 120, 170}, {0, 90, 0},   {45, 0, 0},     {0, 0, 270},
    };
    for (const auto& e : canonical) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << "," << e.y << "," << e.z);
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        // DeltaAngle measures round the circle, so an angle of 0 that comes back as 359.9999
        // counts as 0.0001 off, not almost 360.
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, back.x), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, back.y), 0.0f, 1e-3f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, back.z), 0.0f, 1e-3f);
    }
    // Any input, including pitch past 90 and the gimbal poles, gives angles in [0, 360)
    // for the same rotation.
    const Vector3 any[] = {
        {120, 30, 40}, {-30, -45, -60}, {90, 30, 0},       {90, 30, 20},      {-90, 10, 75},
        {270, 0, 15},  {180, 180, 180}, {89.999f, 12, 34}, {720, -400, 1000},
    };
    // Here the angles themselves need not return, because several triples describe one rotation:
    // (120, 30, 40) equals (60, 210, 220). At pitch 90 only yaw minus roll matters, so (90, 30,
    // 20) equals (90, 10, 0). The check therefore rebuilds a rotation from the returned angles and
    // compares that.
    for (const auto& e : any) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            // The upper bound is strict. Adding 360 to a tiny negative angle such as -1e-6 rounds
            // to exactly 360 in float, which would fail here.
            EXPECT_LT(angle, 360.0f);
        }
        ExpectSameRotation(q, Quaternion::Euler(back), 1e-4f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    const Vector3 directions[] = {
        Vector3::forward, Vector3::back,       Vector3::right,       Vector3::left,
        {1, 1, 1},        {-3.0f, 0.5f, 2.0f}, {0.2f, -0.9f, -0.4f}, {-1, 0, -1},
    };
    for (const auto& d : directions) {
        SCOPED_TRACE(testing::Message() << "dir " << d.x << "," << d.y << "," << d.z);
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(d.normalized(), q * Vector3::forward);
        // Closest to up: local right stays level and local up leans upwards.
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f);
        EXPECT_GT((q * Vector3::up).y, 0.0f);
    }
    // These directions are parallel to the default up, so up and forward no longer determine a
    // level right. Only the forward direction is checked, and the roll about it is left open.
    for (const auto& d : {Vector3::up, Vector3::down, Vector3(0, 2, 0)}) {
        ExpectNear(d.normalized(), Quaternion::LookRotation(d) * Vector3::forward);
    }
    // An up hint of right is perpendicular to forward, so local up can reach it exactly.
    const Quaternion sideways = Quaternion::LookRotation(Vector3::forward, Vector3::right);
    ExpectNear(Vector3::right, sideways * Vector3::up);
    // A zero direction gives the identity instead of an invalid rotation.
    ExpectSameRotation(Quaternion::identity, Quaternion::LookRotation(Vector3::zero));
    ExpectSameRotation(Quaternion::Euler(0, 90, 0), Quaternion::LookRotation(Vector3::right));
}

TEST(QuaternionTest, FromToRotationAndInverse) {
    const std::pair<Vector3, Vector3> pairs[] = {
        {Vector3::forward, Vector3::right},
        {Vector3::up, Vector3(1, 2, 3)},
        {Vector3(2, 0, 0), Vector3(-5, 0, 0)},
        {Vector3::up, Vector3::down},
        {Vector3(0.3f, -0.4f, 0.5f), Vector3(0.3f, -0.4f, 0.5f)},
    };
    // Lengths don't matter, hence the normalizing on both sides. Opposite pairs are the hard case:
    // their cross product is zero, so the axis must be some perpendicular, and the check accepts
    // whichever is chosen.
    for (const auto& [from, to] : pairs) {
        SCOPED_TRACE(testing::Message() << "from " << from.x << "," << from.y << "," << from.z);
        ExpectNear(to.normalized(), Quaternion::FromToRotation(from, to) * from.normalized());
    }
    const Quaternion q = Quaternion::Euler(20, 130, -75);
    const Vector3 v(1.5f, -2.0f, 0.25f);
    ExpectNear(v, Quaternion::Inverse(q) * (q * v), 1e-5f);
    ExpectSameRotation(Quaternion::identity, q * Quaternion::Inverse(q));
}

TEST(QuaternionTest, AngleSlerpAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // The tolerance is wider because arccosine is steep near 1, so a tiny rounding error in the
    // dot product grows into a noticeable angle.
    EXPECT_NEAR(Quaternion::Angle(b, b), 0.0f, 1e-2f);
    // The negated quaternion is the same rotation.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // If the sign of the dot product were kept, the angle would come out as 270, the long way
    // round.
    EXPECT_NEAR(Quaternion::Angle(a, negB), 90.0f, 1e-3f);

    ExpectSameRotation(a, Quaternion::Slerp(a, b, 0.0f));
    ExpectSameRotation(b, Quaternion::Slerp(a, b, 1.0f));
    ExpectSameRotation(b, Quaternion::Slerp(a, b, 3.0f));
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, b, 0.5f));
    // Slerp has to take the short arc here too. Blending towards negB without flipping its sign
    // would end at yaw -135 instead of 45.
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Slerp(a, negB, 0.5f));
    ExpectSameRotation(Quaternion::Euler(0, 22.5f, 0), Quaternion::Slerp(a, b, 0.25f));
    ExpectSameRotation(Quaternion::Euler(0, 135, 0), Quaternion::SlerpUnclamped(a, b, 1.5f), 1e-4f);
    // Halfway, a normalized linear blend of two unit quaternions matches Slerp exactly. At other
    // fractions inside the range the two differ slightly, so this comparison would not hold at
    // 0.25.
    ExpectSameRotation(Quaternion::Euler(0, 45, 0), Quaternion::Lerp(a, b, 0.5f));
    ExpectSameRotation(b, Quaternion::Lerp(a, b, 7.0f));

    // The limit is in degrees: 30 of the 90 are covered, while 200 is more than the whole way and
    // stops at b.
    ExpectSameRotation(Quaternion::Euler(0, 30, 0), Quaternion::RotateTowards(a, b, 30.0f), 1e-4f);
    ExpectSameRotation(b, Quaternion::RotateTowards(a, b, 200.0f));
    const Quaternion n = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_FLOAT_EQ(n.w, 1.0f);
}

TEST(MathfTest, RoundsHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Adding 0.5 to 0.49999997f
    // rounds to 1 in float, so flooring that sum would fail. Values beyond int stop at its limits;
    // the lowest is written as a subtraction because 2147483648 doesn't fit in an int.
    const std::pair<float, int> cases[] = {
        {2.5f, 2}, {3.5f, 4}, {-2.5f, -2},         {-3.5f, -4},
        {0.5f, 0}, {1.5f, 2}, {-0.5f, 0},          {-1.5f, -2},
        {2.4f, 2}, {2.6f, 3}, {-2.6f, -3},         {0.49999997f, 0},
        {7.0f, 7}, {0.0f, 0}, {1e10f, 2147483647}, {-1e10f, -2147483647 - 1},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Mathf::RoundToInt(input), expected) << input;
        // For the two huge inputs the table holds the int limits, not a rounded float, so Round is
        // compared on the smaller ones.
        if (std::fabs(input) < 1e9f) {
            EXPECT_EQ(Mathf::Round(input), static_cast<float>(expected)) << input;
        }
    }
    // Floor goes down, not towards zero: a plain cast of -1.5 would give -1.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.0f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.1f), 3);
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    // The result is not wrapped: 350 plus half of +20 is 360, so fmod brings it back to 0.
    EXPECT_FLOAT_EQ(std::fmod(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(1080.0f, 90.0f), 90.0f);
    // A half turn could go either way; the tie is settled as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Once the step covers the gap of 20, the target is returned as given, 10 and not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(MathfTest, ScalarHelpers) {
    // Negative input wraps up into the range, where fmod would leave -1. An exact multiple such as
    // 7.5 over 2.5 gives 0, not the length.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 2.5f), 0.0f);
    // The value climbs to 3 and comes back down, so 4 is one past the top: 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would mean dividing by zero; the answer is 0 wherever the value lies.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // An empty list yields 0 instead of reading a first element that doesn't exist.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
}

TEST(ColorTest, HexRoundTripAndRejectsMalformed) {
    // The leading # is optional and digits may be in either case. Hex 80 is 128, stored as
    // 128/255, so it differs slightly from 0.5.
    const auto orange = Color::FromHex("#FF8000");
    ASSERT_TRUE(orange.has_value());
    EXPECT_EQ(*orange, Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(orange->ToHex(), "#FF8000");

    const auto translucent = Color::FromHex("00ff0080");
    ASSERT_TRUE(translucent.has_value());
    EXPECT_EQ(*translucent, Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(translucent->ToHex(true), "#00FF0080");
    EXPECT_EQ(translucent->ToHex(), "#00FF00");
    // Channels are clamped before conversion: 2 becomes FF and -1 becomes 00. 0.5 * 255 = 127.5
    // rounds to 128, which is 80.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.5f).ToHex(), "#FF0080");

    // Anything but six or eight hex digits after at most one # is refused, including a space in
    // the middle, and yields no value instead of a partly read colour.
    for (const char* bad : {"", "#", "#FFF", "#GG0000", "#FF00001", "##FF0000", "FF 000", "#FF0000FF00"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
}

TEST(ColorTest, ConstantsAndBlending) {
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::grey, Color::gray);
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    // Alpha is blended like the other channels, so a quarter of the way from clear to red is also
    // a quarter opaque.
    EXPECT_EQ(Color::Lerp(Color::clear, Color::red, 0.25f), Color(0.25f, 0.0f, 0.0f, 0.25f));
    // Colours multiply channel by channel: (1, 1, 0) * (0, 1, 1) = (0, 1, 0). Scaling by a number,
    // as in the next check, reduces alpha as well.
    EXPECT_EQ(Color::yellow * Color::cyan, Color::green);
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NE(Color::magenta, Color::red);
}

}  // namespace
}  // namespace engine
