/*
 * Plays battle turns as coroutines. FactionRoutine and SingleUnitRoutine start MoveUnitRoutine for
 * a unit, which picks a destination, moves, casts and attacks, and they wait on movingUnit until
 * it is through. The choices are made by Analyse, ChooseDestination, RuleTarget, RageChoice and
 * ChooseAttackTarget, which share the tiles' hostile lists, targetTile and MonhostileInRangeList.
 * Between steps the routines wait for TurnControl's gate, so one effect ends before the next
 * begins. With playsEverySide set, PlayerTurnRoutine makes the same choices for the player's side
 * but carries them out as taps on the grid.
 */
#include "battle/ai/AIManager.h"

#include <algorithm>
#include <unordered_set>

#include "battle/board/CoverSystem.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/Faction.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "battle/board/AStar.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// A setting that was never stored counts as off; only the value 1 turns it on.
bool Option(const char* key) { return SolidPlayerPrefs::GetInt(key, 0) == 1; }
bool SlowMoves() { return Option("MouvementsAI"); }

// Asked again after waits, because a unit can be destroyed while a routine sleeps.
bool Alive(const Unit* u) { return u && !u->IsDestroyed(); }

bool HasAbilities(const Unit* u) { return u && !u->abilityList.empty(); }

// IsAvailable answers with a text, and an empty one means the ability can be used. An index past
// the end is simply not available, which RageChoice relies on when it finds no rage ability. The
// unit must not be null.
bool Available(const Unit* u, std::size_t k) {
    return k < u->abilityList.size() && u->abilityList[k].IsAvailable().empty();
}

// Only waits and takes no hold itself, so the gate may be taken again by the time a later step
// runs.
engine::WaitUntil GateClear() {
    return engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
}

// A uniform index in [0, count); count must be positive.
std::size_t Draw(std::size_t count) {
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

// The faction's first unit, in list order, that has not had its turn yet.
Unit* NextToPlay(int factionID, const std::unordered_set<const Unit*>& done) {
    // Searches from the front on each call, so units that join during the turn are found and units
    // that left are passed over. Null ends the caller's loop.
    Faction* faction = FactionManager::GetFaction(factionID);
    if (!faction) return nullptr;
    for (const auto& u : faction->allUnitList)
        if (u && !done.count(u.get())) return u.get();
    return nullptr;
}

}  // namespace

// playsEverySide overrides the mode set in the scene, since in Aggressive mode units act without
// having been triggered.
void AIManager::Awake() {
    instance = this;
    if (playsEverySide) mode = _AIMode::Aggressive;
    MonCameraControl = CameraControl::OnMainCameraRig();
}

// The turn and deployment events serve only the player's side, so they are followed only when the
// computer plays it.
void AIManager::OnEnable() {
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, &AIManager::OnSpawnNewUnit);
    if (playsEverySide) {
        TurnControl::onDebutDuTourE.Add(this, &AIManager::OnTurnStart);
        FactionManager::onUnitDeploymentPhaseE.Add(this, &AIManager::OnDeploymentPhase);
    }
}

// Removes all three without asking playsEverySide, which is static and may have changed since
// OnEnable.
void AIManager::OnDisable() {
    AbilityManagerUnit::OnSpawnNewUnitE.Remove(this, &AIManager::OnSpawnNewUnit);
    TurnControl::onDebutDuTourE.Remove(this, &AIManager::OnTurnStart);
    FactionManager::onUnitDeploymentPhaseE.Remove(this, &AIManager::OnDeploymentPhase);
}

// Returns at once; the routine plays on over the following frames and ends the turn itself.
// Without an AIManager in the scene nothing is started.
void AIManager::MoveFaction(Faction& faction) {
    if (instance) instance->_MoveFaction(faction);
}

// The ID is passed on rather than the reference, because the routine outlives this call.
void AIManager::_MoveFaction(Faction& faction) { StartRoutine(FactionRoutine(faction.ID)); }

void AIManager::MoveUnit(Unit* unit) {
    if (instance) instance->_MoveUnit(unit);
}

void AIManager::_MoveUnit(Unit* unit) { StartRoutine(SingleUnitRoutine(unit)); }

// Trigger is also the answer when the scene has no AIManager.
AIManager::_AIMode AIManager::GetAIMode() { return instance ? instance->mode : _AIMode::Trigger; }

// The test for the player comes after both waits: if the turn has passed to the player meanwhile,
// ending it here would cost them that turn.
engine::Routine AIManager::DelayEndTurn() {
    co_await engine::WaitSeconds{2.0f};
    co_await GateClear();
    if (!FactionManager::IsPlayerTurn()) GameControl::EndTurn();
}

// --- camera follow

void AIManager::CentrerLaCamera(const engine::Vector3& MaPos, int) {
    // The camera follows only if the player's setting asks for it, and not in the tutorial.
    if (!Option("CameraSuiviAI") || engine::SceneManager::ActiveSceneName() == "Tutorial") return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !MonCameraControl) return;
    // Takes the point 25 units ahead along z as the one being looked at, and measures the target's
    // distance from there, height included.
    const engine::Vector3 lookedAt = cam->transform().position() + engine::Vector3(0, 0, 25);
    const float d = (MaPos - lookedAt).magnitude();
    // The farther the target, the shorter the move: 50 away takes 1 s, 30 takes 1.5 s, 12 takes 2
    // s. At 10 or less the camera stays put, so small steps do not make it jitter.
    float duree = 0;
    if (d > 40)
        duree = 1.0f;
    else if (d > 25)
        duree = 1.5f;
    else if (d > 10)
        duree = 2.0f;
    else
        return;
    MonCameraControl->MouvementCamera(MaPos, duree);
}

void AIManager::CentrerLaCamera(Tile* Matile, int Precision) {
    if (Matile) CentrerLaCamera(Matile->transform().position(), Precision);
}

