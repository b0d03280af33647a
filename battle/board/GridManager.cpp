/*
 * Runs the player's side of the board: it builds or adopts the tiles, turns touches into actions
 * and draws the highlights. HandleTouch finds the tile under a finger, NewHoveredTile previews it,
 * and OnTileCursorDown passes it to the tile or, in target mode, to the ability's callback. Select
 * fills walkableTileList and attackableTileList, and OnTile orders moves and attacks only on tiles
 * in them, so they have to match the current selection. Static methods that need a manager reach
 * it through the shared instance and return early or give a default without one.
 */
#include "battle/board/GridManager.h"

#include <algorithm>
#include <cmath>

#include "battle/ai/AIManager.h"
#include "battle/board/AStar.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/GridGenerator.h"
#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "battle/board/UIUtilities.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/LayerMask.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/Touch.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "units/AbilityManagerFaction.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Where hidden markers wait for reuse.
const engine::Vector3 kParked(0, 99999, 0);
// A touch that moved farther than this from where it began (squared pixels) is a drag.
constexpr float kDragSqrPixels = 200;
// A starting size only: ShowHostileIndicator adds markers when a list is longer.
constexpr int kHostileMarkerPool = 10;
constexpr int kCoverOverlayPool = 5;

// The null test matters because a list may hold emptied references, and a null tile would
// otherwise match one of them.
bool Holds(const TileList& list, const Tile* tile) {
    return tile && std::find(list.begin(), list.end(), tile) != list.end();
}

// Outside the tutorial every tile; inside it, the director's allowed tiles when it names any.
bool TutorialAllows(const Tile* tile) {
    if (engine::SceneManager::ActiveSceneName() != "Tutorial") return true;
    Tutorial_script* tuto = GridManager::OnGridObject<Tutorial_script>();
    if (!tuto) return true;
    const TileList& allowed = tuto->GetTilesAutorisees();
    return allowed.empty() || Holds(allowed, tile);
}

// An unset template gives null, so callers must be ready for a board without that marker.
engine::SceneObject* MakeMarker(const engine::TemplateRef& tpl, engine::Transform* parent) {
    if (tpl.empty()) return nullptr;
    return engine::Instantiate(tpl.path, parent, kParked);
}

}  // namespace

void GridManager::Awake() {
    if (!instance) instance = this;
}

// Each subscription here has its counterpart in OnDisable. The two lists must stay in step, or a
// disabled manager would go on receiving events.
void GridManager::OnEnable() {
    Unit::onUnitDestroyedE.Add(this, &GridManager::OnUnitDestroyed);
    Campagne1_Bataille_7_script::onUnitSuppE.Add(this, &GridManager::onUnitSupp);
    AIManager::onUnitSuppE.Add(this, &GridManager::onUnitSupp);
    Unit::onUnitSuppE.Add(this, &GridManager::onUnitSupp);
}

void GridManager::OnDisable() {
    Unit::onUnitDestroyedE.Remove(this, &GridManager::OnUnitDestroyed);
    Campagne1_Bataille_7_script::onUnitSuppE.Remove(this, &GridManager::onUnitSupp);
    AIManager::onUnitSuppE.Remove(this, &GridManager::onUnitSupp);
    Unit::onUnitSuppE.Remove(this, &GridManager::onUnitSupp);
}

void GridManager::Start() {
    CreateMarkers();
    HideIndicator();
    ClearAllTile();
}

void GridManager::CreateMarkers() {
    const bool hex = tileType == _TileType::Hex;
    // Kept after set-up because ShowHostileIndicator needs the same template to enlarge the pool.
    hostileTemplate_ = hex ? hexHostile : sqHostile;
    indicatorCursor = MakeMarker(hex ? hexCursor : sqCursor, &transform());
    indicatorSelected = MakeMarker(hex ? hexSelected : sqSelected, &transform());
    indicatorHostileList.clear();
    for (int i = 0; i < kHostileMarkerPool; ++i)
        if (engine::SceneObject* m = MakeMarker(hostileTemplate_, &transform())) indicatorHostileList.emplace_back(m);

    // The overlays exist only with cover on. Without it both lists stay as they are, and
    // HideCoverOverlay simply finds nothing to switch off in empty ones.
    if (!GameControl::EnableCover()) return;
    const float scale = (hex ? 0.5f : 0.8f) * tileSize;
    auto fill = [&](const engine::TemplateRef& tpl, std::vector<engine::Ref<engine::SceneObject>>& list) {
        list.clear();
        for (int i = 0; i < kCoverOverlayPool; ++i) {
            engine::SceneObject* o = MakeMarker(tpl, &transform());
            if (!o) return;
            o->transform().SetLocalScale(o->transform().localScale() * scale);
            o->SetActive(false);
            list.emplace_back(o);
        }
    };
    fill(coverHOverlay, coverHOverlayList);
    fill(coverFOverlay, coverFOverlayList);
}

void GridManager::SetInstance() {
    if (!instance) instance = engine::FindObjectOfType<GridManager>();
}

// Gets the board ready in a fixed order: the tile list is filled first, by generation or from the
// scene, and only then does Grid::Init link the tiles.
void GridManager::Init() {
    if (!instance) instance = this;
    if (generateGridOnStart) GenerateGrid();
    // A board carried by the scene lists its tiles as the children of its board object, in index order.
    if (grid.tileList.empty() && grid.gridObj)
        for (engine::Transform* child : grid.gridObj->transform().children())
            if (Tile* t = child->object().GetComponent<Tile>()) grid.tileList.emplace_back(t);
    // Neighbour offsets and _GetTileOnPos both calculate with list positions, so a board from the
    // scene must have its tiles in the generator's order.
    grid.Init();
}

