/*
 * Keeps a cell's game state, its look and its path-finding node in step. Writes to the walkable
 * flag or the occupant pass through wrappers that notify the node, while walls cut links in the
 * node and are recorded on both tiles. Highlight state and fog visibility together choose the
 * material, and a forced reveal holds off hiding until its counter, driven by the turn event, runs
 * out. Effects stay in a list that the stat getters sum on demand.
 */
#include "battle/board/Tile.h"

#include <algorithm>
#include <string>

#include "battle/board/FogOfWar.h"
#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/TileAStar.h"
#include "battle/board/Utilities.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "units/EffectTracker.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace norvane {

TileWalkable& TileWalkable::operator=(bool value) {
    // The value is stored before the notification, so the node already reads the new one when it
    // reacts.
    value_ = value;
    owner_->OccupancyChanged();
    return *this;
}

TileOccupant& TileOccupant::operator=(const engine::Ref<Unit>& unit) {
    // The base operator is named explicitly; a plain assignment here would call this same operator
    // again without end.
    engine::Ref<Unit>::operator=(unit);
    owner_->OccupancyChanged();
    return *this;
}

TileOccupant& TileOccupant::operator=(Unit* unit) {
    // Wraps the pointer and hands it to the overload above, so the node is notified once.
    return *this = engine::Ref<Unit>(unit);
}

TileOccupant& TileOccupant::operator=(std::nullptr_t) {
    reset();
    return *this;
}

void TileOccupant::reset() {
    engine::Ref<Unit>::reset();
    owner_->OccupancyChanged();
}

// Constructor and destructor are defined here because the unique_ptr to the node needs the
// complete TileAStar type, which the header only declares.
Tile::Tile() = default;
Tile::~Tile() = default;

void Tile::OccupancyChanged() {
    // A tile may exist before its node does; occupancy written in that time is simply not
    // forwarded.
    if (aStar) aStar->TileChanged();
}

// Adds one handler for each reveal still pending, including those requested while the tile was
// disabled. The flag makes a repeated enable do nothing, so handlers are not doubled.
void Tile::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    for (int i = 0; i < forcedVisibleCalls_; ++i)
        GameControl::onIterateTurnE.Add(this, &Tile::IterateForcedVisible);
}

// A disabled or destroyed tile leaves the turn tick; a pending reveal resumes when it is enabled again.
void Tile::OnDisable() {
    if (!subscribed_) return;
    subscribed_ = false;
    for (int i = 0; i < forcedVisibleCalls_; ++i)
        GameControl::onIterateTurnE.Remove(this, &Tile::IterateForcedVisible);
}

// Takes the node out of searches at once; the node object itself lives on until the tile's
// destructor releases it.
void Tile::OnDestroy() {
    if (aStar) aStar->Retire();
}

engine::Vector3 Tile::GetPos() const {
    return transform().position();
}

void Tile::Init() {
    thisT = &transform();
}

TileList Tile::GetNeighbourList(bool walkableOnly) const {
    return aStar ? aStar->GetNeighbourList(walkableOnly) : TileList();
}

engine::Renderer* Tile::TileRenderer() const {
    return GetComponent<engine::Renderer>();
}

// A null material leaves the current one showing.
void Tile::ShowMaterial(const engine::MaterialPtr& mat) {
    if (engine::Renderer* r = TileRenderer(); r && mat) r->SetSharedMaterial(mat);
}

// The new state is recorded even when it cannot be shown. An obstacle tile returns before any
// change of look, since AddObstacle has switched its renderer off, and an unwalkable tile is
// deactivated whatever state was asked for. The highlight states show their material even on a
// tile hidden by fog; only Default takes visibility into account.
void Tile::SetState(_TileState tileState) {
    state = tileState;
    if (HasObstacle()) return;
    if (!walkable) {
        ShowMaterial(GridManager::GetMatUnwalkable());
        object()->SetActive(false);
        return;
    }
    object()->SetActive(true);
    switch (tileState) {
        case _TileState::Default:
            if (visible)
                ShowMaterial(GridManager::GetMatNormal());
            else
                SetVisible(false);
            break;
        case _TileState::Selected:
            ShowMaterial(GridManager::GetMatSelected());
            break;
        case _TileState::Walkable:
            ShowMaterial(GridManager::GetMatWalkable());
            break;
        case _TileState::Hostile:
            ShowMaterial(GridManager::GetMatHostile());
            break;
        case _TileState::Range:
            ShowMaterial(GridManager::GetMatRange());
            break;
    }
}

