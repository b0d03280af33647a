/*
 * Flies a shot to its target and lands what it carries, and drives two small visual effects. Both
 * Shoot overloads take a gate hold, record the attack and the aim, and pass the hold to
 * StartFlight, which moves it into the routine for the shot's type. The routines differ in how
 * they travel but all finish in Hit, which applies the attack or ability, completes the hold and
 * destroys the object. Since Hit works once per object, each object serves a single shot.
 */
#include "units/ShootObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "battle/camera/CameraControl.h"
#include "battle/flow/GateHold.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "units/AttackInstance.h"
#include "units/ObjectPoolManager.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Seconds of flight after which a projectile gives up its arc and heads straight for the target,
// so a moving target cannot keep it curving.
constexpr float kStraightenAfter = 3.5f;

bool NonZero(const engine::Vector3& v) {
    // Compares squared length, so the limit is a length of one millionth. It guards the look-at
    // calls, which have no direction to work with when shot and target coincide.
    return v.sqrMagnitude() > 1e-12f;
}

}  // namespace

void ShootObject::Awake() {
    thisObj = object();
    thisT = &transform();
    // Lines found by the search are appended to those already in the list; the search and the
    // trail search below include inactive children.
    if (autoSearchLineRenderer)
        for (engine::LineRenderer* l : object()->GetComponentsInChildren<engine::LineRenderer>(true))
            lineList.emplace_back(l);
    for (engine::TrailRenderer* t : object()->GetComponentsInChildren<engine::TrailRenderer>(true))
        trailList.emplace_back(t);
    if (!shootEffect.empty()) ObjectPoolManager::New(shootEffect, 2);
    if (!hitEffect.empty()) ObjectPoolManager::New(hitEffect, 2);
}

void ShootObject::OnEnable() {
    // No old trail points may follow a shot that starts somewhere new.
    for (auto& t : trailList)
        if (engine::TrailRenderer* tr = t.get()) tr->Clear();
}

// Reads the delay straight from the template's data, without creating a shot. An empty reference,
// an unknown template, no ShootObject component or a value that is not a number all end in 0.5.
float ShootObject::GetDelayBeforeShooting(const engine::TemplateRef& shot) {
    const nlohmann::json* doc = shot.empty() ? nullptr : engine::Assets::Template(shot.path);
    if (!doc) return 0.5f;
    for (const nlohmann::json& c : doc->value("components", nlohmann::json::array()))
        if (c.is_object() && c.value("type", std::string()) == "ShootObject") {
            // Kept as a named copy because value() returns a temporary, and the iterator below
            // must not outlive what it points into.
            const nlohmann::json fields = c.value("fields", nlohmann::json::object());
            const auto it = fields.find("delayBeforeShooting");
            if (it != fields.end() && it->is_number()) return it->get<float>();
        }
    return 0.5f;
}

float ShootObject::MissileSpeedModifier(float d) {
    if (d >= 1) return 1;
    constexpr float halfPi = std::numbers::pi_v<float> / 2;
    // Two nested sines give a quick but smooth start: 0 at launch, about 0.90 after half a second,
    // and 1 at one second.
    return std::sin(std::sin(d * halfPi) * halfPi);
}

void ShootObject::Shoot(const engine::Vector3& pos, std::shared_ptr<AttackInstance> attInst) {
    // Taken before anything else, so the gate is already held while the shot is being set up.
    GateHold hold = GateHold::Take();
    attInstance = std::move(attInst);
    Unit* src = attInstance ? attInstance->srcUnit.get() : nullptr;
    releaseDelay_ = src && src->isAIUnit ? 1.0f : 0.0f;
    hitThreshold = 0.1f;
    targetPos = pos;
    StartFlight(std::move(hold));
}