void GridManager::GenerateGrid() {
    engine::Log::Info("generate grid");
    FactionManager* factions = FactionManager::GetInstance();
    // The faction manager may not have set its own instance yet when a board is generated, so the
    // scene is searched as well.
    if (!factions) factions = engine::FindObjectOfType<FactionManager>();
    // Units are cleared and the spawn positions recorded while the old tiles still exist;
    // ClearGrid destroys them just below.
    if (factions) {
        factions->ClearUnit();
        factions->RecordSpawnTilePos();
    }
    grid.ClearGrid();
    if (tileType == _TileType::Hex)
        grid = GridGenerator::GenerateHexGrid(width, length, tileSize, gridToTileRatio, unwalkableRate,
                                              gridColliderType);
    else
        grid = GridGenerator::GenerateSquareGrid(width, length, tileSize, gridToTileRatio, unwalkableRate,
                                                 gridColliderType);
    if (grid.gridObj) grid.gridObj->transform().SetParent(transform().parent());
    // The starting tiles are looked up again on the new board, and only after that may units be
    // generated on them.
    if (factions) {
        factions->SetStartingTileListBaseOnPos(tileSize);
        if (factions->generateUnitOnStart) factions->GenerateUnit();
    }
}

// Calculates the list index from the point instead of searching, then checks the tile found there
// against the real distance. It relies on the board being centred on the origin and on the
// generator's column order.
Tile* GridManager::_GetTileOnPos(const engine::Vector3& point) const {
    const float step = tileSize * gridToTileRatio;
    int index = 0;
    float tolerance = 0;
    // With an odd number of columns the middle one straddles zero, hence the half step. For width
    // 5 and step 1, x = 0.3 gives floor(0.8) = 0 and column 2, centred at 0; for width 4 it gives
    // column 2 as well, centred at 0.5.
    if (tileType == _TileType::Square) {
        const int column =
            width / 2 + static_cast<int>(std::floor((point.x + (width % 2 == 1 ? step / 2 : 0)) / step));
        const int row =
            length / 2 + static_cast<int>(std::floor((point.z + (length % 2 == 1 ? step / 2 : 0)) / step));
        index = length * column + row;
        tolerance = 0.65f * tileSize;
    } else if (tileType == _TileType::Hex) {
        const float xStep = GridGenerator::spaceXHex * step;
        const float zStep = GridGenerator::spaceZHex * step;
        const int c =
            width / 2 + static_cast<int>(std::floor((point.x + (width % 2 == 1 ? xStep / 2 : 0)) / xStep));
        const bool oddColumn = c % 2 == 1;
        // Shifts the row borders for the half-row offset between odd and even columns. In odd
        // columns it also lowers g by one, which makes up for the index formula below taking away
        // only c / 2 for the shorter even columns.
        const float e = length % 2 == 1 ? (oddColumn ? zStep / 2 : 0) : (oddColumn ? zStep : zStep / 2);
        const int g = static_cast<int>(std::floor((point.z - e) / zStep));
        // For width 3, length 5 and the origin, c is 1, e is half a row and g is -1, so the index
        // is 5 - 0 + 2 - 1 = 6. Column 0 holds tiles 0 to 3, which makes 6 the third of the five
        // tiles in column 1, the middle of the board.
        index = length * c - c / 2 + length / 2 + g;
        tolerance = 0.86603f * tileSize * 0.5f;
    } else {
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(grid.tileList.size())) return nullptr;
    Tile* t = grid.tileList[static_cast<std::size_t>(index)].get();
    // An index inside the list is not enough: a row past the end of a column lands on a tile of
    // the next one. On a square board of length 5, column 2 and row 5 give 15, the first tile of
    // column 3, which is far from the point and so rejected.
    if (!t || engine::Vector3::Distance(t->GetPos(), point) > tolerance) return nullptr;
    return t;
}

// Found by name, so the object in the scene must keep exactly this one.
engine::SceneObject* GridManager::GridObject() {
    return engine::SceneObject::Find("Vyrn_HexGrid");
}

// Without an instance the getters fall back to hex tiles of size 1 and ratio 1, so geometry worked
// out from them uses a step of 1.
_TileType GridManager::GetTileType() {
    return instance ? instance->tileType : _TileType::Hex;
}
float GridManager::GetTileSize() {
    return instance ? instance->tileSize : 1.0f;
}
float GridManager::GetGridToTileSizeRatio() {
    return instance ? instance->gridToTileRatio : 1.0f;
}
bool GridManager::EnableDiagonalNeighbour() {
    return instance ? instance->enableDiagonalNeighbour : false;
}

// Type 1 picks the H template and any other value the F one, here and for walls.
engine::TemplateRef GridManager::GetObstacleT(int type) {
    if (!instance) return {};
    if (instance->tileType == _TileType::Hex)
        return type == 1 ? instance->obstacleHexH : instance->obstacleHexF;
    if (instance->tileType == _TileType::Square)
        return type == 1 ? instance->obstacleSqH : instance->obstacleSqF;
    return {};
}

engine::TemplateRef GridManager::GetWallObstacleT(int type) {
    if (!instance) return {};
    return type == 1 ? instance->obstacleWallH : instance->obstacleWallF;
}

namespace {

// Takes pointers to the two members, so the choice between hex and square is made in one place for
// all the material getters. Null without an instance.
engine::MaterialPtr PickMat(engine::MaterialPtr GridManager::*hex, engine::MaterialPtr GridManager::*sq) {
    const GridManager* gm = GridManager::GetInstance();
    if (!gm) return nullptr;
    return gm->tileType == _TileType::Hex ? gm->*hex : gm->*sq;
}

}  // namespace

