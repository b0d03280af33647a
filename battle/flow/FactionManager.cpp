/*
 * Brings the armies onto the board, runs the order of play and reports losses. Init places the
 * scene's units, creates the waiting ones and either deploys them or leaves them to the manual
 * phase; SetupFaction then counts and orders what stands on the board, and the Select methods move
 * the turn on. Newly deployed units pass through deployedUnitList, which the factions share, so it
 * must be handed over before another faction deploys. A faction losing its last unit raises
 * onFINE, and GameOver turns the survivors into end records.
 */
#include "battle/flow/FactionManager.h"

#include <algorithm>
#include <string>

#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Goes down the whole subtree, because a unit's visible parts may be child objects that keep their
// own layer.
void SetLayerRecursive(engine::SceneObject& o, int layer) {
    o.SetLayer(layer);
    for (engine::Transform* child : o.transform().children()) SetLayerRecursive(child->object(), layer);
}

}  // namespace

// The first manager to wake keeps the static instance; a later one does not replace it.
void FactionManager::Awake() {
    if (!instance) instance = this;
}

// Every subscription here needs its counterpart in OnDisable, or a disabled manager would go on
// reacting to units and tiles.
void FactionManager::OnEnable() {
    Unit::onUnitDestroyedE.Add(this, &FactionManager::OnUnitDestroyed);
    Unit::onUnitSuppE.Add(this, &FactionManager::onUnitSupp);
    AIManager::onUnitSuppE.Add(this, &FactionManager::onUnitSupp);
    Campagne1_Bataille_7_script::onUnitSuppE.Add(this, &FactionManager::onUnitSupp);
    GridManager::OnHoverTileE.Add(this, &FactionManager::OnHoverTile);
}

void FactionManager::OnDisable() {
    Unit::onUnitDestroyedE.Remove(this, &FactionManager::OnUnitDestroyed);
    Unit::onUnitSuppE.Remove(this, &FactionManager::onUnitSupp);
    AIManager::onUnitSuppE.Remove(this, &FactionManager::onUnitSupp);
    Campagne1_Bataille_7_script::onUnitSuppE.Remove(this, &FactionManager::onUnitSupp);
    GridManager::OnHoverTileE.Remove(this, &FactionManager::OnHoverTile);
}

// Kept for UpdateHostileUnitTriggerStatus, which compares each enemy's tile with the last one
// hovered.
void FactionManager::OnHoverTile(Tile* tile) {
    LastTile = tile;
}

// --- creation --------------------------------------------------------------------------------------------

void FactionManager::Init() {
    if (!instance) instance = this;
    // The board generation may already have spawned the units of this creation.
    if (generateUnitOnStart && !unitsGenerated_) GenerateUnit();

    // Scene units take their tiles before any starting unit is deployed, so the random deployment
    // below finds those tiles occupied.
    for (Faction& f : factionList) {
        PlaceSceneUnits(f);
        for (const auto& ref : f.allUnitList) {
            if (Unit* u = ref.get()) {
                u->InitUnitAbility();
                u->isAIUnit = !f.isPlayerFaction;
            }
        }
    }

    // The first player faction with units waiting opens the deployment, unless a deploying faction
    // was already set. deployingFactionID is a position in factionList.
    for (std::size_t i = 0; i < factionList.size(); ++i) {
        Faction& f = factionList[i];
        CreateStartingUnits(f);
        if (f.isPlayerFaction && !f.startingUnitList.empty() && !requireDeployment) {
            if (deployingFactionID == -1) deployingFactionID = static_cast<int>(i);
            requireDeployment = true;
        }
    }

    // With manual deployment on, every starting list is left waiting. Otherwise each faction is
    // deployed and handed its units before the next, since both steps use the one
    // deployedUnitList.
    if (GameControl::EnableManualUnitDeployment()) return;
    for (std::size_t i = 0; i < factionList.size(); ++i) {
        if (factionList[i].startingUnitList.empty()) continue;
        AutoDeployFaction(static_cast<int>(i));
        HandDeployedUnitsTo(factionList[i]);
    }
}

