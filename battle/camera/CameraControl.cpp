#include "battle/camera/CameraControl.h"

#include <cmath>

#include "battle/board/Tile.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace norvane {

CameraControl* CameraControl::OnMainCameraRig() {
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* rig = cam ? cam->transform().parent() : nullptr;
    return rig ? rig->object().GetComponent<CameraControl>() : nullptr;
}

namespace {

constexpr float kDefaultTravelSeconds = 0.5f;
// The zoom at which the board looks half as big on screen, so a drag covers twice the ground.
constexpr float kFarZoom = -45.0f;

// Screen pixels per HUD unit, so a drag pans alike on every screen size; a broken factor counts as 1
// rather than flinging or freezing the view.
float HudScaleFactor() {
    const float scale = CameraControl::hudScaleFactor ? CameraControl::hudScaleFactor() : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

bool ShakeAllowed() {
    return SolidPlayerPrefs::GetInt("ShakeCamera", 0) == 1;
}

}  // namespace

void CameraControl::Awake() {
    thisT = &transform();
    instance = this;
    FindCamera();
}

void CameraControl::Start() {
    CameraOccupe = false;
    CameraenMvt = false;
    shake = 0.0f;
    engine::Vector3 p = thisT->position();
    p.y = kHeight;
    thisT->SetPosition(p);
}

bool CameraControl::FindCamera() {
    if (camObj_ && camT) return true;
    camT = nullptr;
    engine::Camera* cam = engine::Camera::main();
    // A rig built before its camera was tagged still zooms its own child.
    if (!cam && object()) cam = object()->GetComponentInChildren<engine::Camera>();
    if (!cam) return false;
    camObj_ = cam->object();
    camT = &cam->transform();
    return true;
}

void CameraControl::MouvementCamera(const Tile* Dest) {
    MouvementCamera(Dest, kDefaultTravelSeconds);
}

void CameraControl::MouvementCamera(const Tile* Dest, float duree) {
    if (!Dest) {
        engine::Log::Warning("CameraControl: travel to no tile ignored");
        return;
    }
    MouvementCamera(Dest->transform().position(), duree);
}

void CameraControl::MouvementCamera(const engine::Vector3& MaPos, float duree) {
    const engine::Vector3 p = thisT ? thisT->position() : engine::Vector3();
    DestinationCamera = MaPos;
    DepartCameraX = p.x;
    DepartCameraY = kHeight;
    DepartCameraZ = p.z;
    DureeTraget = duree;
    t = 0.0f;
    CameraenMvt = true;
}

void CameraControl::TremblementCamera(float Duree) {
    TremblementCamera_Mobile(Duree);
}

void CameraControl::TremblementCamera_Mobile(float) {
    if (ShakeAllowed()) engine::Device::Vibrate();
}

void CameraControl::TremblementCameraPC(float Duree) {
    if (!ShakeAllowed()) return;
    // A shake asked for during another keeps the rest position of the first, or the rig would drift.
    if (shake <= 0.0f) originalPos = thisT->localPosition();
    shake = Duree;
}

void CameraControl::CameraBlur() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("CameraControl: no main camera to blur");
        return;
    }
    const int option = SolidPlayerPrefs::GetInt("BlurCamera", 0);
    if (option == 1 && !cam->blur)
        cam->blur = true;
    else if (option == 0 && cam->blur)
        cam->blur = false;
}

void CameraControl::CameraBWswitch(bool SWITCH) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        engine::Log::Warning("CameraControl: no main camera to turn grey");
        return;
    }
    cam->greyscale = SWITCH;
}

void CameraControl::Enable() {
    if (instance) instance->SetEnabled(true);
}

void CameraControl::Disable() {
    if (instance) instance->SetEnabled(false);
}