engine::MaterialPtr GridManager::GetMatNormal() {
    return PickMat(&GridManager::hexMatNormal, &GridManager::sqMatNormal);
}
engine::MaterialPtr GridManager::GetMatSelected() {
    return PickMat(&GridManager::hexMatSelected, &GridManager::sqMatSelected);
}
engine::MaterialPtr GridManager::GetMatWalkable() {
    return PickMat(&GridManager::hexMatWalkable, &GridManager::sqMatWalkable);
}
engine::MaterialPtr GridManager::GetMatUnwalkable() {
    return PickMat(&GridManager::hexMatUnwalkable, &GridManager::sqMatUnwalkable);
}
engine::MaterialPtr GridManager::GetMatHostile() {
    return PickMat(&GridManager::hexMatHostile, &GridManager::sqMatHostile);
}
engine::MaterialPtr GridManager::GetMatRange() {
    return PickMat(&GridManager::hexMatRange, &GridManager::sqMatRange);
}
engine::MaterialPtr GridManager::GetMatAbilityAll() {
    return PickMat(&GridManager::hexMatABAll, &GridManager::sqMatABAll);
}
engine::MaterialPtr GridManager::GetMatAbilityHostile() {
    return PickMat(&GridManager::hexMatABHostile, &GridManager::sqMatABHostile);
}
engine::MaterialPtr GridManager::GetMatAbilityFriendly() {
    return PickMat(&GridManager::hexMatABFriendly, &GridManager::sqMatABFriendly);
}
engine::MaterialPtr GridManager::GetMatInvisible() {
    return PickMat(&GridManager::hexMatInvisible, &GridManager::sqMatInvisible);
}

// With walkable set the answer comes from the path search; otherwise it is the plain step count,
// which ignores walls and units.
int GridManager::GetDistance(Tile* tile1, Tile* tile2, bool walkable) {
    return walkable ? AStar::GetDistance(tile1, tile2) : Grid::GetDistance(tile1, tile2);
}

TileList GridManager::GetTilesWithinDistance(Tile* tile, int dist, bool walkableOnly, bool setDistance) {
    return Grid::GetTilesWithinDistance(tile, dist, walkableOnly, setDistance);
}

Tile* GridManager::GetTileOnPos(const engine::Vector3& pos) {
    return instance ? instance->_GetTileOnPos(pos) : nullptr;
}

TileList GridManager::GetDeployableTileList(int factionID) {
    TileList list;
    if (!instance) return list;
    for (const auto& t : instance->grid.tileList)
        if (t && t->deployAreaID == factionID) list.push_back(t);
    return list;
}

void GridManager::DeployingFaction(int factionID) {
    GridManager* gm = instance.get();
    if (!gm) return;
    // The list is remembered so that FactionDeploymentComplete can undo exactly these highlights,
    // and the count below refers to it.
    gm->currentDeployableTileList = GetDeployableTileList(factionID);
    for (const auto& t : gm->currentDeployableTileList)
        if (t) t->SetState(_TileState::Range);
}

void GridManager::FactionDeploymentComplete() {
    if (!instance) return;
    for (const auto& t : instance->currentDeployableTileList)
        if (t) t->SetState(_TileState::Default);
}

int GridManager::GetDeployableTileListCount() {
    if (!instance) return 0;
    const TileList& list = instance->currentDeployableTileList;
    // Counts only tiles still free, so the number falls as units are placed. It reads the list of
    // the last DeployingFaction call and is not tied to a faction passed in.
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& t) { return t && !t->unit; }));
}

// --- touch input -----------------------------------------------------------------------------------------

void GridManager::Update() {
    HandleTouch();
}

// Acts when a single finger is lifted without having dragged. Until then it only tracks the
// gesture through pick, which is set on Began and dropped by a drag or a second finger.
void GridManager::HandleTouch() {
    // A second finger turns the gesture into something else: none of its fingers taps.
    if (engine::Input::touchCount() > 1) pick = false;
    if (engine::Input::touchCount() != 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    cursorPosition = engine::Vector3(touch.position.x, touch.position.y, 0);
    // Worked out before Began stores its new starting point, so it is meaningful only in the later
    // phases; the drag test reads it only on Moved. A shift of 10 by 10 pixels gives exactly 200
    // and is still a tap, while 15 pixels in one direction give 225 and are a drag.
    pickTmpVector = pickFirstPosition - cursorPosition;
    if (touch.phase == engine::TouchPhase::Began) {
        pick = true;
        pickFirstPosition = cursorPosition;
    } else if (touch.phase == engine::TouchPhase::Moved && pickTmpVector.sqrMagnitude() > kDragSqrPixels) {
        pick = false;
    }
    if (touch.phase != engine::TouchPhase::Ended || !pick) return;
    pick = false;

    if (UIUtilities::IsPointerOverUIObject()) {
        if (hoveredTile) {
            engine::Log::Info("hoveredTile != null");
            ClearHoveredTile();
        }
        return;
    }
    cursorPosition = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(1) && targetMode) _ClearTargetMode(true);
    // The lookup below starts from the single board collider, so a board with a collider per tile
    // goes no further.
    if (gridColliderType == _GridColliderType::Individual) return;
    if (UIUtilities::IsCursorOnUI(-1)) {
        if (hoveredTile) ClearHoveredTile();
        return;
    }

    Tile* tile = nullptr;
    // Without a main camera, or when the ray misses, tile stays null and the touch is handled like
    // one beside the board.
    if (engine::Camera* cam = engine::Camera::main()) {
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(cam->ScreenPointToRay(cursorPosition), hit, engine::Mathf::Infinity,
                                     engine::LayerMask::GetMask({LayerManager::GetLayerTile()})))
            tile = _GetTileOnPos(hit.point);
    }
    // An unwalkable tile counts as a miss and takes the old preview down, so it can be neither
    // previewed nor acted on from here.
    if (!tile || !tile->walkable) {
        if (hoveredTile) ClearHoveredTile();
        return;
    }
    if (tile != hoveredTile.get()) NewHoveredTile(tile);
    hoveredTile = tile;

    // During deployment one tap is enough. In play an empty tile takes two: the first previews and
    // remembers it, the second on the same tile acts.
    if (GameControl::GetGamePhase() == _GamePhase::UnitDeployment) {
        OnTileTouchDown();
    } else {
        if (!FactionManager::IsPlayerTurn()) return;
        // A tile with a unit acts on the first tap, as does a second tap on the remembered tile.
        if (currentSelectTile.get() == tile || tile->unit) {
            // Target mode skips the preview tap for empty tiles and ends after the tap, whatever
            // the chosen tile led to.
            OnTileTouchDown();
        } else if (targetMode) {
            OnTileTouchDown();
            _ClearTargetMode(true);
        } else {
            currentSelectTile = tile;
        }
    }

    // OnTileTouchDown has emptied hoveredTile if it ran, so a tap that has already acted is not
    // passed on a second time here.
    if (engine::Input::GetMouseButtonDown(0) && hoveredTile) OnTileCursorDown(hoveredTile.get());
    if (engine::Input::GetMouseButtonDown(1) && !targetMode && hoveredTile) hoveredTile->OnTouchMouseDownAlt();
}