// Dead entries are dropped, and a unit without a free tile is switched off and leaves the list.
// The iterator moves on only for a unit that stays, as erase already returns the next one.
void FactionManager::PlaceSceneUnits(Faction& f) {
    auto& units = f.allUnitList;
    for (auto it = units.begin(); it != units.end();) {
        Unit* u = it->get();
        if (!u) {
            it = units.erase(it);
            continue;
        }
        Tile* t = GridManager::GetTileOnPos(u->transform().position());
        // A tile that already points to this same unit is accepted. When two units stand over one
        // tile, the one earlier in the list keeps it.
        if (!t || (t->unit && t->unit.get() != u)) {
            engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() + "': unit '" +
                               u->object()->name() + "' of faction " + std::to_string(f.ID) + " stands " +
                               (t ? "on the taken tile " + t->object()->name() : std::string("over no tile")) +
                               "; it is left out of its faction");
            u->object()->SetActive(false);
            it = units.erase(it);
            continue;
        }
        // As a spawn leaves a unit: on the tile's centre, both ways linked.
        t->unit = u;
        u->tile = t;
        u->factionID = f.ID;
        u->transform().SetPosition(t->GetPos());
        ++it;
    }
}

// The army comes from stored records when the faction asks for them, or from the scene's templates
// when it does not. A faction that asks but finds no records falls back on its scene templates,
// and with none of those either it is marked as missing its records.
void FactionManager::CreateStartingUnits(Faction& f) {
    std::vector<engine::TemplateRef> templates;
    bool fromData = f.loadFromData;
    if (fromData) {
        f.dataList = Data::GetLoadData(f.dataID);
        // Opened directly, without the shop that stores its records, a scene may play its own army.
        const auto army = std::count_if(f.startingUnitPrefabs.begin(), f.startingUnitPrefabs.end(),
                                        [](const engine::TemplateRef& t) { return !t.empty(); });
        if (!f.dataList && army > 0) {
            engine::Log::Info("Scene '" + engine::SceneManager::ActiveSceneName() + "': faction " +
                              std::to_string(f.ID) + " plays its default army of " + std::to_string(army) +
                              " units");
            fromData = false;
        }
    }
    if (fromData) {
        if (!f.dataList) {
            engine::Log::Warning("Vyrn faction's data not setup properly");
            engine::Log::Error("Faction " + std::to_string(f.ID) + " of scene '" +
                               engine::SceneManager::ActiveSceneName() + "' loads from army records " +
                               std::to_string(f.dataID) + " but none are stored");
            f.missingRecords = true;
            f.startingUnitList.clear();
            return;
        }
        // An empty record (a shop that bought nothing) leaves the side as empty as a missing one.
        f.missingRecords = f.dataList->empty();
        // Every record adds one template, with no filter, because the loop below uses the same
        // index for the template and for its record.
        for (const DataUnit& d : *f.dataList) templates.push_back(d.unit);
        // The end list shares this very object with the load list, not a copy, until GameOver
        // stores a new one.
        Data::SetEndData(f.dataID, f.dataList);
    } else {
        for (const engine::TemplateRef& t : f.startingUnitPrefabs)
            if (!t.empty()) templates.push_back(t);
    }

    f.startingUnitList.clear();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // The unit starts at height 99999, far off the board, and is deactivated below; deployment
        // gives it its real position.
        engine::SceneObject* o = engine::Instantiate(templates[i].path, &transform(), engine::Vector3(0, 99999, 0),
                                                     engine::Quaternion::identity);
        Unit* u = o ? o->GetComponent<Unit>() : nullptr;
        if (!u) {
            engine::Log::Error("Unit template '" + templates[i].path + "' holds no unit");
            // An object without a unit is destroyed and skipped. The index still moves on, so
            // later units keep their own record.
            if (o) engine::DestroyImmediate(o);
            continue;
        }
        u->prefab = templates[i];
        u->InitUnitAbility();
        u->isAIUnit = !f.isPlayerFaction;
        o->SetActive(false);
        // The record's index goes along with its stats, as GameOver looks for survivors by
        // comparing GetDataID with these same indexes.
        if (fromData) u->ModifyStatsToData((*f.dataList)[i], static_cast<int>(i));
        f.startingUnitList.emplace_back(u);
    }
}

// Takes everything in deployedUnitList, whoever deployed it, so a call that comes too late would
// give one faction's units to another. Dead entries are dropped.
void FactionManager::HandDeployedUnitsTo(Faction& f) {
    for (const auto& ref : deployedUnitList) {
        if (Unit* u = ref.get()) {
            u->factionID = f.ID;
            f.allUnitList.push_back(ref);
        }
    }
    deployedUnitList.clear();
}

