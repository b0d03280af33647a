// The battle controller. For now: the phase, the turn tick event, the line-of-sight, fog and cover rules,
// and the part of its creation that hands the cover bonuses out and sets the board up.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace norvane {

enum class _GamePhase { Initialization = 0, UnitDeployment = 1, Play = 2, Over = 3 };

class GameControl : public engine::Component {
  public:
    using IterateTurnHandler = engine::Event<>::Function;
    // Turn tick for durations and cooldowns.
    static inline engine::Event<> onIterateTurnE;
    static inline _GamePhase gamePhase = _GamePhase::Initialization;
    static inline engine::Ref<GameControl> instance;

    bool useGlobalSetting = true;
    bool enableFogOfWar = false;
    float peekFactor = 0.4f;
    bool enableCover = false;
    float exposedCritBonus = 0.3f;
    float fullCoverBonus = 0.75f;
    float halfCoverBonus = 0.25f;

    void Awake() override;

    static _GamePhase GetGamePhase() { return gamePhase; }
    // The live controller's rules; a new controller's values when there is none.
    static bool EnableFogOfWar();
    // Clamped to 0 .. 0.5.
    static float GetPeekFactor();
    static bool EnableCover();
};

}  // namespace norvane