void ShootObject::Shoot(std::shared_ptr<AttackInstance> attInst) {
    GateHold hold = GateHold::Take();
    attInstance = std::move(attInst);
    Unit* src = attInstance ? attInstance->srcUnit.get() : nullptr;
    releaseDelay_ = attInstance && src && src->isAIUnit ? 1.0f : 0.0f;
    target = attInstance ? attInstance->tgtUnit.get() : nullptr;
    if (Unit* t = target.get()) {
        targetPos = t->GetTargetT().position();
        // A target may widen the hit distance but not shrink it below 0.1, so a shot does not have
        // to reach the exact aim point.
        hitThreshold = std::max(0.1f, t->hitThreshold);
    } else {
        // Nothing to follow: the shot lands where it stands, still releasing its one action.
        targetPos = thisT->position();
        hitThreshold = std::max(0.1f, hitThreshold);
    }
    if (!shootEffect.empty()) ObjectPoolManager::Spawn(shootEffect, thisT->position(), thisT->rotation());
    StartFlight(std::move(hold));
}

void ShootObject::StartFlight(GateHold hold) {
    // Each case moves the hold into its routine and returns. Only a value outside the enum gets
    // past the switch, and there the hold is still unmoved, so Hit can complete it.
    switch (type) {
        case _ShootObjectType::Projectile: StartRoutine(ProjectileRoutine(std::move(hold))); return;
        case _ShootObjectType::Missile: StartRoutine(MissileRoutine(std::move(hold))); return;
        case _ShootObjectType::Beam: StartRoutine(BeamRoutine(std::move(hold))); return;
        case _ShootObjectType::Effect: StartRoutine(EffectRoutine(std::move(hold))); return;
    }
    // Nothing that flies: like a unit without a usable shot, it lands at once.
    engine::Log::Warning("ShootObject: unknown shot type " + std::to_string(static_cast<int>(type)) +
                         "; the hit lands at once");
    Hit(hold);
}

void ShootObject::FollowTarget() {
    // Once the target is gone the last known position stays, and the shot flies on to that point.
    if (Unit* t = target.get()) targetPos = t->GetTargetT().position();
}

engine::Routine ShootObject::ProjectileRoutine(GateHold hold) {
    if (!shootEffect.empty()) engine::Instantiate(shootEffect.path, nullptr, thisT->position(), thisT->rotation());
    const float step = engine::Time::fixedDeltaTime();
    float elapsed = 0;
    if (NonZero(targetPos - thisT->position())) thisT->LookAt(targetPos);
    const float launchDist = engine::Vector3::Distance(thisT->position(), targetPos);
    // The launch tilt grows with distance up to maxShootRange. With the defaults of 0.5 and 30
    // degrees, a distance of 0.25 tilts by 15 degrees, and 0.5 or more by the full 30.
    const float pitch = (maxShootRange > 0 ? std::min(1.0f, launchDist / maxShootRange) : 1.0f) * maxShootAngle;
    thisT->SetRotation(thisT->rotation() * engine::Quaternion::Euler(-pitch, 0, 0));
    // Read after the tilt is applied, since the blend in the loop has to start from the tilted
    // angle.
    const float iniRotX = thisT->eulerAngles().x;
    const float y = std::min(targetPos.y, thisT->position().y);
    const float totalDist = launchDist;
    while (true) {
        FollowTarget();
        engine::Vector3 level = thisT->position();
        level.y = y;
        // Measured at the lower of the two starting heights, so climbing along the arc does not
        // count as distance still to go. The true distance, curDist, decides the hit and limits
        // the step.
        const float currentDist = engine::Vector3::Distance(level, targetPos);
        const float curDist = engine::Vector3::Distance(thisT->position(), targetPos);
        if (curDist < hitThreshold) {
            Hit(hold);
            co_return;
        }
        const engine::Vector3 dir = targetPos - thisT->position();
        if (elapsed < kStraightenAfter) {
            // Share of the way covered: with 10 at launch and 4 left it is 0.6, so a tilt of -30
            // against a level aim has come down to -12.
            const float invR = 1 - (totalDist > 0 ? std::min(1.0f, currentDist / totalDist) : 1.0f);
            if (NonZero(dir)) {
                const engine::Vector3 l = engine::Quaternion::LookRotation(dir).eulerAngles();
                thisT->SetEulerAngles(engine::Vector3(engine::Mathf::LerpAngle(iniRotX, l.x, invR), l.y, l.z));
            }
        } else if (NonZero(dir)) {
            thisT->LookAt(targetPos);
        }
        // Capped at the distance left, so a fast shot cannot jump past its target between two hit
        // checks.
        thisT->Translate(thisT->forward() * std::min(speed * step, curDist));
        co_await engine::NextFixedStep{};
        elapsed += step;
    }
}