void Tile::SetVisible(bool flag) {
    // While a forced reveal is counting, requests to hide are dropped, so a fog update cannot end
    // it early.
    if (!flag && forcedVisible.duration > 0) return;
    // Must be set before SetState: its Default case reads this flag and would call back with false
    // if it were still unset.
    visible = flag;
    const int unitLayer = flag ? LayerManager::GetLayerUnit() : LayerManager::GetLayerUnitInvisible();
    if (flag)
        SetState(state);
    else
        ShowMaterial(GridManager::GetMatInvisible());
    // The occupant follows the tile between layer 31 when visible and 29 when hidden. The
    // recursive setter leaves out the root, so the unit's own object is set separately.
    if (Unit* u = unit.get()) {
        u->object()->SetLayer(unitLayer);
        Utilities::SetLayerRecursively(u->transform(), unitLayer);
    }
}

void Tile::SetMaterial(const engine::MaterialPtr& mat) {
    engine::Renderer* r = TileRenderer();
    if (!r) return;
    if (mat) r->SetSharedMaterial(mat);
    r->SetEnabled(true);
}

// Does nothing when fog of war is off. Each call adds one to the pending count and, on an enabled
// tile, one handler to the turn event; on a disabled tile only the count grows and OnEnable adds
// the handler later.
void Tile::ForceVisible(int dur) {
    if (!GameControl::EnableFogOfWar()) return;
    SetVisible(true);
    forcedVisible.Count(static_cast<float>(dur));
    ++forcedVisibleCalls_;
    if (subscribed_) GameControl::onIterateTurnE.Add(this, &Tile::IterateForcedVisible);
}

void Tile::IterateForcedVisible() {
    forcedVisible.Iterate();
    // The counter must reach zero before visibility goes back to the fog check, because SetVisible
    // ignores a hide while time remains.
    if (forcedVisible.duration > 0) return;
    SetVisible(FogOfWar::CheckTileVisibility(this));
    if (forcedVisibleCalls_ <= 0) return;
    // Count and handler go down together, which keeps the number that OnEnable and OnDisable add
    // or remove correct.
    --forcedVisibleCalls_;
    if (subscribed_) GameControl::onIterateTurnE.Remove(this, &Tile::IterateForcedVisible);
}

const TileList& Tile::SetupHostileInRange(Unit* srcUnit) {
    // Cleared first, so with neither a given unit nor an occupant the result is empty instead of
    // left over from an earlier call. The returned reference is to the member, and the next setup
    // or clear changes what the caller sees.
    hostileInRangeList = TileList();
    Unit* u = srcUnit ? srcUnit : unit.get();
    if (u) GridManager::SetupHostileInRangeforTile(u, this);
    return hostileInRangeList;
}

// Average cover score per hostile: a score of 3 against 2 hostiles gives 1.5. The casts prevent
// integer division, and a count of zero yields 0 instead of dividing by it.
float Tile::GetCoverRating() const {
    return hostileCount <= 0 ? 0.0f : static_cast<float>(coverScore) / static_cast<float>(hostileCount);
}

// Input is ignored until the turn controller is clear to proceed, and once the game is over.
// During deployment a press toggles the tile: an occupant is taken back, an empty tile is offered
// for deployment. In the remaining phases the grid decides what the press means.
void Tile::OnTouchMouseDown() {
    if (!TurnControl::ClearToProceed() || GameControl::GetGamePhase() == _GamePhase::Over) return;
    if (GameControl::GetGamePhase() == _GamePhase::UnitDeployment) {
        if (unit)
            FactionManager::UndeployUnit(unit.get());
        else
            FactionManager::DeployUnitOnTile(this);
        return;
    }
    GridManager::OnTile(this);
}

void Tile::OnTouchMouseEnter() {
    GridManager::NewHoveredTile(this);
}

void Tile::OnTouchMouseExit() {
    GridManager::ClearHoveredTile();
}

Tile* Tile::GetNeighbourFromAngle(float angle) const {
    const engine::Vector3 pos = GetPos();
    for (const auto& ref : GetNeighbourList(false)) {
        Tile* n = ref.get();
        if (!n) continue;
        // Height is ignored, so a neighbour straight along +z lies at 90 degrees. One at the same
        // x and z has a NaN angle, which fails the comparison and is skipped.
        if (Utilities::AngleBetween(Utilities::Vector2ToAngle((n->GetPos() - pos).xz()), angle) < 2.0f)
            return n;
    }
    return nullptr;
}