// Forgets the remembered tile once the action is done, so the next tap on an empty tile is a
// preview again.
void GridManager::OnTileTouchDown() {
    if (Tile* t = hoveredTile.get()) OnTileCursorDown(t);
    currentSelectTile.reset();
    ClearHoveredTile();
}

// The single fork between the two meanings of a press: target for an ability while target mode is
// on, ordinary action on the tile otherwise.
void GridManager::OnTileCursorDown(Tile* tile) {
    if (!tile) return;
    GridManager* gm = instance.get();
    if (gm && gm->targetMode)
        gm->targetModeTargetSelected(tile);
    else
        tile->OnTouchMouseDown();
}

void GridManager::OnTileAlt(Tile* tile) {
    if (tile && FactionManager::IsPlayerTurn()) engine::Log::Info("Click droit sur la tile " + tile->object()->name());
}

// --- the action on a tile --------------------------------------------------------------------------------

void GridManager::OnTile(Tile* tile) {
    // What happens depends on the occupant: a unit of the selected faction is selected, another
    // unit is attacked, and an empty tile is moved to. The last two need the tile to be in the
    // list that Select prepared, so no range is worked out again here.
    GridManager* gm = instance.get();
    if (!gm || !tile || !FactionManager::IsPlayerTurn()) return;

    if (!TutorialAllows(tile)) return;

    Unit* selected = GameControl::selectedUnit.get();
    Unit* occupant = tile->unit.get();
    if (occupant && occupant->factionID == FactionManager::GetSelectedFactionID()) {
        // Changing the selection takes all three: free move order, a turn mode other than one unit
        // per turn, and selection allowed by the game. Otherwise the press has no effect and the
        // preview stays.
        if (TurnControl::GetMoveOrder() != _MoveOrder::Free || TurnControl::GetTurnMode() == _TurnMode::UnitPerTurn ||
            !GameControl::AllowUnitSelect())
            return;
        if (selected && selected->tile.get() == tile) return;
        occupant->PlaySelectSound();
        GameControl::SelectUnit(occupant);
        ClearHoveredTile();
        return;
    }
    if (occupant) {
        // Outside the attackable list nothing is ordered, but the preview is still cleared.
        if (selected && Holds(gm->attackableTileList, tile)) selected->Attack(occupant);
        ClearHoveredTile();
        return;
    }
    if (selected && Holds(gm->walkableTileList, tile)) {
        if (onExitWalkableTileE.HasSubscribers()) onExitWalkableTileE.Raise();
        // The preview is taken down before Move, while hoveredTile and the walkable list still
        // describe what is on display.
        gm->ClearWalkableHostileList();
        selected->Move(tile);
    }
    ClearHoveredTile();
}

// --- preview ---------------------------------------------------------------------------------------------

void GridManager::NewHoveredTile(Tile* tile) {
    GridManager* gm = instance.get();
    if (!gm || !tile) return;
    if (OnHoverTileE.HasSubscribers()) OnHoverTileE.Raise(tile);
    // Has to run before the new tile is stored, because it empties hoveredTile and repaints what
    // belonged to the old one.
    ClearHoveredTile();

    const bool clear = TurnControl::ClearToProceed();
    if (FactionManager::IsPlayerTurn() && clear)
        ShowIndicator(tile->GetPos());
    else
        HideIndicator();
    gm->hoveredTile = tile;
    // Target mode has a preview of its own; the attack and move previews below would paint over
    // it.
    if (gm->targetMode) {
        gm->SetTargetModeHoveredTile(tile);
        return;
    }

    const bool walkable = Holds(gm->walkableTileList, tile);
    Unit* selected = GameControl::selectedUnit.get();
    // Shows whom the unit could attack after moving here. The list was worked out for each
    // walkable tile at selection time, so hovering only has to display it.
    if (walkable && selected && selected->CanAttack()) gm->SetWalkableHostileList(tile);
    // A closed gate keeps the attack tooltip as it is.
    if (clear) {
        if (Holds(gm->attackableTileList, tile)) {
            if (onHoverAttackableTileE.HasSubscribers()) onHoverAttackableTileE.Raise(tile);
        } else if (onExitAttackableTileE.HasSubscribers()) {
            onExitAttackableTileE.Raise();
        }
    }
    // Leaving is also announced when no walkable tile was hovered before, so subscribers must
    // accept repeated exit events.
    if (walkable) {
        if (onHoverWalkableTileE.HasSubscribers()) onHoverWalkableTileE.Raise(tile);
    } else if (onExitWalkableTileE.HasSubscribers()) {
        onExitWalkableTileE.Raise();
    }
}

