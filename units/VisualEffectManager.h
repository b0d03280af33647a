// Unit visual effects. For now only the stun notice, which shows nothing until unit presentation exists.
#pragma once

namespace norvane {

class Unit;

class VisualEffectManager {
  public:
    static void UnitStunned(Unit* unit, int duration) {
        (void)unit;
        (void)duration;
    }
};

}  // namespace norvane