void Tile::AddObstacle(int obsType) {
    // An obstacle of the requested kind is kept and nothing else changes; a different kind is
    // destroyed before the new one is built.
    if (engine::SceneObject* old = obstacleT.get()) {
        const int layer = old->layer();
        if ((obsType == 1 && layer == LayerManager::GetLayerObstacleHalfCover()) ||
            (obsType == 2 && layer == LayerManager::GetLayerObstacleFullCover()))
            return;
        engine::DestroyImmediate(old);
        obstacleT.reset();
    }
    while (!wallList.empty()) {
        const std::size_t before = wallList.size();
        // Copied out first, because RemoveWall erases the record it came from. The lookup also
        // finds neighbours already cut off by the wall, so the record on the far side goes as
        // well.
        const float angle = wallList.front().angle;
        RemoveWall(angle, GetNeighbourFromAngle(angle));
        // A record no angle can match (not a number) still goes, so the loop always ends.
        if (wallList.size() == before) wallList.erase(wallList.begin());
    }
    const engine::TemplateRef tpl = GridManager::GetObstacleT(obsType);
    if (tpl.empty()) {
        engine::Log::Warning("Tile '" + object()->name() + "': no obstacle template for type " +
                             std::to_string(obsType));
        return;
    }
    engine::SceneObject* obs = engine::Instantiate(tpl.path);
    if (!obs) return;
    const float size = GridManager::GetTileSize();
    // Read before the object is scaled by the tile size below; afterwards the size would count
    // twice in the height. On a square board with size 2 and z scale 1, full cover is raised by
    // 1.0 and half cover by 0.5.
    const float zScale = obs->transform().localScale().z;
    float h = 0;
    if (type == _TileType::Hex)
        h = size * zScale * 0.25f;
    else if (obsType == 2)
        h = size * zScale * 0.5f;
    else if (obsType == 1)
        h = size * zScale * 0.25f;
    obs->transform().SetPosition(GetPos() + engine::Vector3(0, h, 0));
    obs->transform().SetLocalScale(obs->transform().localScale() * size);
    obs->transform().SetParent(&transform());
    walkable = false;
    obstacleT = obs;
    if (engine::Renderer* r = TileRenderer()) r->SetEnabled(false);
}

// The order matters: SetState returns early while an obstacle is held and deactivates an
// unwalkable tile, so both must be reset before it runs. Walls that AddObstacle removed are not
// restored.
void Tile::RemoveObstacle() {
    if (engine::SceneObject* obs = obstacleT.get()) engine::DestroyImmediate(obs);
    obstacleT.reset();
    walkable = true;
    SetState(_TileState::Default);
    if (engine::Renderer* r = TileRenderer()) r->SetEnabled(true);
}

namespace {

// Compares across the 0/360 seam: 359.8 and 0.2 are 0.4 degrees apart and count as the same side.
bool SameAngle(float a, float b) {
    return Utilities::AngleBetween(a, b) < Tile::kWallAngleTolerance;
}

}  // namespace

bool Tile::IsWalled(float angle) const {
    return std::any_of(wallList.begin(), wallList.end(),
                       [angle](const Wall& w) { return SameAngle(w.angle, angle); });
}

// Resolves each pending wall to the tile behind it, cuts the link from this side and has the
// neighbour do the same for the opposite angle, 30 becoming 210. A wall with no tile behind it
// stays pending and is tried again on the next call.
void Tile::InitWall() {
    for (std::size_t i = 0; i < wallList.size(); ++i) {
        if (wallList[i].init) continue;
        const float angle = wallList[i].angle;
        Tile* n = GetNeighbourFromAngle(angle);
        if (!n) continue;
        wallList[i].neighbour = n;
        wallList[i].init = true;
        if (aStar) aStar->DisconnectNeighbour(n);
        n->CreateWall(this, angle + 180.0f);
    }
}

// Marks an existing record as resolved and cuts this side's link; without a record at that angle
// nothing changes. Angles of 360 or more are fine, since matching folds them: 390 finds a wall at
// 30.
void Tile::CreateWall(Tile* neighbour, float angle) {
    for (Wall& w : wallList) {
        if (!SameAngle(w.angle, angle)) continue;
        w.neighbour = neighbour;
        w.init = true;
        if (aStar) aStar->DisconnectNeighbour(neighbour);
        return;
    }
}

