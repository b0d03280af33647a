/*
 * Keeps only local values and derives world ones by walking up the parents on each call, so a
 * moved parent needs no refresh of its children. World setters convert back through the parent.
 * Changes of parent or sibling order edit the parent's child list and bump StructureVersion, which
 * tells caches over the scene that they are stale.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/StructureVersion.h"

namespace engine {
namespace {
// A scale of practically zero inverts to 0 instead of infinity, so a point on a flattened axis
// maps to local 0.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
}

Vector3 Transform::lossyScale() const {
    // Multiplied per axis, so the skew of a rotated child under an uneven scale is not
    // represented.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then offset; InverseTransformPoint undoes them in the opposite order.
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    Vector3 s = lossyScale();
    Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
    return Vector3(v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    // Multiplying on the right turns the object about its own axes, not the parent's.
    localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    StructureVersion::Bump();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    SceneObject::HierarchyEdited();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent taken from its own descendants would close a loop, and the walks up the chain would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // Activity and world values depend on the old parent, so they are read before detaching.
    const bool wasActive = owner_.activeInHierarchy();
    const Vector3 pos = position();
    const Quaternion rot = rotation();
    const Vector3 scale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    SceneObject::HierarchyEdited();
    StructureVersion::Bump();
    if (worldPositionStays) {
        // Converts through parent_, which must already be the new one.
        SetPosition(pos);
        SetRotation(rot);
        if (parent) {
            Vector3 ps = parent->lossyScale();
            // World scale 6 under a parent of scale 2 becomes local 3.
            localScale_ = Vector3(scale.x * SafeInverse(ps.x), scale.y * SafeInverse(ps.y), scale.z * SafeInverse(ps.z));
        } else {
            localScale_ = scale;
        }
    }
    // Comes last, so that the owner compares its former activity with that under the new parent.
    owner_.HierarchyActivityChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: among three siblings the highest index is 2, which appends.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    StructureVersion::Bump();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_.IsAlive() && child->owner_.name() == part) {
                // The first living match wins, with no return to a later sibling of the same name
                // if the rest of the path fails.
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