void GridManager::ClearHoveredTile() {
    GridManager* gm = instance.get();
    if (!gm) return;
    if (OnExitTileE.HasSubscribers()) OnExitTileE.Raise();
    // Needs hoveredTile to know which hostiles were previewed, so it comes before the reset
    // further down.
    if (gm->hoveredTile) gm->ClearWalkableHostileList();
    // A move preview repaints these tiles and takes over the markers. Both are put back here to
    // show the targets from where the unit stands now.
    if (!gm->attackableTileList.empty()) {
        gm->ShowHostileIndicator(gm->attackableTileList, nullptr);
        for (const auto& t : gm->attackableTileList)
            if (t) t->SetMaterial(GetMatHostile());
    }
    gm->hoveredTile.reset();
    HideCoverOverlay();
    // In target mode the attack tooltip is left alone; _ClearTargetMode raises this event when the
    // mode ends.
    if (!gm->targetMode && onExitAttackableTileE.HasSubscribers()) onExitAttackableTileE.Raise();
    if (onExitWalkableTileE.HasSubscribers()) onExitWalkableTileE.Raise();
    if (gm->targetMode) gm->ClearTargetModeHoveredTile();
}

void GridManager::SetWalkableHostileList(Tile* tile) {
    if (!HostileIndicatorCache) ClearHostileIndicator();
    // Targets from the present position lose their colour first, so that only those reachable from
    // the hovered tile stand out.
    for (const auto& t : attackableTileList)
        if (t) t->SetMaterial(GetMatNormal());
    TileList& list = tile->hostileInRangeList;
    // Hostiles that are not visible are removed from the tile's own list, not just skipped, so
    // they stay out until the list is rebuilt. The index moves on only when an entry is kept,
    // because erasing pulls the next one into its place.
    for (std::size_t i = 0; i < list.size();) {
        Tile* t = list[i].get();
        if (t && t->IsVisible()) {
            t->SetMaterial(GetMatHostile());
            ++i;
        } else {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!list.empty()) ShowHostileIndicator(list, tile);
}

void GridManager::ClearWalkableHostileList() {
    Tile* hovered = hoveredTile.get();
    if (!hovered) return;
    if (!HostileIndicatorCache) ClearHostileIndicator();
    for (const auto& ref : hovered->hostileInRangeList) {
        Tile* t = ref.get();
        if (!t || !t->IsVisible()) continue;
        // Only materials are restored here, the tile states having stayed as they were. A free
        // tile in the walkable list gets that colour back, and an occupied one the normal
        // material.
        t->SetMaterial(!t->unit && Holds(walkableTileList, t) ? GetMatWalkable() : GetMatNormal());
    }
}

// Lays one marker on each tile of the list and shows the badge of each unit there. srcTile is the
// tile an attack is previewed from, or null for an attack from the unit's present place.
void GridManager::ShowHostileIndicator(const TileList& list, Tile* srcTile) {
    // The pool grows to the longest list so far and does not shrink; it stops growing if a marker
    // cannot be made, and the tiles left over then go without.
    while (indicatorHostileList.size() < list.size()) {
        engine::SceneObject* m = MakeMarker(hostileTemplate_, &transform());
        if (!m) break;
        indicatorHostileList.emplace_back(m);
    }
    for (std::size_t i = 0; i < indicatorHostileList.size(); ++i) {
        engine::SceneObject* m = indicatorHostileList[i].get();
        if (!m) continue;
        // Markers beyond the list would otherwise stay on tiles no longer in it.
        const Tile* t = i < list.size() ? list[i].get() : nullptr;
        // Raised by 0.1, which puts it above the cursor marker at 0.05 when both are on one tile.
        m->transform().SetPosition(t ? t->GetPos() + engine::Vector3(0, 0.1f, 0) : kParked);
    }
    for (const auto& t : list) {
        if (!t || !t->unit) continue;
        t->unit->AfficheDG(srcTile);
        // False means that badges are on display and have to be cleared. It changes only when a
        // badge was really shown, so a list of empty tiles leaves it alone.
        HostileIndicatorCache = false;
    }
}

void GridManager::ClearHostileIndicator() {
    for (const auto& m : indicatorHostileList)
        if (m) m->transform().SetPosition(kParked);
    // Every badge, whoever's turn it is: the player's side can be the one previewed against.
    for (const auto& u : FactionManager::GetAllUnit())
        if (u) u->EffaceDG();
    HostileIndicatorCache = true;
}

void GridManager::ShowIndicator(const engine::Vector3& pos) {
    if (instance && instance->indicatorCursor)
        instance->indicatorCursor->transform().SetPosition(pos + engine::Vector3(0, 0.05f, 0));
}

void GridManager::HideIndicator() {
    if (instance && instance->indicatorCursor) instance->indicatorCursor->transform().SetPosition(kParked);
}

void GridManager::HideCoverOverlay() {
    if (!instance) return;
    for (auto* list : {&instance->coverHOverlayList, &instance->coverFOverlayList})
        for (const auto& o : *list)
            if (o) o->SetActive(false);
}

// --- highlights of the selection -------------------------------------------------------------------------

void GridManager::Select(Unit* unit) {
    // Draws the highlights for a unit and can be called with null, which _ClearTargetMode relies
    // on when nothing is selected. Old highlights are cleared only by the set-up calls below, so a
    // unit that can neither move nor attack leaves earlier lists untouched.
    GridManager* gm = instance.get();
    if (!gm || !unit) return;
    Tile* tile = unit->tile.get();
    if (!tile) return;
    tile->SetState(_TileState::Selected);
    if (unit->CanMove()) gm->SetupWalkableTileList(unit);
    if (unit->CanAttack()) gm->SetupAttackableTileList(unit);
    if (engine::SceneObject* marker = gm->indicatorSelected.get()) {
        marker->SetActive(false);
        marker->transform().SetPosition(tile->GetPos());
        marker->SetActive(true);
    }
}

void GridManager::SetupWalkableTileList(Unit* unit) {
    ClearWalkableTileList();
    // Occupied tiles come back from the search as well and are dropped below. Asking for distances
    // writes each tile's step count, which ClearWalkableTileList sets back to 0.
    for (const auto& ref : GetTilesWithinDistance(unit->tile.get(), unit->GetEffectiveMoveRange(), true, true)) {
        Tile* t = ref.get();
        if (!t || t->unit) continue;
        walkableTileList.push_back(ref);
        t->SetState(_TileState::Walkable);
    }
    // Done for the whole list at once, so that hovering a tile later needs no new line-of-sight
    // rays.
    SetupHostileInRangeforTile(unit, walkableTileList);
}

void GridManager::SetupAttackableTileList(Unit* unit) {
    ClearAttackableTileList();
    attackableTileList = unit->tile->SetupHostileInRange(nullptr);
    for (const auto& t : attackableTileList)
        if (t) t->SetState(_TileState::Hostile);
    if (!attackableTileList.empty()) ShowHostileIndicator(attackableTileList, nullptr);
}

// Undoes per tile what set-up left there: state, hostile list and distance. It has to run before
// the list is replaced, since no other record of those tiles is kept.
void GridManager::ClearWalkableTileList() {
    for (const auto& ref : walkableTileList) {
        Tile* t = ref.get();
        if (!t) continue;
        t->SetState(_TileState::Default);
        t->ClearHostileInRange();
        t->distance = 0;
    }
    walkableTileList = TileList();
}

void GridManager::ClearAttackableTileList() {
    for (const auto& t : attackableTileList)
        if (t) t->SetState(_TileState::Default);
    attackableTileList = TileList();
}

// Takes down what a selection puts on the board but keeps the selected unit itself, so a later
// Select can draw it all again.
void GridManager::ClearAllTile() {
    GridManager* gm = instance.get();
    if (!gm) return;
    if (Unit* u = GameControl::selectedUnit.get())
        if (Tile* t = u->tile.get()) t->SetState(_TileState::Default);
    gm->ClearWalkableTileList();
    gm->ClearAttackableTileList();
    if (engine::SceneObject* marker = gm->indicatorSelected.get())
        marker->transform().SetPosition(engine::Vector3(99999, 99999, 99999));
    // Skipped when no badge is on display, which saves a pass over all units.
    if (!gm->HostileIndicatorCache) gm->ClearHostileIndicator();
    gm->ClearWalkableHostileList();
}

void GridManager::SetupHostileInRangeforTile(Unit* unit, Tile* tile) {
    if (tile) SetupHostileInRangeforTile(unit, TileList{engine::Ref<Tile>(tile)});
}

// Stores on each given tile the hostiles the unit could attack from there. Without fog, range and
// a clear centre line decide. With fog the hostile must also be seen, by the unit from that tile
// or by another unit of its faction from where it stands.
void GridManager::SetupHostileInRangeforTile(Unit* unit, const TileList& tileList) {
    if (!unit) return;
    const bool fog = GameControl::EnableFogOfWar();
    const bool throughObstacle = GameControl::AttackThroughObstacle();
    // Gathered once, since the loop below runs through them for each tile.
    std::vector<Unit*> hostiles;
    for (const auto& h : FactionManager::GetAllUnit())
        if (h && h->factionID != unit->factionID && !h->IsDestroyed() && h->tile) hostiles.push_back(h.get());
    std::vector<Unit*> spotters;
    // The unit itself is left out: its own sight is tested from the tile in question, and its
    // present place must not count for an attack made from elsewhere.
    if (fog)
        for (const auto& s : FactionManager::GetAllUnitsOfFaction(unit->factionID))
            if (s && s.get() != unit && s->tile) spotters.push_back(s.get());
    const int range = unit->GetAttackRange();
    const int sight = unit->GetSight();

    for (const auto& ref : tileList) {
        Tile* from = ref.get();
        if (!from) continue;
        TileList inRange;
        for (Unit* h : hostiles) {
            Tile* at = h->tile.get();
            const int d = Grid::GetDistance(from, at);
            if (d > range) continue;
            if (!fog) {
                // The zero peek factor means the centre ray alone, stricter than the fog branch,
                // which uses the battle's factor and so allows peeking round a corner.
                if (throughObstacle || FogOfWar::InLOS(from, at, 0, false)) inRange.emplace_back(at);
                continue;
            }
            if (FogOfWar::InLOS(from, at, false) && d <= sight) {
                inRange.emplace_back(at);
                continue;
            }
            // Attack range may exceed sight. With range 6 and sight 4, a hostile 5 steps off can
            // be attacked only if another unit sees it, and not at all if this unit needs a direct
            // line.
            if (unit->requireDirectLOSToAttack) continue;
            const bool spotted = std::any_of(spotters.begin(), spotters.end(), [at](Unit* s) {
                return Grid::GetDistance(s->tile.get(), at) <= s->GetSight() && FogOfWar::InLOS(s->tile.get(), at, false);
            });
            if (spotted) inRange.emplace_back(at);
        }
        // Written even when empty, so that results of an earlier set-up do not stay on the tile.
        from->SetHostileInRange(std::move(inRange));
    }
}

// --- ability target mode ---------------------------------------------------------------------------------

void GridManager::AbilityTargetMode(Tile* tile, int range, int AOE, _TargetType type,
                                    TargetModeSelectedCallBack callBack, bool LOSok) {
    if (GridManager* gm = instance.get()) gm->_AbilityTargetMode(tile, range, AOE, type, std::move(callBack), LOSok);
}

void GridManager::AbilityTargetMode(int AOE, _TargetType type, TargetModeSelectedCallBack callBack) {
    if (GridManager* gm = instance.get()) gm->_AbilityTargetMode(nullptr, 0, AOE, type, std::move(callBack), true);
}

// Enters target mode around a tile for a unit's ability, or without a tile for a command that has
// no range. It stores what hover and press will need later; callBack runs once a fitting target is
// pressed.
void GridManager::_AbilityTargetMode(Tile* tile, int range, int AOE, _TargetType type,
                                     TargetModeSelectedCallBack callBack, bool LOSok) {
    const _AbilityType kind = tile ? _AbilityType::Unit : _AbilityType::Command;
    // Must come before the fields are overwritten, because leaving the mode cleans up according to
    // the old ability type.
    if (targetMode && targetModeAbilityType != kind) _ClearTargetMode(true);
    targetModeAOE = AOE;
    targetModeType = type;
    targetModeCallBack = std::move(callBack);
    targetMode = true;
    // The selection's move and attack highlights go first, so the range drawn below is the only
    // one on the board.
    ClearAllTile();
    targetModeSrcTile_ = tile;
    if (!tile) {
        targetModeAbilityType = _AbilityType::Command;
        return;
    }
    targetModeAbilityType = _AbilityType::Unit;
    // Walls and occupants do not limit the range, and the distance field on the tiles is left
    // alone. The list keeps tiles out of sight too; LOSok affects only which are highlighted, and
    // hover and press test the line themselves.
    targetModeTileList = GetTilesWithinDistance(tile, range, false, false);
    for (const auto& ref : targetModeTileList) {
        Tile* t = ref.get();
        if (t && (!LOSok || FogOfWar::InLOS(tile, t, false))) t->SetState(_TileState::Range);
    }
}

void GridManager::ClearTargetMode() {
    if (GridManager* gm = instance.get()) gm->_ClearTargetMode(false);
}

// The selected unit's present tile goes before the one given on entry, which serves when no unit
// on the board is selected.
Tile* GridManager::TargetModeSourceTile() const {
    if (Unit* u = GameControl::selectedUnit.get())
        if (Tile* t = u->tile.get()) return t;
    return targetModeSrcTile_.get();
}

bool GridManager::InRangeAndSight(Tile* tile) const {
    Tile* src = TargetModeSourceTile();
    return Holds(targetModeTileList, tile) && src && FogOfWar::InLOS(src, tile, false);
}

// Leaves target mode and draws the normal selection again. clearSelectedAbility also drops the
// ability from its owner, the selected unit or the faction's ability manager; ClearTargetMode
// passes false and leaves the owner alone.
void GridManager::_ClearTargetMode(bool clearSelectedAbility) {
    targetMode = false;
    // Runs while the range list is still filled, because it consults that list to decide which
    // tiles go back to the range highlight; the loop below then resets them.
    ClearTargetModeHoveredTile();
    if (targetModeAbilityType == _AbilityType::Unit) {
        // Moved out before anything else is called, so a nested call finds an empty list and does
        // not go through the tiles again.
        const TileList range = std::move(targetModeTileList);
        targetModeTileList = TileList();
        for (const auto& t : range)
            if (t) t->SetState(_TileState::Default);
        // Its owner leaves target mode once more from inside: both passes end in the same state.
        if (clearSelectedAbility)
            if (Unit* u = GameControl::selectedUnit.get()) u->ClearSelectedAbility();
    } else if (clearSelectedAbility) {
        AbilityManagerFaction::ClearSelectedAbility();
    }
    if (onExitAttackableTileE.HasSubscribers()) onExitAttackableTileE.Raise();
    // Brings back the move and attack highlights that entering target mode cleared.
    Select(GameControl::selectedUnit.get());
}

void GridManager::targetModeTargetSelected(Tile* tile) {
    if (!tile) return;
    // A press waits for the gate like every other player action; target mode stays on meanwhile.
    if (GameControl::GetGamePhase() != _GamePhase::Play || !TurnControl::ClearToProceed()) return;
    if (!TutorialAllows(tile)) return;
    if (targetModeAbilityType == _AbilityType::Unit) {
        Unit* selected = GameControl::selectedUnit.get();
        Tile* src = TargetModeSourceTile();
        // A selected unit with the kScout template skips the line-of-sight test but is still bound
        // by the range list.
        const bool seen = (selected && selected->prefabID == TemplateIds::kScout) ||
                          (src && FogOfWar::InLOS(src, tile, false));
        // A press out of reach cancels the ability, whereas one in reach on the wrong kind of tile
        // falls through with pass false and keeps target mode on.
        if (!Holds(targetModeTileList, tile) || !seen) {
            _ClearTargetMode(true);
            return;
        }
    } else if (targetModeAbilityType != _AbilityType::Command) {
        _ClearTargetMode(true);
        return;
    }
    // Friend and foe are judged from the selected faction, not from the unit that uses the
    // ability.
    const int F = FactionManager::GetSelectedFactionID();
    Unit* occupant = tile->unit.get();
    bool pass = false;
    switch (targetModeType) {
        case _TargetType::AllUnit: pass = occupant != nullptr; break;
        case _TargetType::HostileUnit: pass = occupant && occupant->factionID != F; break;
        case _TargetType::FriendlyUnit: pass = occupant && occupant->factionID == F; break;
        // The two Any types accept empty tiles as well, unlike HostileUnit and FriendlyUnit, which
        // need a fitting unit on the pressed tile itself.
        case _TargetType::AllTile:
        case _TargetType::AnyFriendlyUnit:
        case _TargetType::AnyHostileUnit: pass = true; break;
        case _TargetType::Tile: pass = occupant == nullptr; break;
    }
    if (pass) TargetModeCallBack(tile);
}

void GridManager::TargetModeCallBack(Tile* tile) {
    // The callee may enter target mode again: hand it a copy.
    TargetModeSelectedCallBack callBack = targetModeCallBack;
    if (callBack) callBack(tile);
    _ClearTargetMode(true);
}

void GridManager::SetTargetModeHoveredTile(Tile* tile) {
    ClearTargetModeHoveredTile();
    if (!tile) return;
    // Command abilities have no range and may be previewed anywhere; for a unit's ability a tile
    // out of range or sight shows nothing.
    if (targetModeAbilityType == _AbilityType::Unit && !InRangeAndSight(tile)) return;
    if (targetModeAOE > 0) targetModeHoveredTileList = GetTilesWithinDistance(tile, targetModeAOE, false, false);
    // The distance search leaves out its own centre, so the tile is added here. On a square board
    // without diagonals an AOE of 1 thus covers up to 5 tiles, and an AOE of 0 just this one.
    if (!Holds(targetModeHoveredTileList, tile)) targetModeHoveredTileList.emplace_back(tile);
    engine::MaterialPtr mat;
    switch (targetModeType) {
        case _TargetType::HostileUnit:
        case _TargetType::AnyHostileUnit: mat = GetMatAbilityHostile(); break;
        case _TargetType::FriendlyUnit:
        case _TargetType::AnyFriendlyUnit: mat = GetMatAbilityFriendly(); break;
        default: mat = GetMatAbilityAll(); break;
    }
    // Unwalkable tiles stay in the list but keep their material; clearing the preview resets their
    // state with the others.
    for (const auto& t : targetModeHoveredTileList)
        if (t && t->walkable) t->SetMaterial(mat);
    if (onHoverCompetenceTileE.HasSubscribers()) onHoverCompetenceTileE.Raise(tile);
}

void GridManager::ClearTargetModeHoveredTile() {
    // Taken out of the member first, so the preview already counts as gone while states change and
    // the exit event is raised.
    const TileList previewed = std::move(targetModeHoveredTileList);
    targetModeHoveredTileList = TileList();
    for (const auto& ref : previewed) {
        Tile* t = ref.get();
        if (!t) continue;
        // Tiles in reach return to the range highlight, the rest to default. The ability type must
        // therefore still be the one the preview was drawn for.
        const bool range = targetModeAbilityType == _AbilityType::Unit && InRangeAndSight(t);
        t->SetState(range ? _TileState::Range : _TileState::Default);
    }
    if (onExitCompetenceTileE.HasSubscribers()) onExitCompetenceTileE.Raise();
}

// --- units leaving the board -----------------------------------------------------------------------------

void GridManager::OnUnitDestroyed(Unit* unit) {
    // Without a selection no highlight depends on the unit, and a unit that has already lost its
    // tile cannot be matched to one, so the event must arrive while unit->tile is still set.
    Unit* selected = GameControl::selectedUnit.get();
    if (!selected || !unit) return;
    Tile* tile = unit->tile.get();
    if (!tile) return;
    auto it = std::find(attackableTileList.begin(), attackableTileList.end(), tile);
    // The remaining targets get their markers laid out anew, which parks the one left over; after
    // the last target the badges are cleared instead.
    if (it != attackableTileList.end()) {
        attackableTileList.erase(it);
        if (!attackableTileList.empty())
            ShowHostileIndicator(attackableTileList, nullptr);
        else if (!HostileIndicatorCache)
            ClearHostileIndicator();
    }
    // The freed tile joins the walkable ones by the same test as the highlight: within the move range.
    const int d = GetDistance(tile, selected->tile.get(), true);
    // With a move range of 3, a tile 3 walking steps away becomes walkable and one at 4 goes back
    // to default, as it does when the selected unit has no move left.
    if (d >= 1 && d <= selected->GetEffectiveMoveRange() && selected->moveRemain >= 1) {
        if (!Holds(walkableTileList, tile)) walkableTileList.emplace_back(tile);
        tile->SetState(_TileState::Walkable);
    } else {
        tile->SetState(_TileState::Default);
    }
}

void GridManager::SetupGridForFogOfWar() {
    // No fog test is needed here, since InitGrid returns at once when fog of war is off.
    if (GridManager* gm = instance.get()) FogOfWar::InitGrid(gm->grid.tileList);
}

}  // namespace norvane