void AIManager::CentrerLaCamera(Unit* unit, int Precision) {
    if (Alive(unit)) CentrerLaCamera(unit->transform().position(), Precision);
}

// Aims halfway between the two, so attacker and target share the view; if either is gone the
// camera does not move.
void AIManager::CentrerLaCamera(Unit* unit1, Unit* unit2, int Precision) {
    if (!Alive(unit1) || !Alive(unit2)) return;
    CentrerLaCamera((unit1->transform().position() + unit2->transform().position()) * 0.5f, Precision);
}

// --- turns

engine::Routine AIManager::FactionRoutine(int factionID) {
    // The position is remembered before any follow move shifts the rig; the end of this routine
    // steers back from it.
    if (MonCameraControl) {
        PosCamInitiale = MonCameraControl->transform().position();
        MonCameraControl->ZoomCible = -35;
        MonCameraControl->GotoZoomCible = true;
    }
    co_await engine::WaitSeconds{0.5f};

    // Units play in list order. Those that have had their turn are remembered rather than counted, so a unit
    // leaving the list (killed by a counter-attack, say) never costs the next one its turn.
    std::unordered_set<const Unit*> done;
    // The set is keyed by address and its pointers are never followed, so a unit destroyed since
    // can stay in it.
    const auto next = [&done, factionID] { return NextToPlay(factionID, done); };
    for (Unit* unit = next(); unit; unit = next()) {
        done.insert(unit);
        // Either sign of a stun costs the unit its whole turn. Untriggered units are passed over
        // here unless the mode is Aggressive, so the small random step in MoveUnitRoutine serves
        // unit turns rather than this loop.
        const bool skip = unit->IsStunned() || unit->stunned != 0 || (!unit->trigger && mode != _AIMode::Aggressive);
        if (!skip) {
            engine::Ref<Unit> acting = unit;
            // Up to three rounds, so a unit with moves or attacks left after one round can use
            // them; each round analyses the board anew. A unit that dies or is stunned runs
            // through the remaining rounds without waiting.
            for (int j = 1; j <= 3; ++j) {
                if (!Alive(acting.get()) || acting->IsStunned() || acting->stunned != 0) continue;
                StartRoutine(MoveUnitRoutine(acting));
                // Relies on MoveUnitRoutine raising the flag before its first wait. When that
                // routine declines to act, the flag stays down and this passes straight through.
                co_await engine::WaitWhile{[this] { return movingUnit; }};
                co_await GateClear();
                if (SlowMoves()) co_await engine::WaitSeconds{0.25f};
                // The action may have decided the battle; the turn is then left as it is.
                if (GameControl::GetGamePhase() == _GamePhase::Over) co_return;
                co_await GateClear();
            }
        }
        co_await engine::WaitSeconds{0.05f};
    }

    co_await GateClear();
    if (GameControl::GetGamePhase() == _GamePhase::Over) co_return;
    // Something else may have ended the turn during the waits, so the player's turn is not cut
    // short.
    if (!FactionManager::IsPlayerTurn()) GameControl::EndTurn();
    if (MonCameraControl) {
        const engine::Vector3 now = MonCameraControl->transform().position();
        // Goes back to the starting x and to 15 less than the starting z, but keeps the present
        // height: from a start at z 10 it ends at z -5.
        MonCameraControl->MouvementCamera(engine::Vector3(PosCamInitiale.x, now.y, PosCamInitiale.z - 15), 2.5f);
    }
}

// Plays one round of one unit, where FactionRoutine allows three, and hands the end of the turn to
// DelayEndTurn.
engine::Routine AIManager::SingleUnitRoutine(engine::Ref<Unit> unit) {
    if (SlowMoves()) co_await engine::WaitSeconds{0.5f};
    // In unit turns the opponent ends its unit's turn itself, also when the unit could not act.
    if (Alive(unit.get()) && !unit->IsStunned()) {
        StartRoutine(MoveUnitRoutine(unit));
        co_await engine::WaitWhile{[this] { return movingUnit; }};
        if (SlowMoves()) co_await engine::WaitSeconds{0.25f};
    }
    StartRoutine(DelayEndTurn());
}

