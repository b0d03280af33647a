// Position, rotation and scale of a scene object relative to its parent, and the hierarchy itself.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Vector3.h"

namespace engine {

class SceneObject;

// A node in a tree of non-owning links: a parent_ pointer and the matching entry in that parent's
// children_ must change together.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    // A copy would name a parent whose child list does not hold it.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    // The local setters write the value as given and leave StructureVersion alone, since moving an
    // object does not alter the hierarchy.
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e.x, e.y, e.z); }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }
    // Read-only, as a product along the parent chain; change localScale instead.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Directions ignore position and scale, so their length is kept.
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Quaternion::Inverse(rotation()) * world; }

    // The delta is along world axes even under a rotated parent.
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees);
    // Does nothing when the target lies at the object's own position.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless told otherwise.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    // Null when the index is past the end.
    Transform* GetChild(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // The live list: reparenting or reordering a child while iterating over it invalidates the
    // iterators.
    const std::vector<Transform*>& children() const { return children_; }
    // 0 for a transform without a parent, where SetSiblingIndex does nothing.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Descendant by relative path ("Child/Grandchild"), inactive ones included.
    Transform* Find(std::string_view path) const;
    Transform* root();
    // True for the transform itself as well.
    bool IsChildOf(const Transform& other) const;

private:
    friend class SceneObject;
    friend class Scene;
    // Leaves local values untouched, so the world pose changes unless the caller restores it.
    void DetachFromParent();

    // Held by reference, so the owner must outlive its transform.
    SceneObject& owner_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    // In sibling order: the position in this list is the sibling index.
    std::vector<Transform*> children_;
};

}  // namespace engine
