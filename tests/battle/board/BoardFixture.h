// Builds generated boards for the board tests: an engine, a battle controller and a board manager with the
// game's own tile templates, materials and obstacle templates.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/board/TileAStar.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/BoxCollider.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "support/EventProbe.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace board_test {

using namespace norvane;
using Ints = std::vector<int>;

// Make copies these values field by field onto the board manager, so a test names only what
// differs from a plain 3 x 3 square board. Tests fill it with designated initialisers, which must
// follow the order of declaration: moving a field here can stop them from compiling.
struct BoardShape {
    _TileType type = _TileType::Square;
    int width = 3;
    int length = 3;
    float tileSize = 1;
    float ratio = 1;
    bool diagonal = false;
    GridManager::_GridColliderType collider = GridManager::_GridColliderType::Master;
    float unwalkableRate = 0;
};

class BoardTest : public ::testing::Test {
  protected:
    // The members below are built before this body runs, so the engine already stands when the
    // object is created. The phase and the two counters are static and outlive a test in the same
    // process, so they are set here rather than inherited from the test before.
    BoardTest() {
        RegisterGameComponents();
        GameControl::gamePhase = _GamePhase::Initialization;
        TurnControl::actionInProgress = 0;
        TurnControl::counterInProgress = 0;
        control_ = engine::CreateObject("GameControl")->AddComponent<GameControl>();
    }

    GameControl& Rules() { return *control_; }

    // A board manager under "Vyrn_HexGrid" that generates the board and sets it up (Grid::Init).
    GridManager& Make(const BoardShape& spec) {
        // A second call in one test replaces the board, after which Tiles, At and Step read the
        // new one. Units from PlaceUnit are created without a parent, so they do not go with the
        // old root.
        if (root_) engine::DestroyImmediate(root_.get());
        engine::SceneObject* root = engine::CreateObject("Vyrn_HexGrid");
        root_ = root;
        gm_ = engine::CreateObject("GridManager", &root->transform())->AddComponent<GridManager>();
        gm_->generateGridOnStart = true;
        gm_->tileType = spec.type;
        gm_->width = spec.width;
        gm_->length = spec.length;
        gm_->tileSize = spec.tileSize;
        gm_->gridToTileRatio = spec.ratio;
        gm_->enableDiagonalNeighbour = spec.diagonal;
        gm_->gridColliderType = spec.collider;
        gm_->unwalkableRate = spec.unwalkableRate;
        const std::string prefix =
            spec.type == _TileType::Hex ? "Materials/HexTile_" : "Materials/SquareTile_";
        auto& m = *gm_;
        // The prefix follows the board's type but fills both families of fields: on a hex board
        // hexMatNormal and sqMatNormal both load Materials/HexTile_Normal.
        for (auto [field, kind] :
             std::vector<std::pair<engine::MaterialPtr*, const char*>>{{&m.hexMatNormal, "Normal"},
                                                                       {&m.hexMatSelected, "Selected"},
                                                                       {&m.hexMatWalkable, "Walkable"},
                                                                       {&m.hexMatUnwalkable, "Unwalkable"},
                                                                       {&m.hexMatHostile, "Hostile"},
                                                                       {&m.hexMatRange, "Range"},
                                                                       {&m.hexMatInvisible, "Invisible"},
                                                                       {&m.sqMatNormal, "Normal"},
                                                                       {&m.sqMatSelected, "Selected"},
                                                                       {&m.sqMatWalkable, "Walkable"},
                                                                       {&m.sqMatUnwalkable, "Unwalkable"},
                                                                       {&m.sqMatHostile, "Hostile"},
                                                                       {&m.sqMatRange, "Range"},
                                                                       {&m.sqMatInvisible, "Invisible"}})
            *field = engine::Material::Load(prefix + kind);
        m.obstacleHexF = {"ScenePrefab/ObstacleHexFull"};
        m.obstacleHexH = {"ScenePrefab/ObstacleHexHalf"};
        m.obstacleSqF = {"ScenePrefab/ObstacleSqFull"};
        m.obstacleSqH = {"ScenePrefab/ObstacleSqHalf"};
        m.obstacleWallF = {"ScenePrefab/WallFull"};
        m.obstacleWallH = {"ScenePrefab/WallHalf"};
        gm_->Init();
        return *gm_;
    }

    // gm_ is null until Make has run, so this and the helpers built on it need a board first.
    const TileList& Tiles() const { return gm_->grid.tileList; }

    // Index of column c, row d in board index order.
    int IndexOf(int c, int d) const {
        // Even hex columns hold one tile fewer, and (c + 1) / 2 counts the even columns before c.
        // With length 3, columns 0, 1 and 2 start at 0, 3 - 1 = 2 and 6 - 1 = 5, which makes 7
        // tiles in all.
        if (gm_->tileType == _TileType::Hex) return c * gm_->length - (c + 1) / 2 + d;
        return c * gm_->length + d;
    }
    // Neither value is checked: on a 3 x 3 square board At(0, 3) gives index 3, which is tile
    // (1,0).
    Tile* At(int c, int d) const { return Tiles()[static_cast<std::size_t>(IndexOf(c, d))].get(); }
    float Step() const { return gm_->tileSize * gm_->gridToTileRatio; }

    // Links unit and tile both ways but leaves the unit's transform where it was created. A null
    // tile gives a unit off the board, which a test can then write into many tiles as a shared
    // occupant.
    Unit* PlaceUnit(Tile* tile, int faction = 0) {
        Unit* u = engine::CreateObject("Unit")->AddComponent<Unit>();
        u->factionID = faction;
        u->tile = tile;
        if (tile) tile->unit = u;
        return u;
    }

    // A box collider on an obstacle layer, centred on the board plane.
    engine::SceneObject* Block(engine::Vector3 at, engine::Vector3 size, int layer) {
        engine::SceneObject* o = engine::CreateObject("Block");
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->size = size;
        return o;
    }

    // Neighbour list of a tile as board indices.
    std::vector<int> NeighbourIndices(const Tile* t, bool walkableOnly = false) const {
        std::vector<int> out;
        for (const auto& n : t->GetNeighbourList(walkableOnly)) out.push_back(IndexOfTile(n.get()));
        return out;
    }
    // A linear scan by address. A tile that is not on the current board gives -1, which Indices
    // passes on into the list a test compares.
    int IndexOfTile(const Tile* t) const {
        for (std::size_t i = 0; i < Tiles().size(); ++i)
            if (Tiles()[i].get() == t) return static_cast<int>(i);
        return -1;
    }
    std::vector<int> Indices(const TileList& list) const {
        std::vector<int> out;
        for (const auto& t : list) out.push_back(IndexOfTile(t.get()));
        return out;
    }

    // The owner of the test's subscriptions to static events.
    testing_support::EventProbe* Probe() { return probe_.Get(); }

    // Members are destroyed in reverse order: the probes go while the engine still exists, and
    // subscriptions_ goes last, once both are gone. Moving one of these three changes that order.
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    GameControl* control_ = nullptr;
    GridManager* gm_ = nullptr;
    engine::Ref<engine::SceneObject> root_;
};

}  // namespace board_test