// The argument is a position in factionList, and -1 stands for the faction now deploying. Units
// land in deployedUnitList and the caller still has to hand them over.
void FactionManager::AutoDeployFaction(int factionID) {
    const int pos = factionID == -1 ? deployingFactionID : factionID;
    if (pos < 0 || pos >= static_cast<int>(factionList.size())) return;
    Faction& f = factionList[static_cast<std::size_t>(pos)];
    // The faction's own flag: the player-faction list is only filled when play starts.
    const bool hide = GameControl::EnableFogOfWar() && !f.isPlayerFaction;

    TileList candidates;
    for (const auto& t : GridManager::GetDeployableTileList(f.ID))
        if (t && t->walkable && !t->unit && !t->HasObstacle()) candidates.push_back(t);

    std::size_t placed = 0;
    // Stops when either units or tiles run out: five units and three free tiles place three and
    // leave two in startingUnitList. Each drawn tile leaves the candidates, so no tile is given
    // twice.
    for (; placed < f.startingUnitList.size() && !candidates.empty(); ++placed) {
        Unit* u = f.startingUnitList[placed].get();
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        Tile* t = candidates[static_cast<std::size_t>(pick)].get();
        candidates.erase(candidates.begin() + pick);
        // A dead entry uses up the tile it drew and counts as placed, so it is erased with the
        // others after the loop.
        if (!u) continue;
        t->unit = u;
        u->tile = t;
        u->transform().SetPosition(t->GetPos());
        // Only the faction at position 1 is turned, to a yaw of 180 degrees; its units' other two
        // angles are kept.
        if (pos == 1) {
            const engine::Vector3 e = u->transform().rotation().eulerAngles();
            u->transform().SetRotation(engine::Quaternion::Euler(e.x, 180, e.z));
        }
        u->object()->SetActive(true);
        deployedUnitList.emplace_back(u);
        // Under fog a non-player unit on an unseen tile stays active but moves to the invisible
        // layer with all its children.
        if (hide && !t->IsVisible()) SetLayerRecursive(*u->object(), LayerManager::GetLayerUnitInvisible());
        u->factionID = f.ID;
    }
    f.startingUnitList.erase(f.startingUnitList.begin(),
                             f.startingUnitList.begin() + static_cast<std::ptrdiff_t>(placed));
}

bool FactionManager::RequireManualUnitDeployment() {
    return GameControl::EnableManualUnitDeployment() && instance && instance->requireDeployment;
}

// The grid learns which faction deploys before the event goes out, so listeners run after that
// step.
void FactionManager::StartUnitDeploymentPhase() {
    if (instance) GridManager::DeployingFaction(instance->deployingFactionID);
    if (onUnitDeploymentPhaseE.HasSubscribers()) onUnitDeploymentPhaseE.Raise(true);
}

namespace {

// The pointer leads into factionList itself, so it must not be kept across a change in that list's
// size. Null covers both a missing manager and an index out of range.
Faction* DeployingFaction() {
    FactionManager* fm = FactionManager::GetInstance();
    if (!fm || fm->deployingFactionID < 0 || fm->deployingFactionID >= static_cast<int>(fm->factionList.size()))
        return nullptr;
    return &fm->factionList[static_cast<std::size_t>(fm->deployingFactionID)];
}

// Sent after deploying and after undeploying alike, with a null unit, so a listener has to read
// the lists again to see what changed.
void RaiseUnitDeployed() {
    if (FactionManager::onUnitDeployedE.HasSubscribers()) FactionManager::onUnitDeployedE.Raise(nullptr);
}

}  // namespace

int FactionManager::GetDeployingFactionID() {
    return instance ? instance->deployingFactionID : -1;
}

int FactionManager::GetDeployingUnitID() {
    return instance ? instance->deployingUnitID : 0;
}

// Hands out the faction's own list, so a caller's edits are real. Without a deploying faction it
// is a shared spare, emptied on each call so that nothing a caller added survives.
std::vector<engine::Ref<Unit>>& FactionManager::GetDeployingUnitList() {
    static std::vector<engine::Ref<Unit>> none;
    Faction* f = DeployingFaction();
    if (!f) {
        none.clear();
        return none;
    }
    return f->startingUnitList;
}