void CameraControl::Update() {
    FindCamera();
    StepTimeForPan();
    if (shake > 0.0f) {
        ForgetTouch();
        StepShake();
        return;
    }
    if (CameraenMvt) {
        ForgetTouch();
        StepTravel();
        return;
    }
    if (CameraOccupe) {
        ForgetTouch();
        return;
    }
    if (enableTouchPan) {
        ReadTouch();
        ApplyPan();
    } else {
        ForgetTouch();
    }
    EaseZoom();
}

void CameraControl::StepTimeForPan() {
    const float scale = engine::Time::timeScale();
    const float frame = engine::Time::deltaTime();
    if (scale == 1.0f)
        deltaT = frame;
    else if (scale > 1.0f)
        deltaT = frame / scale;
    else
        deltaT = kSlowStep;
}

void CameraControl::StepShake() {
    thisT->SetLocalPosition(originalPos + engine::Random::insideUnitSphere() * (shake / 2.0f));
    shake -= engine::Time::deltaTime() * decreaseFactor;
    // Back to rest, or the last jolt would leave the rig off its height.
    if (shake <= 0.0f) {
        shake = 0.0f;
        thisT->SetLocalPosition(originalPos);
    }
}

void CameraControl::StepTravel() {
    t += engine::Time::deltaTime();
    // A zero duration means "be there now", not a division by zero.
    const float s = DureeTraget > 0.0f ? engine::Mathf::Clamp01(t / DureeTraget) : 1.0f;
    const float destZ = DestinationCamera.z + kTravelOffsetZ;
    const float x = engine::Mathf::SmoothStep(DepartCameraX, DestinationCamera.x, s);
    const float z = engine::Mathf::Lerp(DepartCameraZ, destZ, s);
    if (std::fabs(x - DestinationCamera.x) < kArriveTolerance && std::fabs(z - destZ) < kArriveTolerance) {
        CameraenMvt = false;
        moveDir = engine::Vector3::zero;
    }
    thisT->SetPosition(engine::Vector3(x, kHeight, z));
}

void CameraControl::ReadTouch() {
    if (engine::Input::touchCount() != 1) {
        ForgetTouch();
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 pos(touch.position.x, touch.position.y, 0.0f);
    if (touch.phase == engine::TouchPhase::Began) {
        moveDir = engine::Vector3::zero;
        Malongueur = 0.0f;
        lastTouchPos = pos;
    } else if (touch.phase == engine::TouchPhase::Moved) {
        // A finger picked up mid-drag (after a second finger, a busy spell or a travel) only marks
        // where it is; measuring from an old point would fling the view.
        if (FollowingTouch()) {
            const engine::Vector3 delta = pos - lastTouchPos;
            Malongueur = delta.magnitude() / HudScaleFactor();
            moveDir = (-engine::Vector3(delta.x, 0.0f, delta.y)).normalized();
        }
        lastTouchPos = pos;
    }
}

void CameraControl::ApplyPan() {
    if (!(Malongueur > 0.0f)) return;
    Malongueur = engine::Mathf::Clamp(Malongueur, 0.0f, kMaxPanSpeed);
    const float yaw = thisT->rotation().eulerAngles().y;
    const engine::Vector3 dir = engine::Quaternion::Euler(0.0f, yaw, 0.0f) * moveDir;
    float step = Malongueur * deltaT;
    if (PcurrentZoom == kFarZoom) step *= 2.0f;
    const engine::Vector3 p = thisT->position() + dir * step;
    Malongueur -= kPanDecay;
    thisT->SetPosition(engine::Vector3(engine::Mathf::Clamp(p.x, minPosX, maxPosX), kHeight,
                                       engine::Mathf::Clamp(p.z, minPosZ, maxPosZ)));
}

void CameraControl::EaseZoom() {
    if (!camT) return;
    engine::Vector3 local = camT->localPosition();
    local.z = engine::Mathf::Lerp(local.z, PcurrentZoom, engine::Time::deltaTime() * kZoomEaseRate);
    camT->SetLocalPosition(local);
}

}  // namespace norvane