void Tile::RemoveWall(float angle, Tile* neighbour) {
    auto own = std::find_if(wallList.begin(), wallList.end(),
                            [angle](const Wall& w) { return SameAngle(w.angle, angle); });
    if (own != wallList.end()) {
        if (engine::SceneObject* obj = own->wallObjT.get()) engine::DestroyImmediate(obj);
        wallList.erase(own);
    }
    // A wall at the board's edge has no tile behind it, so only the own record is removed.
    if (!neighbour) return;
    const float opposite = angle + 180.0f;
    auto& theirs = neighbour->wallList;
    auto it = std::find_if(theirs.begin(), theirs.end(),
                           [opposite](const Wall& w) { return SameAngle(w.angle, opposite); });
    if (it != theirs.end()) theirs.erase(it);
}

// The name is displayed for every effect, but one with a duration of zero or less is not stored.
// Counting starts on the stored copy, leaving the caller's effect untouched.
void Tile::ApplyEffect(const Effect& eff) {
    TextOverlay(GetPos(), eff.name, engine::Color::white);
    if (eff.duration <= 0) return;
    effectList.push_back(eff);
    effectList.back().StartDurationCount();
    EffectTracker::AddTileWithEffect(this);
}

// Displays the first effect's duration as it was before this step. All effects are counted down
// first and the expired ones erased afterwards in one pass, so nothing is removed during the loop.
// An empty list takes the tile off the tracker.
void Tile::ProcessEffectList() {
    if (!effectList.empty())
        TextOverlay(GetPos(), std::to_string(effectList.front().duration), engine::Color::white);
    for (Effect& e : effectList) e.IterateDuration();
    effectList.erase(std::remove_if(effectList.begin(), effectList.end(),
                                    [](const Effect& e) { return e.EffectExpired(); }),
                     effectList.end());
    if (effectList.empty()) EffectTracker::RemoveTileWithEffect(this);
}

// The member pointer picks which stat to add up, and T keeps integer stats in integer arithmetic.
// No effects give 0; values of 0.25 and -0.125 give 0.125.
template <class T, class F>
T Tile::SumEffects(F field) const {
    T sum = 0;
    for (const Effect& e : effectList) sum += e.unitStat.*field;
    return sum;
}

// This and the getters below recompute on each call, so an effect counts from the moment
// ApplyEffect stores it until ProcessEffectList erases it.
int Tile::GetAttackRange() const {
    return SumEffects<int>(&UnitStat::attackRange);
}
float Tile::GetDamage() const {
    return SumEffects<float>(&UnitStat::damage);
}
float Tile::GetHitChance() const {
    return SumEffects<float>(&UnitStat::hitChance);
}
float Tile::GetDodgeChance() const {
    return SumEffects<float>(&UnitStat::dodgeChance);
}
float Tile::GetCritChance() const {
    return SumEffects<float>(&UnitStat::critChance);
}
float Tile::GetCritAvoidance() const {
    return SumEffects<float>(&UnitStat::critAvoidance);
}
float Tile::GetCritMultiplier() const {
    return SumEffects<float>(&UnitStat::critMultiplier);
}
float Tile::GetStunChance() const {
    return SumEffects<float>(&UnitStat::stunChance);
}
float Tile::GetStunAvoidance() const {
    return SumEffects<float>(&UnitStat::stunAvoidance);
}
int Tile::GetStunDuration() const {
    return SumEffects<int>(&UnitStat::stunDuration);
}
float Tile::GetSilentChance() const {
    return SumEffects<float>(&UnitStat::silentChance);
}
float Tile::GetSilentAvoidance() const {
    return SumEffects<float>(&UnitStat::silentAvoidance);
}
int Tile::GetSilentDuration() const {
    return SumEffects<int>(&UnitStat::silentDuration);
}
float Tile::GetHPPerTurn() const {
    return SumEffects<float>(&UnitStat::HPPerTurn);
}
float Tile::GetAPPerTurn() const {
    return SumEffects<float>(&UnitStat::APPerTurn);
}
int Tile::GetSight() const {
    return SumEffects<int>(&UnitStat::sight);
}

}  // namespace norvane