// Wraps from the front to the back: with four units waiting, 0 becomes -1 and then 3. The max
// keeps an empty list at 0.
void FactionManager::PrevDeployingUnitID() {
    if (!instance) return;
    const int count = static_cast<int>(GetDeployingUnitList().size());
    instance->deployingUnitID -= 1;
    if (instance->deployingUnitID < 0) instance->deployingUnitID = std::max(count - 1, 0);
}

// Wraps from the back to the front; with an empty list any step ends at 0.
void FactionManager::NextDeployingUnitID() {
    if (!instance) return;
    const int count = static_cast<int>(GetDeployingUnitList().size());
    instance->deployingUnitID += 1;
    if (instance->deployingUnitID >= count) instance->deployingUnitID = 0;
}

// Accepts a tile only inside the deploying faction's own area, and places the unit deployingUnitID
// points to. Clicks that do not qualify change nothing and raise no event.
void FactionManager::DeployUnitOnTile(Tile* tile) {
    FactionManager* fm = instance.get();
    Faction* f = DeployingFaction();
    if (!fm || !f || !tile || tile->deployAreaID != f->ID || f->startingUnitList.empty()) return;
    // Between steps the offer is -1, and an occupied tile takes no second unit.
    const int count = static_cast<int>(f->startingUnitList.size());
    if (fm->deployingUnitID < 0 || fm->deployingUnitID >= count || tile->unit) return;

    const auto at = f->startingUnitList.begin() + fm->deployingUnitID;
    // The unit is read before the erase, which invalidates the iterator.
    Unit* u = at->get();
    f->startingUnitList.erase(at);
    if (u) {
        fm->deployedUnitList.emplace_back(u);
        tile->unit = u;
        u->tile = tile;
        u->transform().SetPosition(tile->GetPos());
        u->object()->SetActive(true);
    }
    // The erase moves the next unit into the same index, so the ID normally stays put. It steps
    // back only when the last one was taken: with three units and ID 2, two remain and the ID
    // becomes 1.
    if (f->startingUnitList.empty())
        fm->deployingUnitID = 0;
    else if (fm->deployingUnitID >= static_cast<int>(f->startingUnitList.size()))
        fm->deployingUnitID -= 1;
    RaiseUnitDeployed();
}

// Only a unit still in deployedUnitList can be taken back; once handed to its faction it stays on
// the board.
void FactionManager::UndeployUnit(Unit* unit) {
    FactionManager* fm = instance.get();
    Faction* f = DeployingFaction();
    if (!fm || !f || !unit) return;
    auto it = std::find(fm->deployedUnitList.begin(), fm->deployedUnitList.end(), unit);
    if (it == fm->deployedUnitList.end()) return;
    fm->deployedUnitList.erase(it);
    // The tile is freed only if it still points to this unit, so a link to another unit is not
    // cut.
    if (Tile* t = unit->tile.get(); t && t->unit == unit) t->unit.reset();
    unit->tile.reset();
    unit->object()->SetActive(false);
    // With A, B and C waiting and ID 2, the unit goes in at index 1 and the unchanged ID now
    // points to B. At ID 0, or with an ID past the list, it joins the end.
    const int id = fm->deployingUnitID;
    if (id > 0 && id <= static_cast<int>(f->startingUnitList.size()))
        f->startingUnitList.insert(f->startingUnitList.begin() + (id - 1), engine::Ref<Unit>(unit));
    else
        f->startingUnitList.emplace_back(unit);
    RaiseUnitDeployed();
}

// Also true when no deployable tile is left, so an army larger than its area cannot block the
// start; the surplus units stay inactive in startingUnitList.
bool FactionManager::IsDeploymentComplete() {
    Faction* f = DeployingFaction();
    return !f || f->startingUnitList.empty() || GridManager::GetDeployableTileListCount() <= 0;
}

