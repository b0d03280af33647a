// A unit's bridge to the animation controller of its model: attack, hit, death, walk and named specials.
#pragma once

#include <string>

#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Unit;

class UnitAnimation : public engine::Component {
  public:
    engine::Ref<Unit> unit;
    // The model's child that carries the animator (scene data).
    engine::Ref<engine::SceneObject> aniRootObj;
    engine::Ref<engine::Animator> anim;
    engine::AnimationClipPtr clipIdle, clipMove, clipAttack, clipHit;
    // Its length is what Destroy reports.
    engine::AnimationClipPtr clipDestroy;
    engine::AnimationClipPtr clipVictory, clipSP1, clipSP2, clipSP3;

    // Registers with the unit only when the model has an animator.
    void Awake() override;

    void AnimationSpecial(std::string MonTrigger);
    void Move();
    void StopMove();
    void Attack();
    void Hit();
    // Seconds of the death clip, 0 without one.
    float Destroy();
};

}  // namespace norvane