// Plays one round. Once movingUnit is up, each way out has to start EndMoveUnitRoutine, which
// lowers it again; an exit without it would leave the calling routine waiting for good.
engine::Routine AIManager::MoveUnitRoutine(engine::Ref<Unit> unit) {
    if (!Alive(unit.get()) || unit->stunned != 0 || FactionManager::IsPlayerTurn()) co_return;
    movingUnit = true;
    MonhostileInRangeList.clear();
    // False says that the destination's hostile list may have been made for another unit; Analyse
    // raises the flag when it has prepared the list for this one.
    hostileListFresh_ = false;

    if (!unit->trigger && mode != _AIMode::Aggressive) {
        if (untriggeredUnitMove && engine::Random::value() >= 0.5f) {
            // An untriggered unit steps about half the time and never beyond one tile: a range of
            // 6 gives min(1, 3) = 1, a range of 1 gives min(1, 0) = 0.
            const int d = std::min(1, unit->GetEffectiveMoveRange() / 2);
            TileList near = GridManager::GetTilesWithinDistance(unit->tile.get(), d, true, false);
            if (!near.empty()) unit->Move(near[Draw(near.size())].get());
        }
        StartRoutine(EndMoveUnitRoutine());
        co_return;
    }

    // An order with priority bypasses Analyse. If its target unit is dead the destination stays
    // null and the unit does not walk; a priority order with neither unit nor tile falls through
    // to Analyse. Orders without priority are weighed inside Analyse, after nearby hostiles.
    Tile* dest = nullptr;
    if (unit->CiblePrioritaire && !unit->CibleUnite && unit->TileCible)
        dest = unit->TileCible.get();
    else if (unit->CiblePrioritaire && unit->CibleUnite)
        dest = Alive(unit->UnitCible.get()) ? unit->UnitCible->tile.get() : nullptr;
    else
        dest = Analyse(unit.get());
    targetTile = dest;

    // Rage comes before the move, because its rule counts the whole path from the present tile.
    // The pause lets the cast get under way, and the unit is looked at again since it may not have
    // survived it.
    if (dest && dest->unit && RageRule(unit.get(), dest)) co_await engine::WaitSeconds{0.5f};
    if (dest && !Alive(unit.get())) dest = nullptr;

    if (dest) {
        dest = ChooseDestination(unit.get(), dest);
        targetTile = dest;
        if (dest != unit->tile.get()) {
            // The camera gets a head start before the walk, and the unit is checked once more
            // because of the wait.
            CentrerLaCamera(unit.get());
            co_await engine::WaitSeconds{0.25f};
            if (!Alive(unit.get())) {
                StartRoutine(EndMoveUnitRoutine());
                co_return;
            }
            unit->Move(dest);
        }
        // Filters the destination's list whether or not the unit had to walk; the attack below
        // draws on it.
        KeepHostilesAt(unit.get(), dest);
    }

    // In fog, abilities are used only where the other side can see the unit's tile: for faction 0
    // that is faction 1, for any other it is faction 0.
    if (Alive(unit.get()) && HasAbilities(unit.get()) &&
        (!GameControl::EnableFogOfWar() ||
         FogOfWar::IsTileVisibleToFaction(unit->tile.get(), unit->factionID == 0 ? 1 : 0))) {
        if (SlowMoves()) co_await engine::WaitSeconds{0.25f};
        co_await GateClear();
        // Only starts the cast. The wait on the gate that follows keeps the attack back until the
        // cast lets go.
        UtilisationCompetencesAI(unit.get());
    }

    co_await GateClear();
    // The list belongs to the intended tile, which the unit may not have reached.
    // ChooseAttackTarget therefore measures from the tile it really stands on, and no attack is
    // ordered out of reach.
    if (targetTile && !targetTile->GetHostileInRange().empty() && Alive(unit.get())) {
        if (unit->tile.get() != targetTile.get()) {
            if (SlowMoves()) co_await engine::WaitSeconds{0.25f};
            co_await GateClear();
        }
        // Held while the attack is ordered, so its routine waits until the order is through.
        GateHold hold = GateHold::Take();
        bool inReach = false;
        Unit* target = Alive(unit.get()) ? ChooseAttackTarget(unit.get(), inReach) : nullptr;
        if (target && inReach) {
            unit->Attack(target);
            CentrerLaCamera(unit.get(), target);
        }
        // Let go on both paths, with or without an attack, as the wait below would otherwise not
        // end.
        hold.Complete(0);
    }

    co_await GateClear();
    StartRoutine(EndMoveUnitRoutine());
    co_await engine::NextFrame{};
    MonhostileInRangeList.clear();
    targetTile.reset();
}

// Reads the gate before each one-frame pause and acts on it afterwards, so movingUnit stays up for
// at least one more frame even if the gate was clear from the start.
engine::Routine AIManager::EndMoveUnitRoutine() {
    for (;;) {
        const bool clear = TurnControl::ClearToProceed();
        co_await engine::NextFrame{};
        if (clear) break;
    }
    movingUnit = false;
}

// Picks the hostile with the least HP within attack range; on a tie the earlier one stays. A small
// monster is taken at any distance and sets the new mark: after a unit of 5 HP, a monster of 8 is
// chosen, and then a unit in range with 6 replaces it. If nothing qualifies the first entry
// remains, so callers must test inReach before attacking.
Unit* AIManager::ChooseAttackTarget(Unit* unit, bool& inReach) const {
    inReach = false;
    if (MonhostileInRangeList.empty()) return nullptr;
    // Starts above ordinary values; a unit of 1000 HP or more cannot win by low HP.
    float bestHP = 1000;
    std::size_t chosen = 0;
    for (std::size_t k = 0; k < MonhostileInRangeList.size(); ++k) {
        Tile* t = MonhostileInRangeList[k].get();
        Unit* u = t ? t->unit.get() : nullptr;
        if (!u) continue;
        const int dist = GridManager::GetDistance(t, unit->tile.get(), false);
        if (u->HP < bestHP && dist <= unit->attackRange) {
            chosen = k;
            bestHP = u->HP;
        } else if (u->prefabID == TemplateIds::kSmallMonster) {
            chosen = k;
            bestHP = u->HP;
        }
    }
    // The first entry may be the default rather than a real choice, so its tile and unit are
    // checked again and its distance is measured afresh.
    Tile* t = MonhostileInRangeList[chosen].get();
    Unit* target = t ? t->unit.get() : nullptr;
    if (!target) return nullptr;
    inReach = GridManager::GetDistance(t, unit->tile.get(), false) <= unit->attackRange;
    return target;
}

// A unit of the same side with sommeil set, within move range, replaces the destination; the first
// one found wins. Its tile's list was not prepared for this unit, so the fresh flag is taken back
// and the list is filled below. dest must not be null.
Tile* AIManager::ChooseDestination(Unit* unit, Tile* dest) {
    for (const auto& t : GridManager::GetTilesWithinDistance(unit->tile.get(), unit->GetMoveRange(), false, false)) {
        Unit* other = t ? t->unit.get() : nullptr;
        if (other && other->factionID == unit->factionID && other->sommeil) {
            dest = t.get();
            hostileListFresh_ = false;
            break;
        }
    }
    // Never act on a list that was computed for another unit.
    if (!hostileListFresh_) GridManager::SetupHostileInRangeforTile(unit, dest);
    return dest;
}

// Works on a copy, drops tiles that are empty by now or hold the unit's own side, and stores the
// result both on the tile and in MonhostileInRangeList. MoveUnitRoutine tests the first and
// ChooseAttackTarget reads the second, so they have to agree.
void AIManager::KeepHostilesAt(Unit* unit, Tile* dest) {
    TileList list = dest->GetHostileInRange();
    std::erase_if(list, [unit](const engine::Ref<Tile>& t) {
        return !t || !t->unit || t->unit->factionID == unit->factionID;
    });
    dest->SetHostileInRange(list);
    MonhostileInRangeList = list;
}