engine::Routine ShootObject::MissileRoutine(GateHold hold) {
    const float step = engine::Time::fixedDeltaTime();
    float elapsed = 0;
    // Starts the missile at speed factor 0 in place of the field's default of 1; the loop raises
    // it after each step.
    missileSpeedModifier = MissileSpeedModifier(0);
    const float angleX = engine::Random::Range(maxShootAngle * 0.5f, maxShootAngle);
    float angleY = engine::Random::Range(shootAngleY * 0.5f, maxShootAngle);
    if (engine::Random::value() > 0.5f) angleY = -angleY;
    if (NonZero(targetPos - thisT->position())) thisT->LookAt(targetPos);
    // Aims off to one side of the target at first, which gives the missile its curved path before
    // homing begins.
    engine::Quaternion wantedRotation = thisT->rotation() * engine::Quaternion::Euler(-angleX, angleY, 0);
    const float rand = engine::Random::Range(4.0f, 10.0f);
    const float totalDist = engine::Vector3::Distance(thisT->position(), targetPos);
    const float estimateTime = speed > 0 ? totalDist / speed : 0;
    const engine::Vector3 startPos = thisT->position();
    while (true) {
        FollowTarget();
        const float currentDist = engine::Vector3::Distance(thisT->position(), targetPos);
        // Works out to the straight-line time from the start to where the target is now. With
        // distance 10 and speed 5 the estimate is 2 s; if the target moves out to 12, it becomes 2
        // - (10 - 12) / 5 = 2.4 s.
        const float eTime =
            estimateTime - (speed > 0 ? (totalDist - engine::Vector3::Distance(startPos, targetPos)) / speed : 0);
        if (elapsed > eTime) {
            const engine::Vector3 dir = targetPos - thisT->position();
            if (NonZero(dir)) {
                wantedRotation = engine::Quaternion::LookRotation(dir);
                // Homing tightens with time; at no distance left (or no time estimate) it turns straight on.
                const float den = eTime * currentDist;
                // With eTime 2, distance 4 and 2.4 s elapsed, t is 0.4 / 8 = 0.05; at distance 1
                // it is already 0.2, so the turn sharpens close to the target.
                const float t = den > 1e-6f ? (elapsed - eTime) / den : 1.0f;
                thisT->SetRotation(engine::Quaternion::Slerp(thisT->rotation(), wantedRotation, t));
            }
        } else {
            thisT->SetRotation(engine::Quaternion::Slerp(thisT->rotation(), wantedRotation, step * rand));
        }
        if (currentDist < hitThreshold) {
            Hit(hold);
            co_return;
        }
        thisT->Translate(thisT->forward() * std::min(speed * step * missileSpeedModifier, currentDist));
        co_await engine::NextFixedStep{};
        elapsed += step;
        missileSpeedModifier = MissileSpeedModifier(elapsed);
    }
}

engine::Routine ShootObject::BeamRoutine(GateHold hold) {
    for (auto& l : lineList)
        if (engine::LineRenderer* line = l.get()) {
            // Points 0 and 1 are written next, so the line must have at least two. They are set
            // once: a beam does not follow a target that moves while it shows.
            if (line->positionCount() < 2) line->SetPositionCount(2);
            line->SetPosition(0, thisT->position());
            line->SetPosition(1, targetPos);
        }
    co_await engine::WaitSeconds{beamDuration};
    // The object has stayed at the muzzle until now; it moves so that the hit effect spawned by
    // Hit appears at the target.
    thisT->SetPosition(targetPos);
    Hit(hold);
}

engine::Routine ShootObject::EffectRoutine(GateHold hold) {
    if (effectHitDelay > 0) co_await engine::WaitSeconds{effectHitDelay};
    const engine::Vector3 dir = (targetPos - thisT->position()).normalized();
    // Placed a little beyond the target along the line of fire, by hitThreshold.
    thisT->SetPosition(targetPos + dir * hitThreshold);
    Hit(hold);
}

