// Small components that scenes attach to objects for camera effects and scenery motion; none is called by
// other code. Each does nothing when its camera rig or rigid body is missing.
#pragma once

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class Rigidbody;
}

namespace norvane {

class CameraControl;

// Shakes the battle camera once, `Delay` s after its object first becomes active.
class AutoShakeCamera : public engine::Component {
  public:
    engine::Ref<CameraControl> MonCameraControl;
    float Duree = 0.5f;
    float Delay = 0.0f;

    void Awake() override;
    // Start runs once per component: showing the object again shakes nothing.
    void Start() override { StartRoutine(Secousse()); }

  private:
    engine::Routine Secousse();
};

// Shakes the battle camera when told to, by an animation event bound in scene data.
class ShakeCamera : public engine::Component {
  public:
    engine::Ref<CameraControl> MonCameraControl;

    void Awake() override;
    void TremblementCamera(float Duree);
};

// Turns its object now and then, smoothly, to a random angle about one axis (idle turrets).
class RandomRotate_Turret : public engine::Component {
  public:
    enum class _Axis { X = 0, Y = 1, Z = 2 };
    _Axis rotateAxis = _Axis::X;
    float min = -30.0f;
    float max = 30.0f;
    engine::Quaternion targetRot = engine::Quaternion::identity;
    // 0 until the first target: the object stays still.
    float rotateSpeed = 0.0f;

    void Start() override { StartRoutine(Rotations()); }
    void Update() override;

  private:
    engine::Routine Rotations();
};

// Spins its object about the world's vertical axis.
class Rotate : public engine::Component {
  public:
    // Degrees per second; positive turns against the clock seen from above.
    float speed = 15.0f;

    void Update() override;
};

// Turns its object with the mouse: a free-look camera for test scenes.
class MouseLookk : public engine::Component {
  public:
    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f;
    float sensitivityY = 15.0f;
    float minimumY = -60.0f;
    float maximumY = 60.0f;
    // The pitch so far, kept within [minimumY, maximumY].
    float rotationY = 0.0f;

    void Start() override;
    void Update() override;
};

// Flies a camera with a rigid body: the move axes set its velocity, the fire buttons fly it forward or back.
class CameraController : public engine::Component {
  public:
    float moveSpeed = 5.0f;
    float zoomSpeed = 5.0f;
    engine::Ref<engine::Rigidbody> rb;

    void Start() override;
    void FixedUpdate() override;
};

// Merges the shapes of its descendants into one shape of its own object when the scene starts.
class CombineMesh : public engine::Component {
  public:
    void Start() override;
};

}  // namespace norvane