// Closes the current faction and goes through the later ones in list order. Computer factions are
// deployed on the way, and the first player faction with units waiting stops the loop for its own
// manual phase.
void FactionManager::CompleteDeployment() {
    FactionManager* fm = instance.get();
    Faction* f = DeployingFaction();
    if (!fm || !f || !IsDeploymentComplete()) return;
    fm->HandDeployedUnitsTo(*f);
    // At -1 DeployUnitOnTile refuses every tile until a next player faction sets the ID back to 0.
    fm->deployingUnitID = -1;
    GridManager::FactionDeploymentComplete();

    for (std::size_t i = static_cast<std::size_t>(fm->deployingFactionID) + 1; i < fm->factionList.size(); ++i) {
        Faction& next = fm->factionList[i];
        if (next.startingUnitList.empty()) continue;
        if (next.isPlayerFaction) {
            fm->deployingFactionID = static_cast<int>(i);
            fm->deployingUnitID = 0;
            GridManager::DeployingFaction(static_cast<int>(i));
            if (onUnitDeploymentPhaseE.HasSubscribers()) onUnitDeploymentPhaseE.Raise(true);
            return;
        }
        fm->AutoDeployFaction(static_cast<int>(i));
        fm->HandDeployedUnitsTo(next);
    }
    // Reached only when no later player faction has units waiting: the phase ends first, then the
    // battle's intro is announced.
    if (onUnitDeploymentPhaseE.HasSubscribers()) onUnitDeploymentPhaseE.Raise(false);
    if (onIntroBatailleFactionManagerE.HasSubscribers()) onIntroBatailleFactionManagerE.Raise();
}

// Places the waiting units but does not hand them over; CompleteDeployment does that, so until
// then they can still be taken back.
void FactionManager::AutoDeployCurrentFaction() {
    if (instance) instance->AutoDeployFaction(-1);
}

// --- spawning and areas ----------------------------------------------------------------------------------

void FactionManager::ClearUnit() {
    for (Faction& f : factionList) f.ClearUnit();
}

void FactionManager::RecordSpawnTilePos() {
    for (Faction& f : factionList) f.RecordSpawnTilePos();
}

void FactionManager::SetStartingTileListBaseOnPos(float tileSize) {
    for (Faction& f : factionList) f.SetStartingTileListBaseOnPos(tileSize);
}

void FactionManager::GenerateUnit() {
    // Tells Init that the spawn rules have run, so it does not spawn a second time and destroy the
    // units just made.
    unitsGenerated_ = true;
    for (Faction& f : factionList) f.Spawn();
}

// --- queries ---------------------------------------------------------------------------------------------

void FactionManager::SetInstance() {
    // Lets a caller use the static methods before this manager's Awake has run.
    if (!instance) instance = engine::FindObjectOfType<FactionManager>();
}

engine::Transform* FactionManager::GetTransform() {
    return instance ? &instance->transform() : nullptr;
}

std::vector<Faction>* FactionManager::GetFactionList() {
    return instance ? &instance->factionList : nullptr;
}

const std::vector<int>& FactionManager::GetPlayerFactionID() {
    // The function returns a reference, so the empty answer needs an object that outlives the
    // call.
    static const std::vector<int> none;
    return instance ? instance->playerFactionIDList : none;
}

int FactionManager::GetTotalFactionCount() {
    return instance ? static_cast<int>(instance->factionList.size()) : 0;
}

int FactionManager::GetPlayerFactionCount() {
    return static_cast<int>(GetPlayerFactionID().size());
}

int FactionManager::GetTotalUnitCount() {
    return instance ? instance->totalUnitCount : 0;
}

int FactionManager::GetSelectedFactionID() {
    return instance ? instance->selectedFactionID : -1;
}

// Reads the list that SetupFaction fills, so before that call no faction counts as the player's.
bool FactionManager::IsPlayerFaction(int factionID) {
    const std::vector<int>& ids = GetPlayerFactionID();
    return std::find(ids.begin(), ids.end(), factionID) != ids.end();
}

bool FactionManager::IsPlayerTurn() {
    return instance && IsPlayerFaction(instance->selectedFactionID);
}

// Searches by ID rather than by position, and warns before returning null.
Faction* FactionManager::GetFaction(int factionID) {
    if (instance)
        for (Faction& f : instance->factionList)
            if (f.ID == factionID) return &f;
    engine::Log::Warning("Faction with ID: " + std::to_string(factionID) + " doesnt exist");
    return nullptr;
}

// A reference to the faction's live list, which changes as units join or die; the GetAll methods
// below return copies that can be walked while units are removed.
const std::vector<engine::Ref<Unit>>& FactionManager::GetAllUnitsOfFaction(int factionID) {
    static const std::vector<engine::Ref<Unit>> none;
    if (!instance) return none;
    for (const Faction& f : instance->factionList)
        if (f.ID == factionID) return f.allUnitList;
    return none;
}