void ShootObject::Hit(GateHold& hold) {
    if (hit_) return;
    hit_ = true;
    // Looked up again on landing, because the shooter may have disappeared during the flight.
    Unit* src = attInstance ? attInstance->srcUnit.get() : nullptr;
    if (src && src->ShakeAttack) {
        CameraControl* cam = nullptr;
        if (engine::Camera* main = engine::Camera::main()) cam = main->object()->GetComponentInParent<CameraControl>();
        if (cam) cam->TremblementCamera(0.5f);
    }
    if (!hitEffect.empty()) ObjectPoolManager::Spawn(hitEffect, thisT->position(), thisT->rotation());
    if (attInstance) {
        // A side that is gone by now is left out; the gate action is released all the same.
        if (attInstance->isAbility) {
            // An ability is resolved by its shooter and a plain attack by its target, so each
            // needs only that one side to still exist.
            if (src) src->AbilityShootObjectHit(attInstance->unitAbilityID);
        } else if (Unit* tgt = attInstance->tgtUnit.get(); tgt && !tgt->IsDestroyed()) {
            tgt->ApplyAttack(*attInstance);
        }
    }
    // Completed before the object is destroyed, so that the gate is released with the chosen delay
    // and not merely by the routine being torn down.
    hold.Complete(releaseDelay_);
    engine::Destroy(object());
}

// --- beam line fade --------------------------------------------------------------------------------------

void LaserFade::Awake() {
    lineR = object()->GetComponent<engine::LineRenderer>();
}

void LaserFade::OnEnable() {
    StartRoutine(Fade());
}

engine::Routine LaserFade::Fade() {
    engine::LineRenderer* line = lineR.get();
    if (!line) co_return;
    const float step = engine::Time::fixedDeltaTime();
    float d = 0;
    line->material().SetColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
    while (d < 1) {
        // The line may be destroyed during a wait, so the reference is tested again before the raw
        // pointer is used.
        if (!lineR) co_return;
        line->material().SetColor(engine::Color(0.5f, 0.5f, 0.5f, (1 - d) * 0.5f));
        // Four per second, so d reaches 1 after a quarter second whatever the step length.
        d += 4 * step;
        co_await engine::NextFixedStep{};
    }
    // The loop stops before writing zero: with a step of 0.02 its last alpha is 0.02, so the line
    // is cleared here.
    if (lineR) line->material().SetColor(engine::Color(0.5f, 0.5f, 0.5f, 0));
}

void LaserFade::Update() {
    uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
    if (engine::LineRenderer* line = lineR.get()) line->material().SetMainTextureOffset(uvOffset);
}

// --- muzzle flash ----------------------------------------------------------------------------------------

void Blink_MGMuzzle::Start() {
    thisT = &transform();
    ren = object()->GetComponent<engine::Renderer>();
}

void Blink_MGMuzzle::OnEnable() {
    // The blinking may have stopped while the renderer was off, so each showing starts visible.
    if (engine::Renderer* r = ren.get()) r->SetEnabled(true);
    StartRoutine(Blink());
}

engine::Routine Blink_MGMuzzle::Blink() {
    while (true) {
        engine::Renderer* r = ren.get();
        if (!r || !thisT) {
            // Start fills ren and thisT, and the routine may begin before that; it then tries
            // again each frame.
            co_await engine::NextFrame{};
            continue;
        }
        co_await engine::WaitSeconds{0.05};
        if (!ren) continue;
        // Drawn x, then y, then z: the shared source sees the same order on every build.
        const float jx = engine::Random::Range(-posOffset, posOffset);
        const float jy = engine::Random::Range(-posOffset, posOffset);
        const float jz = engine::Random::Range(-posOffset, posOffset);
        // With the default offset, depth varies between 0.225 and 0.275 in front of the parent's
        // origin.
        thisT->SetLocalPosition(engine::Vector3(jx, jy, 0.25f + jz));
        // Toggled every 0.05 s, so a full on and off cycle takes about 0.1 s.
        r->SetEnabled(!r->enabled());
    }
}

}  // namespace norvane