// --- a player's side played by the computer

void AIManager::OnDeploymentPhase(bool started) {
    if (started && playsEverySide) StartRoutine(DeployForPlayer());
}

engine::Routine AIManager::DeployForPlayer() {
    // The panel opens on the same event; the side is placed once it has.
    co_await engine::NextFrame{};
    // The phase may have ended during the frame waited. Units have to be placed before the
    // deployment is declared complete.
    if (GameControl::GetGamePhase() != _GamePhase::UnitDeployment) co_return;
    FactionManager::AutoDeployCurrentFaction();
    FactionManager::CompleteDeployment();
}

// The computer's own turns arrive through MoveFaction and MoveUnit, so only the player's are taken
// up here. Faction and turn number are handed over so the routine can tell later whether the turn
// is still the same.
void AIManager::OnTurnStart() {
    if (!playsEverySide || !FactionManager::IsPlayerTurn()) return;
    // The tutorial's own autopilot plays that side, step by step.
    if (engine::SceneManager::ActiveSceneName() == "Tutorial") return;
    StartRoutine(PlayerTurnRoutine(FactionManager::GetSelectedFactionID(), TurnControl::GetTurnID()));
}

engine::Routine AIManager::PlayerTurnRoutine(int factionID, int turnID) {
    // The turn's own start (scripts' turn events, the camera) takes the gate first.
    co_await engine::WaitSeconds{0.5f};
    // Asked again after waits. If any of the four conditions fails, the turn ended while the
    // routine slept, and going on would act in somebody else's turn.
    const auto sameTurn = [factionID, turnID] {
        return GameControl::GetGamePhase() == _GamePhase::Play && FactionManager::IsPlayerTurn() &&
               FactionManager::GetSelectedFactionID() == factionID && TurnControl::GetTurnID() == turnID;
    };
    if (TurnControl::GetTurnMode() == _TurnMode::FactionPerTurn) {
        std::unordered_set<const Unit*> done;
        const auto next = [&done, factionID] { return NextToPlay(factionID, done); };
        for (Unit* unit = next(); unit && sameTurn(); unit = next()) {
            done.insert(unit);
            engine::Ref<Unit> acting = unit;
            // Unlike in FactionRoutine, a unit that has completed all its actions leaves the
            // rounds early.
            for (int j = 1; j <= 3; ++j) {
                co_await GateClear();
                // A unit a script has taken off the screen (a departure through time) cannot be tapped.
                if (!sameTurn() || !Alive(acting.get()) || !acting->object()->activeInHierarchy() ||
                    acting->IsStunned() || acting->stunned != 0 || acting->IsAllActionCompleted())
                    break;
                // Awaited directly, so this path needs no movingUnit flag.
                co_await PlayerUnitRoutine(acting);
            }
            co_await engine::WaitSeconds{0.05f};
        }
    } else if (Unit* unit = GameControl::selectedUnit.get()) {
        // In the other turn modes only the unit already selected is played, for one round.
        co_await GateClear();
        if (sameTurn() && Alive(unit) && !unit->IsStunned()) co_await PlayerUnitRoutine(unit);
    }
    co_await GateClear();
    // As the end-turn button: in play, on this side's turn, with the gate clear.
    if (sameTurn() && TurnControl::ClearToProceed()) GameControl::EndTurn();
}

engine::Routine AIManager::PlayerUnitRoutine(engine::Ref<Unit> unit) {
    // Does the work of MoveUnitRoutine through the taps and ability selection a player would use,
    // so the grid's own limits apply. A tap may have no effect, which is why the selection is
    // tested again before each kind of action.
    GridManager* gm = GridManager::instance.get();
    if (!gm || !Alive(unit.get()) || !unit->tile || !unit->object()->activeInHierarchy()) co_return;
    // A tap on the unit selects it, where the turn mode lets the player choose.
    if (GameControl::selectedUnit.get() != unit.get()) GridManager::OnTile(unit->tile.get());
    // The tap did not select the unit, so nothing that follows could be meant for it.
    if (GameControl::selectedUnit.get() != unit.get()) co_return;

    MonhostileInRangeList.clear();
    hostileListFresh_ = false;
    Tile* dest = Analyse(unit.get());
    // -1 stands for no occupied destination or no reason to rage. The cast goes through
    // SelectAbility here, where RageRule would start the computer's own casting routine.
    if (const int rage = dest && dest->unit ? RageChoice(unit.get(), dest) : -1; rage >= 0) {
        unit->SelectAbility(rage);
        co_await engine::WaitSeconds{0.5f};
        co_await GateClear();
        if (!Alive(unit.get())) co_return;
    }
    if (dest) {
        dest = ChooseDestination(unit.get(), dest);
        // A tap can only walk to a highlighted tile: the one nearest the destination.
        Tile* walk = nullptr;
        // Starts from the distance of the unit's own tile, so only a strictly nearer tile counts.
        // Standing 5 away with highlighted tiles at 6, 3 and 2, it walks to the one at 2; with
        // none below 5 it stays.
        int best = GridManager::GetDistance(unit->tile.get(), dest, false);
        for (const auto& t : gm->walkableTileList) {
            if (!t) continue;
            const int d = GridManager::GetDistance(t.get(), dest, false);
            if (d < best) {
                best = d;
                walk = t.get();
            }
        }
        if (walk && unit->moveRemain > 0) {
            CentrerLaCamera(unit.get());
            GridManager::OnTile(walk);
            co_await engine::NextFrame{};
            co_await GateClear();
            if (!Alive(unit.get())) co_return;
        }
        if (unit->tile) {
            // The walk may have stopped short of the destination, so the hostiles are listed anew
            // from the tile the unit stands on now.
            GridManager::SetupHostileInRangeforTile(unit.get(), unit->tile.get());
            KeepHostilesAt(unit.get(), unit->tile.get());
        }
    }

    if (HasAbilities(unit.get()) && GameControl::selectedUnit.get() == unit.get()) {
        // The rule is asked first because it supplies the tile; an empty answer from SelectAbility
        // means the ability was accepted.
        if (Tile* target = RuleTarget(unit.get()); target && unit->SelectAbility(0).empty()) {
            // A targeted ability waits in target mode for the tap on its tile.
            if (unit->selectedAbilityID >= 0) GridManager::OnTileCursorDown(target);
            // Leaves target mode again, so the next tap is not taken as a target for the ability.
            unit->ClearSelectedAbility();
            co_await engine::NextFrame{};
            co_await GateClear();
            if (!Alive(unit.get())) co_return;
        }
    }

    if (!MonhostileInRangeList.empty() && unit->attackRemain > 0 && GameControl::selectedUnit.get() == unit.get()) {
        bool inReach = false;
        if (Unit* target = ChooseAttackTarget(unit.get(), inReach); target && inReach && target->tile) {
            // Tapping the hostile's tile with the unit selected is the attack order.
            GridManager::OnTile(target->tile.get());
            CentrerLaCamera(unit.get(), target);
            co_await engine::NextFrame{};
            co_await GateClear();
        }
    }
    MonhostileInRangeList.clear();
}

