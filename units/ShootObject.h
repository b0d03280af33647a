// A shot: carries an attack (or an ability) from a shoot point to its target as a projectile, a homing
// missile, a beam or an effect, holds one gate action while it flies and applies what it carries on arrival.
// The hold lives in the flight routine, so a shot stopped or destroyed on the way gives it back too.
#pragma once

#include <memory>
#include <vector>

#include "battle/flow/GateHold.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/LineRenderer.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/TrailRenderer.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace norvane {

class AttackInstance;
class Unit;

enum class _ShootObjectType : int { Projectile = 0, Missile = 1, Beam = 2, Effect = 3 };

class ShootObject : public engine::Component {
  public:
    float delayBeforeShooting = 0.5f;
    _ShootObjectType type = _ShootObjectType::Projectile;
    float speed = 5;
    float beamDuration = 0.5f;
    engine::Ref<Unit> target;
    engine::Vector3 targetPos{0, 0, 0};
    float maxShootAngle = 30;
    float maxShootRange = 0.5f;
    float hitThreshold = 0.15f;
    float effectHitDelay = 0.25f;
    bool autoSearchLineRenderer = true;
    std::vector<engine::Ref<engine::LineRenderer>> lineList;
    std::vector<engine::Ref<engine::TrailRenderer>> trailList;
    std::shared_ptr<AttackInstance> attInstance;
    engine::TemplateRef shootEffect;
    engine::TemplateRef hitEffect;
    engine::Ref<engine::SceneObject> thisObj;
    engine::Transform* thisT = nullptr;
    float shootAngleY = 20;
    float missileSpeedModifier = 1;

    void Awake() override;
    void OnEnable() override;

    // At a point, carrying the instance or nothing.
    void Shoot(const engine::Vector3& pos, std::shared_ptr<AttackInstance> attInst);
    // At the instance's target unit, following its aim point.
    void Shoot(std::shared_ptr<AttackInstance> attInst);

    // The wait a template asks for between the attack animation and its first shot (0.5 when unset).
    static float GetDelayBeforeShooting(const engine::TemplateRef& shot);
    // The missile's speed factor d seconds after launch: from 0 up to 1 at one second.
    static float MissileSpeedModifier(float d);

  private:
    void StartFlight(GateHold hold);
    void FollowTarget();
    engine::Routine ProjectileRoutine(GateHold hold);
    engine::Routine MissileRoutine(GateHold hold);
    engine::Routine BeamRoutine(GateHold hold);
    engine::Routine EffectRoutine(GateHold hold);
    // Lands what the shot carries and gives back its hold, once.
    void Hit(GateHold& hold);

    // Fixed at firing time: 1 s for a computer shooter carrying an attack, else 0.
    float releaseDelay_ = 0;
    bool hit_ = false;
};

// Fades a beam's line out over a quarter second and scrolls its texture.
class LaserFade : public engine::Component {
  public:
    engine::Ref<engine::LineRenderer> lineR;
    engine::Vector2 uvAnimationRate{1, 0};
    engine::Vector2 uvOffset{0, 0};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    engine::Routine Fade();
};

// Makes a muzzle flash flicker and jitter while it is shown.
class Blink_MGMuzzle : public engine::Component {
  public:
    float posOffset = 0.025f;
    engine::Ref<engine::Renderer> ren;
    engine::Transform* thisT = nullptr;

    void Start() override;
    void OnEnable() override;

  private:
    engine::Routine Blink();
};

}  // namespace norvane
