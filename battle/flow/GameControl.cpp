/*
 * Sets up a battle, moves it through its phases and answers rule queries for other battle code.
 * Awake loads the rules and initialises the managers in a fixed order. Start then either opens the
 * deployment or raises the introduction event, and StartGame runs the routine that switches to
 * Play and hands the first turn to TurnControl. Static functions reach the live component through
 * `instance`; the phase and the selected unit are static as well, so they are not tied to one
 * component. GameOver closes the battle behind a flag that Awake resets.
 */
#include "battle/flow/GameControl.h"

#include <algorithm>

#include "battle/ai/AIManager.h"
#include "battle/board/CoverSystem.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/SettingDB.h"
#include "battle/flow/TurnControl.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "units/AbilityManagerFaction.h"
#include "units/AbilityManagerUnit.h"
#include "units/PerkManager.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Written as TemplateRef takes it; the existence check in Awake puts "templates/" in front.
constexpr const char* kDefaultShot = "ScenePrefab/DefaultShootObject";

// Copies only the rules this controller holds. Turn mode, move order and the two generate flags go
// from the asset straight to their managers in Awake. A new rule must be added here too, or the
// battle keeps the component's own value.
void CopyRules(GameControl& gc, const SettingDB& db) {
    gc.enableManualUnitDeployment = db.enableManualUnitDeployment;
    gc.enableActionAfterAttack = db.enableActionAfterAttack;
    gc.enableCounter = db.enableCounter;
    gc.counterAPMultiplier = db.counterAPMultiplier;
    gc.counterDamageMultiplier = db.counterDamageMultiplier;
    gc.restoreUnitAPOnTurn = db.restoreUnitAPOnTurn;
    gc.useAPForMove = db.useAPForMove;
    gc.useAPForAttack = db.useAPForAttack;
    gc.attackThroughObstacle = db.attackThroughObstacle;
    gc.enableFogOfWar = db.enableFogOfWar;
    gc.peekFactor = db.peekFactor;
    gc.enableCover = db.enableCover;
    gc.exposedCritBonus = db.exposedCritBonus;
    gc.fullCoverBonus = db.fullCoverBonus;
    gc.halfCoverBonus = db.halfCoverBonus;
    gc.enableFlanking = db.enableFlanking;
    gc.flankingAngle = db.flankingAngle;
    gc.flankingBonus = db.flankingBonus;
}

}  // namespace

void GameControl::Awake() {
    // Comes first so that static getters called during the set-up below already read this
    // controller. A later controller replaces an earlier one.
    instance = this;
    gameOver_ = false;
    Data::ClearEndData();

    // Stays empty when the global settings are off or the asset cannot be loaded. Each `if (db)`
    // below then leaves the values set on the scene's components.
    std::optional<SettingDB> db;
    if (useGlobalSetting) {
        db = SettingDB::LoadDB();
        if (db) CopyRules(*this, *db);
    }

    // Must follow CopyRules, since both the switch and the three bonuses may come from the asset.
    // With cover off, nothing is passed to CoverSystem.
    if (enableCover) {
        CoverSystem::SetFullCoverDodgeBonus(fullCoverBonus);
        CoverSystem::SetHalfCoverDodgeBonus(halfCoverBonus);
        CoverSystem::SetExposedCritChanceBonus(exposedCritBonus);
    }

    if (PerkManager* pm = engine::FindObjectOfType<PerkManager>()) pm->Init();
    if (AbilityManagerUnit* am = engine::FindObjectOfType<AbilityManagerUnit>()) am->Init();

    if (TurnControl* tc = engine::FindObjectOfType<TurnControl>()) {
        tc->Init();
        if (db) {
            tc->turnMode = db->turnMode;
            tc->moveOrder = db->moveOrder;
        }
        // Within faction turns only the player's free pick has a sequence to follow.
        if (tc->turnMode == _TurnMode::FactionPerTurn && tc->moveOrder != _MoveOrder::Free) {
            engine::Log::Error("FactionPerTurn supports only the Free move order; the battle uses Free");
            // Without this, NextTurn would take its SelectNextUnitInFaction branch. For example,
            // FactionPerTurn with StatsBased becomes FactionPerTurn with Free, so each turn goes
            // to SelectNextFaction.
            tc->moveOrder = _MoveOrder::Free;
        }
    }

    // Every value of the asset is in place before the board is generated, since the board generation
    // spawns the factions' units when asked to.
    FactionManager* fm = engine::FindObjectOfType<FactionManager>();
    if (fm && db) fm->generateUnitOnStart = db->generateUnitOnStart;
    GridManager* gm = engine::FindObjectOfType<GridManager>();
    if (gm) {
        if (db) gm->generateGridOnStart = db->generateGridOnStart;
        gm->Init();
    }
    if (fm) fm->Init();
    // Runs once the grid and the factions are initialised; StartGameRoutine repeats it after
    // SetupFaction.
    GridManager::SetupGridForFogOfWar();

    // A missing template gives an empty reference, which GetDefaultShootObject then returns,
    // rather than a name that leads nowhere.
    defaultShootObject = engine::Assets::Exists(std::string("templates/") + kDefaultShot)
                             ? engine::TemplateRef{kDefaultShot}
                             : engine::TemplateRef{};
    // The phase is static, so until this line it may still read Over from the previous battle.
    gamePhase = _GamePhase::Initialization;
}