// --- destination

Tile* AIManager::Analyse(Unit* unit) {
    // The first answer wins: an ally to heal, a tile with a hostile in range, the last attacker,
    // an order without priority, the nearest hostile unless the mode is Passive,
    // TileDestinationAI, and last a random candidate. The result may be occupied or farther than
    // one move. Null comes back only when the unit has no tile.
    Tile* own = unit->tile.get();
    if (!own) return nullptr;
    TileList candidates = GridManager::GetTilesWithinDistance(own, unit->GetMoveRange(), true, false);
    // Makes standing still a choice and keeps the list from being empty, which the random draw at
    // the end depends on.
    candidates.push_back(own);

    std::vector<engine::Ref<Unit>> hostiles = FactionManager::GetAllHostileUnit(unit->factionID);
    if (GameControl::EnableFogOfWar())
        std::erase_if(hostiles, [unit](const engine::Ref<Unit>& h) {
            return !h || !FogOfWar::IsTileVisibleToFaction(h->tile.get(), unit->factionID);
        });
    // The code below follows each hostile's tile without asking again.
    std::erase_if(hostiles, [](const engine::Ref<Unit>& h) { return !h || !h->tile; });

    // Narrows the candidates to tiles rated as full cover, or failing those half cover; if neither
    // exists all stay. Hostiles count against a tile only if their move plus attack range covers
    // the distance: with 4 and 3, a tile 7 away counts and one 8 away does not.
    if (GameControl::EnableCover() && !hostiles.empty()) {
        TileList full, half;
        for (const auto& t : candidates) {
            // The counters live on the tile, so the sums of an earlier analysis have to be cleared
            // first.
            t->hostileCount = 0;
            t->coverScore = 0;
            for (const auto& h : hostiles) {
                if (h->GetMoveRange() + h->GetAttackRange() < GridManager::GetDistance(h->tile.get(), t.get(), false))
                    continue;
                ++t->hostileCount;
                const auto cover = CoverSystem::GetCoverType(h->tile.get(), t.get());
                t->coverScore += cover == CoverSystem::_CoverType::Full ? 2 : cover == CoverSystem::_CoverType::Half ? 1 : 0;
            }
            const float rating = t->GetCoverRating();
            if (rating >= 2.0f)
                full.push_back(t);
            else if (rating >= 1.0f)
                half.push_back(t);
        }
        if (!full.empty())
            candidates = full;
        else if (!half.empty())
            candidates = half;
    }

    // Healing goes before fighting. The fresh flag is still down here, so ChooseDestination will
    // fill the list of the ally's tile.
    if (Tile* support = SupportDestination(unit)) return support;

    if (!hostiles.empty()) {
        TileList inReach;
        // Overwrites each candidate's hostile list with the one for this unit, which is what lets
        // the flag be raised below.
        for (const auto& t : candidates) {
            GridManager::SetupHostileInRangeforTile(unit, t.get());
            if (!t->GetHostileInRange().empty()) inReach.push_back(t);
        }
        if (!inReach.empty()) {
            hostileListFresh_ = true;
            const bool ownInReach = std::find(inReach.begin(), inReach.end(), own) != inReach.end();
            // A unit that can already hit from its own tile stays there about three times in four.
            // Otherwise any tile in reach is drawn, which may still be its own. The cover filter
            // may have removed its own tile, and then it goes straight to the draw.
            if (ownInReach && engine::Random::value() > 0.25f) return own;
            return inReach[Draw(inReach.size())].get();
        }
    }

    // The attacker is followed even when fog hides it.
    if (Alive(unit->lastAttacker.get()) && unit->lastAttacker->tile) return unit->lastAttacker->tile.get();

    if (!unit->CiblePrioritaire) {
        if (unit->CibleUnite) {
            if (Alive(unit->UnitCible.get()) && unit->UnitCible->tile) return unit->UnitCible->tile.get();
        } else if (unit->TileCible) {
            return unit->TileCible.get();
        }
    }

    // Asks for the hostiles again, without the fog filter, so hidden ones still draw the unit
    // towards them. At equal distance the first in the list stays.
    if (mode != _AIMode::Passive) {
        Tile* nearest = nullptr;
        int best = 0;
        for (const auto& h : FactionManager::GetAllHostileUnit(unit->factionID)) {
            if (!h || !h->tile) continue;
            const int d = GridManager::GetDistance(own, h->tile.get(), false);
            if (!nearest || d < best) {
                nearest = h->tile.get();
                best = d;
            }
        }
        if (nearest) return nearest;
    }

    if (TileDestinationAI) return TileDestinationAI.get();

    Tile* random = candidates[Draw(candidates.size())].get();
    // An empty list marked as fresh keeps ChooseDestination from filling it, so in MoveUnitRoutine
    // a stroll to this tile brings no attack.
    random->SetHostileInRange(TileList());
    hostileListFresh_ = true;
    return random;
}