std::vector<engine::Ref<Unit>> FactionManager::GetAllUnit() {
    if (!instance) return {};
    // In this mode the shared list is already in turn order. It is built by SetupFaction, whereas
    // the joined list below works earlier too.
    if (TurnControl::GetTurnMode() == _TurnMode::UnitPerTurn) return instance->allUnitList;
    std::vector<engine::Ref<Unit>> units;
    for (const Faction& f : instance->factionList)
        units.insert(units.end(), f.allUnitList.begin(), f.allUnitList.end());
    return units;
}

// Every other faction counts as hostile; there are no alliances.
std::vector<engine::Ref<Unit>> FactionManager::GetAllHostileUnit(int factionID) {
    std::vector<engine::Ref<Unit>> units;
    if (!instance) return units;
    for (const Faction& f : instance->factionList)
        if (f.ID != factionID) units.insert(units.end(), f.allUnitList.begin(), f.allUnitList.end());
    return units;
}

std::vector<engine::Ref<Unit>> FactionManager::GetAllPlayerUnits() {
    std::vector<engine::Ref<Unit>> units;
    if (!instance) return units;
    // Tests the faction's own flag and not the player ID list, so it also answers before
    // SetupFaction.
    for (const Faction& f : instance->factionList)
        if (f.isPlayerFaction) units.insert(units.end(), f.allUnitList.begin(), f.allUnitList.end());
    return units;
}

// --- play ------------------------------------------------------------------------------------------------