void GameControl::Start() {
    // With manual deployment the introduction event is not raised here; the phase changes a
    // quarter of a second later.
    if (FactionManager::RequireManualUnitDeployment()) {
        StartRoutine(DeploymentAfter(0.25f));
        return;
    }
    if (onIntroBatailleE.HasSubscribers()) onIntroBatailleE.Raise();
}

// Four sources feed one handler. Each subscription added here needs its counterpart in OnDisable,
// because the events are static and do not go away with this component.
void GameControl::OnEnable() {
    Unit::onUnitDestroyedE.Add(this, &GameControl::OnUnitLeaves);
    Unit::onUnitSuppE.Add(this, &GameControl::OnUnitLeaves);
    AIManager::onUnitSuppE.Add(this, &GameControl::OnUnitLeaves);
    Campagne1_Bataille_7_script::onUnitSuppE.Add(this, &GameControl::OnUnitLeaves);
}

void GameControl::OnDisable() {
    Unit::onUnitDestroyedE.Remove(this, &GameControl::OnUnitLeaves);
    Unit::onUnitSuppE.Remove(this, &GameControl::OnUnitLeaves);
    AIManager::onUnitSuppE.Remove(this, &GameControl::OnUnitLeaves);
    Campagne1_Bataille_7_script::onUnitSuppE.Remove(this, &GameControl::OnUnitLeaves);
}

engine::Routine GameControl::DeploymentAfter(float delay) {
    co_await engine::WaitSeconds{delay};
    // Set before the call below, so code run by the deployment start already sees UnitDeployment.
    gamePhase = _GamePhase::UnitDeployment;
    FactionManager::StartUnitDeploymentPhase();
}

// Lets one frame pass before the factions are set up and another after it, then waits `delay`
// seconds. The start event is raised while the phase is not yet Play.
engine::Routine GameControl::StartGameRoutine(float delay) {
    co_await engine::NextFrame{};
    FactionManager::SetupFaction();
    GridManager::SetupGridForFogOfWar();
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{delay};
    AbilityManagerFaction::StartCounter();
    if (onGameStartE.HasSubscribers()) onGameStartE.Raise();
    // A script may already have ended the battle from one of the start handlers.
    if (gameOver_) co_return;
    // Has to stay below the check: written earlier or without it, Play would overwrite Over, the
    // value that makes NextTurn stop.
    gamePhase = _GamePhase::Play;
    FactionManager::ReportFactionsWithoutUnits();
    // Opens the first turn: Init left the turn number at -1 and NextTurn raises it to 0. It
    // bypasses GameControl::EndTurn, so no turn tick or end-of-turn event comes before the first
    // turn.
    TurnControl::EndTurn();
}

// Raises the turn tick when a unit leaves, but only where turns follow a unit order: UnitPerTurn,
// or FactionUnitPerTurn with an order other than Free. Which unit left makes no difference.
void GameControl::OnUnitLeaves(Unit*) {
    const _TurnMode mode = TurnControl::GetTurnMode();
    if (mode == _TurnMode::FactionPerTurn) return;
    if (mode == _TurnMode::FactionUnitPerTurn && TurnControl::GetMoveOrder() == _MoveOrder::Free) return;
    if (onIterateTurnE.HasSubscribers()) onIterateTurnE.Raise();
}

// --- rules -----------------------------------------------------------------------------------------------