// Finds a target's tile by Mode: 0 the lowest HP, 1 the nearest hostile, 2 the hostile with the
// most non-AI units beside it, 3 the farthest hostile with no unit beside it, 4 a random free
// tile. ami matters only for mode 0, where it turns the search to hurt friends. Null means there
// is no such tile.
Tile* AIManager::AIchoisirCible(Unit* unit, int portee, int Mode, bool ami) {
    Tile* own = unit ? unit->tile.get() : nullptr;
    if (!own) return nullptr;
    std::vector<Unit*> hostiles, friends;
    // Range and line of sight are settled here once, for both groups; the modes below choose only
    // among what is left.
    for (const auto& u : FactionManager::GetAllUnit()) {
        if (!u || !u->tile) continue;
        if (GridManager::GetDistance(u->tile.get(), own, false) > portee) continue;
        if (!FogOfWar::InLOS(u->tile.get(), own, false)) continue;
        (u->factionID == unit->factionID ? friends : hostiles).push_back(u.get());
    }
    const auto dist = [own](const Unit* u) { return GridManager::GetDistance(u->tile.get(), own, false); };

    Unit* chosen = nullptr;
    switch (Mode) {
        case 0: {
            float best = 1000;
            for (Unit* u : ami ? friends : hostiles) {
                // For friends, the caster itself and units at full HP are left out.
                if (ami && (u->tile.get() == own || u->HP >= u->GetFullHP())) continue;
                if (u->HP < best && dist(u) <= portee) {
                    best = u->HP;
                    chosen = u;
                }
            }
            break;
        }
        case 1: {
            int best = 1000;
            for (Unit* u : hostiles)
                if (dist(u) < best) {
                    best = dist(u);
                    chosen = u;
                }
            break;
        }
        case 2: {
            // Starting at 0 with a strict comparison, so a hostile with no such neighbour is never
            // chosen.
            int best = 0;
            for (Unit* u : hostiles) {
                int players = 0;
                for (const auto& n : u->tile->GetNeighbourList(false))
                    if (n && n->unit && !n->unit->isAIUnit) ++players;
                if (players > best) {
                    best = players;
                    chosen = u;
                }
            }
            break;
        }
        case 3: {
            int best = -1;
            for (Unit* u : hostiles) {
                // A target already marked by the shaman's rule is passed over, so the same one is
                // not picked twice while the mark lasts.
                if (u->sommeil) continue;
                bool alone = true;
                for (const auto& n : u->tile->GetNeighbourList(false))
                    if (n && n->unit) alone = false;
                if (alone && dist(u) > best && dist(u) <= portee) {
                    best = dist(u);
                    chosen = u;
                }
            }
            break;
        }
        case 4: {
            TileList tiles = GridManager::GetTilesWithinDistance(own, portee, true, false);
            if (tiles.empty()) return nullptr;
            // The list's last tile is never drawn, as the game has always done.
            const int top = std::max(0, static_cast<int>(tiles.size()) - 1);
            // Up to 20 draws, so null can come back although a free tile exists. With three tiles
            // top is 2 and only indexes 0 and 1 are drawn; with a single tile that one is used.
            for (int k = 0; k < 20; ++k) {
                Tile* t = tiles[static_cast<std::size_t>(top > 0 ? engine::Random::Range(0, top) : 0)].get();
                if (t && !t->unit && t->walkable) return t;
            }
            return nullptr;
        }
        default:
            return nullptr;
    }
    return chosen ? chosen->tile.get() : nullptr;
}

// For healing heroes whose first ability is ready, the destination is the hurt friend with the
// least HP within the ability's area range. Null for other templates lets Analyse go on.
Tile* AIManager::SupportDestination(Unit* unit) {
    if (!TemplateIds::In(TemplateIds::kHealingHeroes, unit->prefabID) || !Available(unit, 0)) return nullptr;
    return AIchoisirCible(unit, unit->abilityList[0].aoeRange, 0, true);
}

// --- ability rules

namespace {

// A damaged unit of the computer's side, other than the unit, within d.
bool DamagedComputerUnitNear(Unit* unit, int d) {
    for (const auto& t : GridManager::GetTilesWithinDistance(unit->tile.get(), d, false, false)) {
        Unit* u = t ? t->unit.get() : nullptr;
        if (u && u != unit && u->factionID == 1 && u->HP < u->GetFullHP()) return true;
    }
    return false;
}

// The scout's rule: a free walkable tile within 2 with the fewest hostiles in range, under the rule's bounds.
Tile* ScoutTile(Unit* unit) {
    Tile* own = unit->tile.get();
    // With an attack left, the scout moves only if no hostile is in range now, to a tile with as
    // few as possible but at least one: counts of 0, 2 and 1 give the 1. With its attack spent it
    // looks for fewer than it has now: from 3, counts of 2 and 0 give the 0. The lists must be
    // fresh for this unit.
    const std::size_t ownCount = own->GetHostileInRange().size();
    const bool attackLeft = unit->attackRemain != 0;
    if (attackLeft && ownCount != 0) return nullptr;
    Tile* best = nullptr;
    std::size_t bestCount = attackLeft ? 99 : ownCount;
    for (const auto& ref : GridManager::GetTilesWithinDistance(own, 2, false, false)) {
        Tile* t = ref.get();
        if (!t || t->unit || !t->walkable || t == own) continue;
        const std::size_t n = t->GetHostileInRange().size();
        if (attackLeft && n < 1) continue;
        if (n < bestCount) {
            best = t;
            bestCount = n;
        }
    }
    return best;
}

}  // namespace