std::vector<engine::Ref<Unit>> FactionManager::ArrangeUnitListToMovePriority(std::vector<engine::Ref<Unit>>& list) {
    // Takes the highest priority out again and again, which empties the list passed in; callers
    // assign the result back. The strict comparison keeps ties in list order: 3, 5, 5 gives the
    // second, the third, then the first. Dead entries and priorities of zero or less never beat
    // the starting 0, so they come last, in list order.
    std::vector<engine::Ref<Unit>> ordered;
    while (!list.empty()) {
        std::size_t pick = 0;
        float best = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const float p = list[i] ? list[i]->GetTurnPriority() : 0;
            if (p > best) {
                best = p;
                pick = i;
            }
        }
        ordered.push_back(list[pick]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return ordered;
}

// Meant to run once, when play starts and the units are on the board: player IDs, the unit total
// and the counted units are added to what is there, so another run would count them twice.
void FactionManager::SetupFaction() {
    FactionManager* fm = instance.get();
    if (!fm) return;
    const _TurnMode mode = TurnControl::GetTurnMode();
    const _MoveOrder order = TurnControl::GetMoveOrder();
    for (Faction& f : fm->factionList) {
        if (f.isPlayerFaction) {
            fm->playerFactionIDList.push_back(f.ID);
            for (std::size_t i = 0; i < f.allUnitList.size(); ++i) UpdateHostileUnitTriggerStatus(f.allUnitList[i].get());
        }
        // Random order needs no sorting, since the reset below shuffles the list, and in
        // unit-per-turn mode the sorting is done on the joined list at the end.
        if (mode != _TurnMode::UnitPerTurn && order != _MoveOrder::Random)
            f.allUnitList = ArrangeUnitListToMovePriority(f.allUnitList);
        f.ResetFactionTurnData();
        fm->totalUnitCount += static_cast<int>(f.allUnitList.size());
        // Remembers which units are in the total, so OnUnitDestroyed lowers it only for these.
        fm->countedUnits_.insert(fm->countedUnits_.end(), f.allUnitList.begin(), f.allUnitList.end());
    }
    fm->hasAIInGame = std::any_of(fm->factionList.begin(), fm->factionList.end(),
                                  [](const Faction& f) { return !f.isPlayerFaction; });
    if (mode == _TurnMode::UnitPerTurn) {
        fm->allUnitList.clear();
        for (const Faction& f : fm->factionList)
            fm->allUnitList.insert(fm->allUnitList.end(), f.allUnitList.begin(), f.allUnitList.end());
        // Sorted after joining, so the factions' units interleave by priority; on a tie the
        // earlier faction goes first.
        fm->allUnitList = ArrangeUnitListToMovePriority(fm->allUnitList);
    }
}

// Such a side has no unit to lose, so OnUnitDestroyed could never announce its end. The event
// carries 1 when faction 0 is empty and 0 for any other.
void FactionManager::ReportFactionsWithoutUnits() {
    if (!instance) return;
    for (const Faction& f : instance->factionList)
        if (f.missingRecords && f.allUnitList.empty() && f.ID != -1 && onFINE.HasSubscribers())
            onFINE.Raise(f.ID == 0 ? 1 : 0);
}

void FactionManager::SelectNextFaction() {
    FactionManager* fm = instance.get();
    if (!fm || fm->factionList.empty()) return;
    GameControl::ClearSelectedUnit();
    fm->selectedFactionID += 1;
    // Past the last faction the turn returns to the first: with two factions, 1 becomes 2 and then
    // 0.
    if (fm->selectedFactionID >= static_cast<int>(fm->factionList.size())) fm->selectedFactionID = 0;
    Faction& f = fm->factionList[static_cast<std::size_t>(fm->selectedFactionID)];
    f.ResetFactionTurnData();
    const bool free = TurnControl::GetMoveOrder() == _MoveOrder::Free;
    if (!f.isPlayerFaction) {
        if (free)
            AIManager::MoveFaction(f);
        else
            SelectNextUnitInFaction();
    } else if (free) {
        f.SelectFirstAvailableUnit();
    } else {
        // The reset above left the faction's index at -1, so this selects its first unit; an empty
        // faction breaks off with nobody selected.
        f.SelectNextUnitInQueue(true);
    }
}

void FactionManager::SelectNextUnitInFaction() {
    if (instance && instance->selectedFactionID < 0) instance->selectedFactionID = 0;
}

// Factions alternate, and each keeps its own place in its queue. From fresh indexes, sides A with
// two units and B with three play A0, B0, A1, B1, A0, B2.
void FactionManager::SelectNextUnitInNextFaction() {
    FactionManager* fm = instance.get();
    if (!fm || fm->factionList.empty()) return;
    fm->selectedFactionID += 1;
    if (fm->selectedFactionID >= static_cast<int>(fm->factionList.size())) fm->selectedFactionID = 0;
    fm->factionList[static_cast<std::size_t>(fm->selectedFactionID)].SelectNextUnitInQueue(false);
}

void FactionManager::SelectNextUnit() {
    FactionManager* fm = instance.get();
    if (!fm || fm->allUnitList.empty()) return;
    fm->selectedUnitID += 1;
    if (fm->selectedUnitID >= static_cast<int>(fm->allUnitList.size())) fm->selectedUnitID = 0;
    Unit* u = fm->allUnitList[static_cast<std::size_t>(fm->selectedUnitID)].get();
    // A dead entry ends the call with nobody selected, but the index has already moved past it.
    if (!u) return;
    u->ResetUnitTurnData();
    // The side is known before the unit is handed out, so the computer's units get their turn too.
    fm->selectedFactionID = u->factionID;
    GameControl::SelectUnit(u);
}

// Only the lists that priority governs are sorted again: the joined one in unit-per-turn mode,
// otherwise those of the named factions. A random order stays as it was drawn.
void FactionManager::UnitTurnPriorityChanged(const std::vector<int>& facIDList) {
    FactionManager* fm = instance.get();
    if (!fm) return;
    if (TurnControl::GetTurnMode() == _TurnMode::UnitPerTurn) {
        fm->allUnitList = ArrangeUnitListToMovePriority(fm->allUnitList);
        return;
    }
    if (TurnControl::GetMoveOrder() == _MoveOrder::Random) return;
    for (Faction& f : fm->factionList)
        if (std::find(facIDList.begin(), facIDList.end(), f.ID) != facIDList.end())
            f.allUnitList = ArrangeUnitListToMovePriority(f.allUnitList);
}

void FactionManager::UnitMoveDepleted(Unit* unit) {
    // When a whole faction plays at once, no list of moved units is kept.
    if (!instance || !unit || TurnControl::GetTurnMode() == _TurnMode::FactionPerTurn) return;
    for (Faction& f : instance->factionList)
        if (f.ID == unit->factionID) {
            f.UnitMoveDepleted(unit);
            return;
        }
}

// Checks one player unit against every unit of the other factions, using the distance between
// their tiles.
void FactionManager::UpdateHostileUnitTriggerStatus(Unit* unit) {
    FactionManager* fm = instance.get();
    if (!fm || !unit || unit->isAIUnit || !fm->hasAIInGame) return;
    for (const Faction& f : fm->factionList) {
        if (f.ID == unit->factionID) continue;
        for (std::size_t i = 0; i < f.allUnitList.size(); ++i) {
            Unit* h = f.allUnitList[i].get();
            if (!h) continue;
            const int d = GridManager::GetDistance(unit->tile.get(), h->tile.get(), false);
            // An enemy with sight 6 at distance 5 is triggered, and so is one at exactly 6. The
            // flag is only set here, so moving away again does not clear it.
            if (h->GetSight() >= d) h->trigger = true;
            // If the enemy on the last hovered tile is now within attack range, that tile is
            // announced as attackable without waiting for the pointer to move.
            if (unit->GetAttackRange() >= d && h->tile && h->tile == fm->LastTile.get() &&
                onHoverAttackableTileE2.HasSubscribers())
                onHoverAttackableTileE2.Raise(h->tile.get());
        }
    }
}

// Adds a unit during play. It is not entered in countedUnits_, so its death leaves totalUnitCount
// alone.
void FactionManager::InsertUnit(Unit* unit, int factionID) {
    FactionManager* fm = instance.get();
    if (!fm || !unit) return;
    unit->factionID = factionID;
    for (Faction& f : fm->factionList)
        if (f.ID == factionID) {
            f.allUnitList.emplace_back(unit);
            break;
        }
    // Only factions 0 and 1 decide who controls the unit; with any other ID it keeps the flag it
    // came with.
    if (factionID == 0 || factionID == 1) unit->isAIUnit = factionID == 1;
    if (TurnControl::GetTurnMode() == _TurnMode::UnitPerTurn) fm->allUnitList.emplace_back(unit);
    // The unit was appended at the end, and this sorts it into its place unless the order is
    // random.
    UnitTurnPriorityChanged({unit->factionID});
    unit->UpdateVisibility(nullptr);
    if (onInsertUnitE.HasSubscribers()) onInsertUnitE.Raise(unit);
}

void FactionManager::OnUnitDestroyed(Unit* unit) {
    if (!unit) return;
    // Units that joined after play started were never counted in a round.
    auto counted = std::find(countedUnits_.begin(), countedUnits_.end(), unit);
    if (counted != countedUnits_.end()) {
        countedUnits_.erase(counted);
        totalUnitCount -= 1;
    }
    if (TurnControl::GetTurnMode() == _TurnMode::UnitPerTurn) {
        auto it = std::find(allUnitList.begin(), allUnitList.end(), unit);
        if (it != allUnitList.end()) {
            // As in Faction::RemoveUnit, the index steps back when the lost unit stood at or
            // before it, so the next unit is not skipped.
            if (static_cast<int>(it - allUnitList.begin()) <= selectedUnitID) --selectedUnitID;
            allUnitList.erase(it);
        }
    }
    for (Faction& f : factionList) {
        if (f.ID != unit->factionID) continue;
        // Only the removal that empties the faction ends it, not a second one of a unit already gone.
        if (f.RemoveUnit(unit) && f.allUnitList.empty() && f.ID != -1 && onFINE.HasSubscribers())
            onFINE.Raise(f.ID == 0 ? 1 : 0);
        return;
    }
}

// Rebuilds the end records of each faction that loads from data, keeping only survivors: of three
// records whose second unit died, the first and third remain, in that order.
void FactionManager::GameOver() {
    FactionManager* fm = instance.get();
    if (!fm) return;
    for (Faction& f : fm->factionList) {
        if (!f.loadFromData) continue;
        std::shared_ptr<Data::Records> load = Data::GetLoadData(f.dataID);
        auto result = std::make_shared<Data::Records>();
        const std::size_t count = load ? load->size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // A survivor is matched by its data ID, so the turn order of allUnitList does not
            // matter.
            auto it = std::find_if(f.allUnitList.begin(), f.allUnitList.end(), [i](const engine::Ref<Unit>& u) {
                return u && u->GetDataID() == static_cast<int>(i);
            });
            if (it == f.allUnitList.end()) continue;
            DataUnit record = (*it)->GetData();
            // The template comes from the loaded record, whatever GetData put there.
            record.unit = (*load)[i].unit;
            result->push_back(record);
            // A matched unit leaves the list, so the board list no longer holds it after this
            // call.
            f.allUnitList.erase(it);
        }
        // Stored even when nobody survived, replacing the full army that CreateStartingUnits had
        // put there.
        Data::SetEndData(f.dataID, result);
    }
}

}  // namespace norvane
