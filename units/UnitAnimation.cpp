/*
 * Forwards a unit's actions to its model's animator, as triggers or, for walking, as a bool that
 * stays set until StopMove; without an animator these calls change nothing.
 */
#include "units/UnitAnimation.h"

#include "units/Unit.h"

namespace norvane {

void UnitAnimation::Awake() {
    unit = object()->GetComponent<Unit>();
    if (!unit || !aniRootObj) return;
    anim = aniRootObj->GetComponent<engine::Animator>();
    if (anim) unit->SetAnimation(this);
}

void UnitAnimation::AnimationSpecial(std::string MonTrigger) {
    if (engine::Animator* a = anim.get()) a->SetTrigger(MonTrigger);
}

void UnitAnimation::Move() {
    if (engine::Animator* a = anim.get()) a->SetBool("Move", true);
}

void UnitAnimation::StopMove() {
    if (engine::Animator* a = anim.get()) a->SetBool("Move", false);
}

void UnitAnimation::Attack() {
    AnimationSpecial("Attack");
}

void UnitAnimation::Hit() {
    AnimationSpecial("Hit");
}

float UnitAnimation::Destroy() {
    AnimationSpecial("Destroy");
    // Read from the clip alone, so the length is returned even when no animator played the
    // trigger.
    return clipDestroy ? clipDestroy->length() : 0.0f;
}

}  // namespace norvane