bool GameControl::EnableManualUnitDeployment() {
    // The fallbacks in these getters repeat the members' initial values in the header as literals,
    // so a changed default must be changed in both places.
    return instance ? instance->enableManualUnitDeployment : true;
}
bool GameControl::EnableActionAfterAttack() {
    return instance ? instance->enableActionAfterAttack : false;
}
bool GameControl::EnableCounter() {
    return instance ? instance->enableCounter : false;
}
float GameControl::GetCounterAPMultiplier() {
    if (!instance) return 1;
    return instance->useAPForAttack ? instance->counterAPMultiplier : 0;
}
float GameControl::GetCounterDamageMultiplier() {
    return instance ? instance->counterDamageMultiplier : 1;
}
bool GameControl::RestoreUnitAPOnTurn() {
    return instance ? instance->restoreUnitAPOnTurn : true;
}
bool GameControl::UseAPForMove() {
    return instance ? instance->useAPForMove : true;
}
bool GameControl::UseAPForAttack() {
    return instance ? instance->useAPForAttack : true;
}
bool GameControl::AttackThroughObstacle() {
    return instance ? instance->attackThroughObstacle : false;
}
bool GameControl::EnableFogOfWar() {
    return instance ? instance->enableFogOfWar : false;
}
float GameControl::GetPeekFactor() {
    // Clamped on reading, so the field keeps the raw value: 0.8 from the asset is returned as 0.5,
    // and -0.1 as 0.
    return std::clamp(instance ? instance->peekFactor : 0.4f, 0.0f, 0.5f);
}
bool GameControl::EnableCover() {
    return instance ? instance->enableCover : false;
}
bool GameControl::EnableFlanking() {
    return instance ? instance->enableFlanking : false;
}
float GameControl::GetFlankingAngle() {
    return instance ? instance->flankingAngle : 120;
}
float GameControl::GetFlankingBonus() {
    return instance ? instance->flankingBonus : 0.5f;
}
engine::TemplateRef GameControl::GetDefaultShootObject() {
    return instance ? instance->defaultShootObject : engine::TemplateRef{};
}
bool GameControl::AllowUnitSelect() {
    return instance ? instance->allowUnitSelect : true;
}

// --- commands --------------------------------------------------------------------------------------------

void GameControl::StartGame() {
    if (GameControl* gc = instance.get()) gc->StartRoutine(gc->StartGameRoutine(0.5f));
}

// Tick and end-of-turn handlers run while the old unit is still selected. The selection is cleared
// before the sequencer moves on, as clearing it afterwards would wipe a selection made for the new
// turn.
void GameControl::EndTurn() {
    if (onIterateTurnE.HasSubscribers()) onIterateTurnE.Raise();
    if (onFinDuTourE.HasSubscribers()) onFinDuTourE.Raise();
    ClearSelectedUnit();
    TurnControl::EndTurn();
}

void GameControl::GameOver(int factionID) {
    GameControl* gc = instance.get();
    if (!gc) return;
    // A script and a rule of the toolbox may both end the same battle: the first winner stands.
    if (gc->gameOver_) {
        engine::Log::Info("GameOver(" + std::to_string(factionID) + ") ignored: the battle is already over");
        return;
    }
    // Set before any event is raised, so a handler that calls GameOver again is turned away above.
    gc->gameOver_ = true;
    CameraControl::CameraOccupe = true;
    if (FactionManager::IsPlayerFaction(factionID)) PerkManager::GainPerkCurrencyOnVictory();
    if (onGameMessageE.HasSubscribers()) onGameMessageE.Raise("GameOver");
    // Handlers of the message event still see the earlier phase; those of onGameOverE see Over.
    // From here on NextTurn returns at once.
    gamePhase = _GamePhase::Over;
    FactionManager::GameOver();
    if (onGameOverE.HasSubscribers()) onGameOverE.Raise(factionID);
}

void GameControl::SelectUnit(Unit* unit) {
    if (!unit) return;
    // Only a player faction's unit becomes `selectedUnit`. For other units the old selection is
    // cleared and the unit goes to the AI.
    if (FactionManager::IsPlayerFaction(unit->factionID)) {
        ClearSelectedUnit();
        selectedUnit = unit;
        GridManager::Select(unit);
        unit->Select();
        return;
    }
    ClearSelectedUnit();
    // A destroyed unit is never handed to the AI. If no unit hostile to faction 0 is left, faction
    // 0 is declared the winner.
    if (unit->IsDestroyed()) {
        if (FactionManager::GetAllHostileUnit(0).empty()) GameOver(0);
        return;
    }
    AIManager::MoveUnit(unit);
}

void GameControl::SelectUnit(Tile* tile) {
    if (tile && tile->unit) SelectUnit(tile->unit.get());
}

void GameControl::ClearSelectedUnit() {
    // Done while the reference still leads to the unit, since the reset below drops it. With no
    // unit selected, the tiles and Unit's own selection are still cleared.
    if (Unit* u = selectedUnit.get()) u->ClearSelectedAbility();
    GridManager::ClearAllTile();
    selectedUnit.reset();
    Unit::Deselect();
}

// Does nothing in the other turn modes. The lock lasts until UnlockUnitSelect, which NextTurn
// calls at the start of every turn it opens.
void GameControl::LockUnitSelect() {
    if (instance && TurnControl::GetTurnMode() == _TurnMode::FactionUnitPerTurn) instance->allowUnitSelect = false;
}

void GameControl::UnlockUnitSelect() {
    if (instance) instance->allowUnitSelect = true;
}

// Changes the rule flag only; the grid's fog set-up is not run again here.
void GameControl::Brouillard(bool Valeur) {
    if (instance) instance->enableFogOfWar = Valeur;
}

void GameControl::LoadMainMenu() {
    if (instance && !instance->mainMenu.empty()) engine::SceneManager::LoadScene(instance->mainMenu);
}

}  // namespace norvane
