// The battle camera rig: panning, scripted travel, shake and the camera-busy flag.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace engine {
class Transform;
}

namespace norvane {

class Tile;

// Sits on the parent of the main camera. The rig slides in the board plane at height -3; the camera,
// its child, zooms along its own local z.
class CameraControl : public engine::Component {
public:
    static inline engine::Ref<CameraControl> instance;
    // The control on the rig that carries the scene's main camera, or null in scenes without one.
    static CameraControl* OnMainCameraRig();
    // Camera busy: the player can neither pan nor zoom while it is set.
    static inline bool CameraOccupe = false;
    // Screen pixels per HUD unit, given by the HUD when it wakes (the camera does not see the HUD); none
    // reads as 1.
    static inline float (*hudScaleFactor)() = nullptr;

    static constexpr float kHeight = -3.0f;
    // Scripted travel stops this far beyond its target in +z, so the target sits in view.
    static constexpr float kTravelOffsetZ = 15.0f;
    static constexpr float kMaxPanSpeed = 15.0f;
    // Pan speed lost every frame once the finger stops: the inertia.
    static constexpr float kPanDecay = 0.5f;
    // Pan step per frame while the game is slowed or paused.
    static constexpr float kSlowStep = 0.015f;
    static constexpr float kArriveTolerance = 0.1f;
    static constexpr float kZoomEaseRate = 4.0f;

    engine::Transform* thisT = nullptr;
    engine::Transform* camT = nullptr;
    float deltaT = 0.0f;
    // Screen pixels, z = 0; the 9999s mean no finger is being followed.
    engine::Vector3 lastTouchPos{9999.0f, 9999.0f, 9999.0f};
    engine::Vector3 moveDir{0.0f, 0.0f, 0.0f};
    // Pan speed, board units per second.
    float Malongueur = 0.0f;
    bool enableTouchPan = true;
    float minPosX = -10.0f;
    float maxPosX = 10.0f;
    float minPosZ = -10.0f;
    float maxPosZ = 10.0f;
    float PcurrentZoom = -30.0f;
    float currentZoom = -30.0f;

    bool CameraenMvt = false;
    float t = 0.0f;
    float DureeTraget = 0.0f;
    float DepartCameraX = 0.0f;
    float DepartCameraY = kHeight;
    float DepartCameraZ = 0.0f;
    engine::Vector3 DestinationCamera{0.0f, 0.0f, 0.0f};

    float shake = 0.0f;
    float decreaseFactor = 1.0f;
    engine::Vector3 originalPos{0.0f, 0.0f, 0.0f};

    // Set by battle scripts around their scenes; the rig itself does not act on them.
    float ZoomCible = -50.0f;
    bool GotoZoomCible = false;

    void MouvementCamera(const Tile* Dest);
    void MouvementCamera(const Tile* Dest, float duree);
    void MouvementCamera(const engine::Vector3& MaPos, float duree);

    float GetcurrentZoom() const { return PcurrentZoom; }

    // Vibrates the device when the player allows shakes ("ShakeCamera" 1).
    void TremblementCamera(float Duree);
    void TremblementCamera_Mobile(float Duree);
    // Shakes the rig's position for Duree seconds when the player allows shakes.
    void TremblementCameraPC(float Duree);

    // Aligns the main camera's blur with the "BlurCamera" option.
    void CameraBlur();
    void CameraBWswitch(bool SWITCH);

    static void Enable();
    static void Disable();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool FindCamera();
    void StepTimeForPan();
    void StepShake();
    void StepTravel();
    void ReadTouch();
    void ApplyPan();
    void EaseZoom();
    // Drops the followed finger, so the next move starts afresh instead of jumping from a stale point.
    void ForgetTouch() { lastTouchPos = engine::Vector3(9999.0f, 9999.0f, 9999.0f); }
    bool FollowingTouch() const { return lastTouchPos.x != 9999.0f; }

    engine::Ref<engine::SceneObject> camObj_;
};

}  // namespace norvane
