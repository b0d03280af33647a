// The battle controller: the battle phase, the selected unit and the battle rules. It creates the battle in
// a fixed order, opens the deployment or the introduction, starts play when a script asks, ends each turn
// and ends the battle once when a script declares the winner.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

class Tile;
class Unit;

enum class _GamePhase { Initialization = 0, UnitDeployment = 1, Play = 2, Over = 3 };

class GameControl : public engine::Component {
  public:
    using GameMessageHandler = engine::Event<const std::string&>;
    using GameStartHandler = engine::Event<>;
    using IterateTurnHandler = engine::Event<>;
    using GameOverHandler = engine::Event<int>;
    using FinDuTourHandler = engine::Event<>;
    using IntroBatailleHandler = engine::Event<>;

    // Battle message for the message panel: always "GameOver".
    static inline engine::Event<const std::string&> onGameMessageE;
    static inline engine::Event<> onGameStartE;
    // Turn tick for durations and cooldowns.
    static inline engine::Event<> onIterateTurnE;
    // The battle is over; the argument is the winner.
    static inline engine::Event<int> onGameOverE;
    static inline engine::Event<> onFinDuTourE;
    static inline engine::Event<> onIntroBatailleE;
    // Kept until the next battle scene's controller is created.
    static inline _GamePhase gamePhase = _GamePhase::Initialization;
    static inline engine::Ref<Unit> selectedUnit;
    static inline engine::Ref<GameControl> instance;

    bool useGlobalSetting = true;
    bool enableManualUnitDeployment = true;
    bool enableActionAfterAttack = false;
    bool enableCounter = false;
    float counterAPMultiplier = 1;
    float counterDamageMultiplier = 1;
    bool restoreUnitAPOnTurn = true;
    bool useAPForMove = true;
    bool useAPForAttack = true;
    bool attackThroughObstacle = false;
    bool enableFogOfWar = false;
    float peekFactor = 0.4f;
    bool enableCover = false;
    float exposedCritBonus = 0.3f;
    float fullCoverBonus = 0.75f;
    float halfCoverBonus = 0.25f;
    bool enableFlanking = false;
    float flankingAngle = 120;
    float flankingBonus = 0.5f;
    std::string mainMenu;
    engine::TemplateRef defaultShootObject;
    bool allowUnitSelect = true;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static _GamePhase GetGamePhase() { return gamePhase; }
    static bool EnableManualUnitDeployment();
    static bool EnableActionAfterAttack();
    static bool EnableCounter();
    // 0 when attacks cost no AP.
    static float GetCounterAPMultiplier();
    static float GetCounterDamageMultiplier();
    // True without a live controller.
    static bool RestoreUnitAPOnTurn();
    static bool UseAPForMove();
    static bool UseAPForAttack();
    static bool AttackThroughObstacle();
    // The live controller's rules; a new controller's values when there is none.
    static bool EnableFogOfWar();
    // Clamped to 0 .. 0.5.
    static float GetPeekFactor();
    static bool EnableCover();
    static bool EnableFlanking();
    static float GetFlankingAngle();
    static float GetFlankingBonus();
    static engine::TemplateRef GetDefaultShootObject();
    static bool AllowUnitSelect();

    static void StartGame();
    static void EndTurn();
    // Acts once per battle; a later call is logged and changes nothing.
    static void GameOver(int factionID);
    static void SelectUnit(Unit* unit);
    // A tile without a unit selects nothing.
    static void SelectUnit(Tile* tile);
    static void ClearSelectedUnit();
    static void LockUnitSelect();
    static void UnlockUnitSelect();
    static void Brouillard(bool Valeur);
    static void LoadMainMenu();

  private:
    engine::Routine DeploymentAfter(float delay);
    engine::Routine StartGameRoutine(float delay);
    void OnUnitLeaves(Unit* unit);

    bool gameOver_ = false;
};

}  // namespace norvane