// Decides by template whether the first ability is worth casting now and returns the tile to aim
// at, the unit's own tile for casts on the spot, or null. It is more than a query: some cases mark
// the target, refill hostile lists or move the camera, so call it only when a cast would follow.
Tile* AIManager::RuleTarget(Unit* unit) {
    Tile* own = unit->tile.get();
    if (!own || unit->abilityList.empty()) return nullptr;
    const int range = unit->abilityList[0].range;
    using namespace TemplateIds;
    switch (unit->prefabID) {
        case kHealingHeroWide: return Available(unit, 0) && DamagedComputerUnitNear(unit, 3) ? own : nullptr;
        case kHealingHeroMid: return Available(unit, 0) && DamagedComputerUnitNear(unit, 2) ? own : nullptr;
        case kHighPriestess: return Available(unit, 0) && DamagedComputerUnitNear(unit, 1) ? own : nullptr;
        case kTrollHunter: {
            Tile* t = AIchoisirCible(unit, range, 0, false);
            return t && Available(unit, 0) ? t : nullptr;
        }
        case kGoblinShaman: {
            Tile* t = AIchoisirCible(unit, range, 3, false);
            if (!t || !Available(unit, 0)) return nullptr;
            // The mark keeps mode 3 from choosing this unit again, and ChooseDestination reads it
            // too.
            if (Unit* target = t->unit.get()) target->sommeil = true;
            return t;
        }
        case kTroll: {
            Tile* t = AIchoisirCible(unit, range, 2, false);
            return t && Available(unit, 0) ? t : nullptr;
        }
        case kElementalSummoner: {
            // Needs a hostile in sight within 4, then takes the first tile within 2 from which one
            // would be in range.
            if (!Available(unit, 0) || !AIchoisirCible(unit, 4, 1, false)) return nullptr;
            TileList near = GridManager::GetTilesWithinDistance(own, 2, true, false);
            GridManager::SetupHostileInRangeforTile(unit, near);
            for (const auto& t : near)
                if (t && !t->GetHostileInRange().empty()) return t.get();
            return nullptr;
        }
        case kScout: {
            // Waits until the scout's moves are spent, so the ability comes on top of the walk.
            if (!Available(unit, 0) || unit->moveRemain != 0) return nullptr;
            // The lists of this step's analysis belong to other tiles: read them fresh for this unit.
            TileList area = GridManager::GetTilesWithinDistance(own, 2, false, false);
            area.emplace_back(own);
            GridManager::SetupHostileInRangeforTile(unit, area);
            return ScoutTile(unit);
        }
        // Strictly below half: with a default of 20, 9 HP casts and 10 does not.
        case kBossSpirit: return Available(unit, 0) && unit->HP * 2 < unit->defaultHP ? own : nullptr;
        case kHealer: {
            Tile* t = AIchoisirCible(unit, range, 0, true);
            if (!t || !Available(unit, 0)) return nullptr;
            Unit* ally = t->unit.get();
            return ally && ally->HP < ally->GetFullHP() ? t : nullptr;
        }
        case kOrak: return Available(unit, 0) && unit->HP < unit->GetFullHP() ? own : nullptr;
        case kOrcNecro: {
            // The tile is drawn before the other conditions are tested. Swapping them would change
            // how many random numbers are used, and so the course of a seeded battle.
            Tile* t = AIchoisirCible(unit, range, 4, false);
            if (!t || !Available(unit, 0) || !(unit->HP * 2 < unit->defaultHP)) return nullptr;
            if (CameraControl* cam = MonCameraControl.get()) cam->MouvementCamera(t->GetPos(), 1);
            return t;
        }
        case kPressedCasterA:
        case kPressedCasterB: {
            // Cast once the attacks are spent, with at least two hostiles within 2, or a single
            // one with 2 HP or less; a lone hostile with 5 HP is not enough.
            if (!Available(unit, 0) || unit->attackRemain != 0) return nullptr;
            int count = 0;
            bool weak = false;
            for (const auto& t : GridManager::GetTilesWithinDistance(own, 2, false, false)) {
                Unit* u = t ? t->unit.get() : nullptr;
                if (!u || u->factionID == unit->factionID) continue;
                ++count;
                weak = weak || u->HP <= 2.0f;
            }
            return count >= 2 || weak ? own : nullptr;
        }
        default: return nullptr;
    }
}

// Starts the cast and returns; the caller has to wait on the gate for it to finish.
void AIManager::UtilisationCompetencesAI(Unit* unit) {
    if (!Alive(unit)) return;
    if (Tile* target = RuleTarget(unit)) StartRoutine(AI_Utilisation_competence(unit, target, 0));
}

int AIManager::RageChoice(Unit* unit, Tile* destination) {
    Unit* T = destination ? destination->unit.get() : nullptr;
    if (!Alive(unit) || !T || !unit->tile) return -1;
    // The list's size stands for not found, which Available turns into a refusal.
    std::size_t k = unit->abilityList.size();
    for (std::size_t i = 0; i < unit->abilityList.size(); ++i)
        if (unit->abilityList[i].prefabID == TemplateIds::kRageAbility) {
            k = i;
            break;
        }
    if (!Available(unit, k)) return -1;
    // n is the length of the path to the target. With a move range of 3 and an attack range of 1,
    // reach is 4: a unit that can still move then passes the distance test up to n = 4, one that
    // cannot only if n is 0.
    const int n = static_cast<int>(AStar::SearchWalkableTile(unit->tile.get(), destination).size());
    const int reach = unit->moveRange + unit->attackRange;
    const bool fullAttacks = unit->attackRemain == unit->GetAttackPerTurn();
    const int c = n + 1;
    const bool distance = (unit->moveRemain >= 1 && c <= reach + 1) || (unit->moveRemain <= 0 && c <= unit->attackRange);
    // Each case needs all attacks unspent. Rage is cast for a target exactly at full reach, for
    // one whose HP and armour together are one above the unit's damage (4 + 2 against 5), or for
    // one whose armour equals the damage. Otherwise a target close by gets it one time in four.
    bool cast = false;
    if (n == reach && unit->moveRemain >= 1 && fullAttacks)
        cast = true;
    else if (T->HP + T->Armure == unit->GetDamage() + 1 && fullAttacks)
        cast = distance;
    else if (T->Armure == unit->GetDamage() && fullAttacks)
        cast = distance;
    else
        cast = c <= unit->attackRange && fullAttacks && engine::Random::Range(0, 4) == 0;
    return cast ? static_cast<int>(k) : -1;
}

