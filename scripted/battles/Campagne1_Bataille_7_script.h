// The script of story battle 7. For now: the event through which an escaped enemy leaves the battle; the
// battle itself comes with the scripted battles.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace norvane {

class Unit;

class Campagne1_Bataille_7_script : public engine::Component {
  public:
    using UnitSuppHandler = engine::Event<Unit*>;
    // An escaping enemy reached the end of its exit path and leaves the board without dying.
    static inline engine::Event<Unit*> onUnitSuppE;
};

}  // namespace norvane
