/*
 * Gathers small independent components: shakes passed on to the main camera's CameraControl,
 * objects that turn, mouse look, a camera moved by its body's velocity, and the merging of child
 * meshes into one. They share no state with one another. Where one needs a scene component, it
 * tests for it and does without when it is absent.
 */
#include "scripted/props/CameraHelpers.h"

#include <algorithm>
#include <vector>

#include "battle/camera/CameraControl.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MeshFilter.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

namespace norvane {

void AutoShakeCamera::Awake() {
    MonCameraControl = CameraControl::OnMainCameraRig();
}

engine::Routine AutoShakeCamera::Secousse() {
    co_await engine::WaitSeconds{Delay};
    // The control is tested after the delay, so a camera rig gone by then simply means no shake.
    if (CameraControl* c = MonCameraControl.get()) c->TremblementCamera_Mobile(Duree);
}

void ShakeCamera::Awake() {
    MonCameraControl = CameraControl::OnMainCameraRig();
}

void ShakeCamera::TremblementCamera(float Duree) {
    if (CameraControl* c = MonCameraControl.get()) c->TremblementCamera_Mobile(Duree);
}

engine::Routine RandomRotate_Turret::Rotations() {
    // A random first wait spreads out the starts of several turrets.
    co_await engine::WaitSeconds{engine::Random::Range(1.0f, 5.0f)};
    const engine::Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (;;) {
        rotateSpeed = static_cast<float>(engine::Random::Range(3, 6));
        const float angle = engine::Random::Range(min, max);
        // The enum's value is the index into axes, so it must stay between 0 and 2.
        targetRot = engine::Quaternion::AngleAxis(angle, axes[static_cast<int>(rotateAxis)]);
        co_await engine::WaitSeconds{engine::Random::Range(3.0f, 5.0f)};
    }
}

void RandomRotate_Turret::Update() {
    if (rotateSpeed <= 0.0f) return;
    engine::Transform& t = transform();
    // Each frame covers a share of the angle still left: at speed 5 and a frame of 0.02 s, a tenth
    // of it. The turn therefore slows as it nears the target.
    t.SetLocalRotation(
        engine::Quaternion::Slerp(t.localRotation(), targetRot, engine::Time::deltaTime() * rotateSpeed));
}

void Rotate::Update() {
    engine::Transform& t = transform();
    // Multiplying on the left turns the object about the world's vertical axis, however it is
    // tilted. Speed 90 and a frame of 0.02 s give a step of -1.8.
    t.SetRotation(engine::Quaternion::AngleAxis(-speed * engine::Time::deltaTime(), {0, 1, 0}) * t.rotation());
}

void MouseLookk::Start() {
    // Keeps physics from turning the body against the mouse.
    if (auto* body = object()->GetComponent<engine::Rigidbody>()) body->freezeRotation = true;
}

void MouseLookk::Update() {
    engine::Transform& t = transform();
    if (axes == RotationAxes::MouseX) {
        t.Rotate({0, engine::Input::GetAxis("Mouse X") * sensitivityX, 0});
        return;
    }
    // The pitch is accumulated in a field rather than read back from the Euler angles, which may
    // wrap around and defeat the clamp. With a maximum of 60, 55 plus 10 stays at 60.
    rotationY = std::clamp(rotationY + engine::Input::GetAxis("Mouse Y") * sensitivityY, minimumY, maximumY);
    float yaw = t.localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY) yaw += engine::Input::GetAxis("Mouse X") * sensitivityX;
    t.SetLocalEulerAngles({-rotationY, yaw, 0});
}

void CameraController::Start() {
    rb = object()->GetComponent<engine::Rigidbody>();
}

void CameraController::FixedUpdate() {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    using engine::Input;
    engine::Vector3 v = engine::Vector3(Input::GetAxis("Horizontal"), 0, Input::GetAxis("Vertical")) * moveSpeed;
    const engine::Vector3 forward = transform().rotation() * engine::Vector3(0, 0, 1);
    // Either button replaces the sideways movement instead of adding to it, and Fire1 wins when
    // both are held.
    if (Input::GetAxis("Fire1") != 0)
        v = forward * zoomSpeed;
    else if (Input::GetAxis("Fire2") != 0)
        v = forward * -zoomSpeed;
    // Set anew at each physics step, so the camera stops once the axes return to 0; physics
    // applies the time step itself.
    body->velocity = v;
}

void CombineMesh::Start() {
    // The descendants' shapes only; the own filter's is replaced.
    std::vector<engine::MeshFilter*> filtres;
    for (engine::MeshFilter* f : object()->GetComponentsInChildren<engine::MeshFilter>(true))
        if (f->object() != object() && f->sharedMesh) filtres.push_back(f);
    if (filtres.empty()) {
        engine::Log::Warning("CombineMesh on '" + object()->name() + "': no child carries a shape to combine");
        return;
    }
    engine::Transform& own = transform();
    const engine::Quaternion rotation = own.localRotation();
    // The object's position is handed to its direct children before it goes to the origin, so the
    // matrices read below include it. At scale 1, an object at x 10 with a child at local x 2 puts
    // that child at x 12.
    for (engine::Transform* child : own.children()) child->SetLocalPosition(child->localPosition() + own.position());
    own.SetPosition({0, 0, 0});
    own.SetRotation(engine::Quaternion::identity);

    std::vector<engine::Mesh::CombineInstance> entries;
    engine::MaterialPtr matiere;
    for (engine::MeshFilter* f : filtres) {
        entries.push_back({f->sharedMesh, f->LocalToWorld()});
        if (auto* r = f->object()->GetComponent<engine::Renderer>()) {
            // The first material found serves the whole combined mesh; the others are not carried
            // over.
            if (!matiere) matiere = r->sharedMaterial();
            // The combined mesh stands in for the children, which would otherwise be drawn twice.
            r->SetEnabled(false);
        }
    }
    engine::MeshFilter* filtre = object()->GetComponent<engine::MeshFilter>();
    if (!filtre) filtre = object()->AddComponent<engine::MeshFilter>();
    filtre->sharedMesh = engine::Mesh::Combine(entries);
    if (auto* r = object()->GetComponent<engine::Renderer>()) {
        r->compound = filtre->sharedMesh;
        if (matiere) r->SetSharedMaterial(matiere);
    }
    // Restored last: the matrices were taken without this rotation, so it now turns the combined
    // mesh as a whole.
    own.SetLocalRotation(rotation);
}

}  // namespace norvane