// Casts on the unit's own tile. True tells MoveUnitRoutine to pause before it goes on.
bool AIManager::RageRule(Unit* unit, Tile* destination) {
    const int k = RageChoice(unit, destination);
    if (k < 0) return false;
    StartRoutine(AI_Utilisation_competence(unit, unit->tile.get(), k));
    return true;
}

engine::Routine AIManager::AI_Utilisation_competence(engine::Ref<Unit> unit, engine::Ref<Tile> Matile, int competence) {
    if (!Alive(unit.get())) co_return;
    // Taken before the first wait, so a caller waiting on the gate stays behind this cast. It is
    // shared because a summon may have to keep it after this routine has ended.
    auto hold = GateHold::TakeShared();
    if (Matile && Matile->unit) CentrerLaCamera(unit.get(), Matile->unit.get());
    if (competence < 0 || competence >= static_cast<int>(unit->abilityList.size())) co_return;
    if (SlowMoves()) {
        co_await engine::WaitSeconds{0.25f};
        if (!Alive(unit.get())) co_return;
    }
    // A copy, so its timing can still be read after the cast and the waits, whatever happens to
    // the unit's list.
    const UnitAbility ability = unit->abilityList[static_cast<std::size_t>(competence)];
    // Emptied first, so whatever is found here after the cast was started by it.
    unit->abilityEffectRoutine = {};
    // A summon of the cast may take the hold over for its tempo.
    summonHold_ = hold;
    summonCaster_ = unit.get();
    unit->AISelectAbility(competence);
    unit->AIAbilityTargetSelected(Matile.get());
    unit->ClearSelectedAbility();
    const engine::RoutineHandle effect = unit->abilityEffectRoutine;
    const bool started = static_cast<bool>(effect.state());

    // With no animation to sit through, a shot, or no effect routine started, there is nothing to
    // wait for here and the gate is released at once.
    if (ability.TriggerAnimation.empty() || ability.shoot || !started) {
        hold->Complete(0);
    } else {
        if (ability.delayDuration > 0) {
            // The unit can die during the delay; the hold is then released here, as the steps
            // below need a living unit.
            co_await engine::WaitSeconds{ability.delayDuration};
            if (!Alive(unit.get())) {
                hold->Complete(0);
                co_await GateClear();
                co_return;
            }
        }
        const int t = unit->prefabID;
        if (t == TemplateIds::kOrak) {
            // Passes the missing amount: with 12 of 20 HP it restores 8.
            unit->RestoreHP_AI(unit->GetFullHP() - unit->HP);
        } else if (t == TemplateIds::kSmallMonster) {
            // The small monster is used up by its cast. Listeners are told before it is destroyed,
            // while they can still read it.
            if (onUnitSuppE.HasSubscribers()) onUnitSuppE.Raise(unit.get());
            engine::Destroy(unit->object());
        }
        if (TemplateIds::In(TemplateIds::kReleasedAfterCast, t)) {
            // These templates free the gate without waiting for the effect to end.
            hold->Complete(1);
        } else {
            if (effect.IsRunning()) co_await effect;
            // Still held unless a summon's tempo has taken it over.
            if (summonHold_.lock() == hold) hold->Complete(0);
        }
    }
    // Clears the members only if they still belong to this cast; a summon may have taken the hold,
    // or a later cast may have stored its own.
    if (summonHold_.lock() == hold) {
        summonHold_.reset();
        summonCaster_.reset();
    }
    co_await GateClear();
}

// Passes the hold of a running cast on to the summoned unit's tempo, for two templates only.
// Emptying summonHold_ is the signal by which the casting routine knows that it must no longer
// release the gate.
void AIManager::OnSpawnNewUnit(Unit* unit) {
    if (!unit) return;
    const int t = unit->prefabID;
    if (t != TemplateIds::kElemental && t != TemplateIds::kGiantSkeleton) return;
    // Only the summon of the cast in progress, from a template not released on its own, takes its hold.
    Unit* caster = summonCaster_.get();
    std::shared_ptr<GateHold> hold = summonHold_.lock();
    // A hold already released, a caster that is gone or a unit of another side means that this
    // spawn is not the cast's own summon.
    if (!hold || !hold->held() || !caster || caster->factionID != unit->factionID) return;
    if (TemplateIds::In(TemplateIds::kReleasedAfterCast, caster->prefabID)) return;
    summonHold_.reset();
    summonCaster_.reset();
    StartRoutine(t == TemplateIds::kElemental ? TempoInvocationElementaire(hold) : TempoInvocationSqGeant(hold));
}

// Keeps the gate closed for six seconds. The shared pointer held by the routine keeps the hold
// alive after the cast itself has ended.
engine::Routine AIManager::TempoInvocationSqGeant(std::shared_ptr<GateHold> hold) {
    co_await engine::WaitSeconds{6};
    hold->Complete(0);
}

// Gives the elemental the same six seconds under the same hold.
engine::Routine AIManager::TempoInvocationElementaire(std::shared_ptr<GateHold> hold) {
    co_await engine::WaitSeconds{6};
    hold->Complete(0);
}

}  // namespace norvane
