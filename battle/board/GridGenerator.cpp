/*
 * Builds a board in one pass shared by both shapes. The two public functions supply a layout and a
 * small place object that says how many rows a column has and where each tile goes; Generate does
 * the rest. Tiles are appended column by column, and that order is what neighbour search and
 * position lookup later calculate with. The result is centred on the origin and still needs
 * Grid::Init.
 */
#include "battle/board/GridGenerator.h"

#include <string>

#include "battle/board/LayerManager.h"
#include "battle/board/Tile.h"
#include "platform/Assets.h"
#include "platform/BoxCollider.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

namespace norvane {

const engine::Quaternion GridGenerator::rot = engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f);

namespace {

struct Layout {
    const char* masterTemplate;
    const char* individualTemplate;
    const char* boardName;
    _TileType type;
};

const char* TemplateFor(const Layout& layout, GridManager::_GridColliderType colType) {
    switch (colType) {
        case GridManager::_GridColliderType::Master:
            return layout.masterTemplate;
        case GridManager::_GridColliderType::Individual:
            return layout.individualTemplate;
    }
    // Reached when the collider type holds a value outside the enum; Generate then logs it and
    // returns an empty grid.
    return nullptr;
}

struct TilePlace {
    engine::Vector3 position;
    float x, y, z;
};

// Steps shared by both kinds: tiles under a temporary parent, the unwalkable scatter, centring, and the
// board object.
template <class PlaceFn>
Grid Generate(const Layout& layout, int width, float gridSize, float unwalkableRate,
              GridManager::_GridColliderType colType, engine::Vector3 centring, PlaceFn place) {
    Grid grid;
    const char* path = TemplateFor(layout, colType);
    // Checked before anything is created, so a failure leaves no half-built board in the scene and
    // no board object in the returned grid.
    if (!path || !engine::Assets::Exists(std::string("templates/") + path)) {
        engine::Log::Error(std::string("Board generation: no tile template for collider type ") +
                           std::to_string(static_cast<int>(colType)));
        return grid;
    }
    engine::SceneObject* temp = engine::CreateObject("GridTemp");
    for (int c = 0; c < width; ++c) {
        const int rows = place.RowsIn(c);
        for (int d = 0; d < rows; ++d) {
            const TilePlace at = place.At(c, d);
            engine::SceneObject* obj = engine::Instantiate(path, nullptr, at.position, GridGenerator::rot);
            if (!obj) continue;
            obj->transform().SetLocalScale(obj->transform().localScale() * gridSize);
            obj->transform().SetParent(&temp->transform());
            obj->SetLayer(LayerManager::GetLayerTile());
            Tile* tile = obj->AddComponent<Tile>();
            tile->type = layout.type;
            tile->x = at.x;
            tile->y = at.y;
            tile->z = at.z;
            grid.tileList.emplace_back(tile);
        }
    }

    if (unwalkableRate > 0) {
        const int count = static_cast<int>(grid.tileList.size());
        // The product is cut to a whole number: 60 tiles at 0.25 give 15 picks. A tile can be
        // picked more than once, so this is the most that become unwalkable, not an exact count.
        const int picks = static_cast<int>(static_cast<float>(count) * unwalkableRate);
        for (int i = 0; i < picks; ++i) {
            Tile* t = grid.tileList[engine::Random::Range(0, count)].get();
            t->walkable = false;
            t->SetState(_TileState::Default);
        }
    }

    // Moving the parent shifts the whole board in one go, which puts its middle at the origin.
    // Position lookup counts from the middle and depends on this.
    temp->transform().SetPosition(-centring);
    engine::SceneObject* board = engine::CreateObject(layout.boardName);
    // The tiles have to move to the board object before the temporary parent is destroyed, or they
    // would go with it.
    for (const auto& t : grid.tileList) t->transform().SetParent(&board->transform());
    engine::DestroyImmediate(temp);
    grid.gridObj = board;
    board->SetLayer(LayerManager::GetLayerTile());
    // One flat box then catches the touch ray for the whole board, and the tile is calculated from
    // the point hit. The board needs the tile layer set above because that ray tests no other.
    if (colType == GridManager::_GridColliderType::Master) {
        auto* collider = board->AddComponent<engine::BoxCollider>();
        collider->size = engine::Vector3(5000, 0, 5000);
    }
    return grid;
}

}  // namespace

Grid GridGenerator::GenerateHexGrid(int width, int length, float gridSize, float GridToTileRatio,
                                    float unwalkableRate, GridManager::_GridColliderType colType) {
    const float step = gridSize * GridToTileRatio;
    const float xStep = spaceXHex * step;
    const float zStep = spaceZHex * step;
    struct HexPlace {
        int length;
        float xStep, zStep;
        // Even columns are shifted by half a row and hold one tile fewer.
        int RowsIn(int c) const { return c % 2 == 1 ? length : length - 1; }
        TilePlace At(int c, int d) const {
            const float zOffset = c % 2 == 1 ? 0.0f : zStep / 2;
            // The three coordinates add up to zero, as Grid::GetDistance expects. Column 2, row 1
            // gives (2, 0, -2); the next row gives (2, 1, -3), which is one step away. On the
            // ground that first tile lies at 1.5 row spacings, since its column is even.
            return {engine::Vector3(xStep * c, 0, zOffset + zStep * d), static_cast<float>(c),
                    static_cast<float>(d - (c + 1) / 2), static_cast<float>(-(c / 2) - d)};
        }
    };
    // Half the span between the first and last tile. The odd columns, with their full number of
    // rows, set the length.
    const engine::Vector3 centring((width - 1) * xStep / 2, 0, (length - 1) * zStep / 2);
    static const Layout layout{"ScenePrefab/HexTile", "ScenePrefab/HexTile_Collider", "HexGrid",
                               _TileType::Hex};
    return Generate(layout, width, gridSize, unwalkableRate, colType, centring,
                    HexPlace{length, xStep, zStep});
}

Grid GridGenerator::GenerateSquareGrid(int width, int length, float gridSize, float GridToTileRatio,
                                       float unwalkableRate, GridManager::_GridColliderType colType) {
    const float step = gridSize * GridToTileRatio;
    struct SquarePlace {
        int length;
        float step;
        int RowsIn(int) const { return length; }
        TilePlace At(int c, int d) const {
            return {engine::Vector3(step * c, 0, step * d), static_cast<float>(c), 0.0f,
                    static_cast<float>(d)};
        }
    };
    // Five columns with a step of 1 stand at 0 to 4; taking away 2 puts them at -2 to 2.
    const engine::Vector3 centring((width - 1) * step / 2, 0, (length - 1) * step / 2);
    static const Layout layout{"ScenePrefab/SquareTile", "ScenePrefab/SquareTile_Collider", "SquareGrid",
                               _TileType::Square};
    return Generate(layout, width, gridSize, unwalkableRate, colType, centring, SquarePlace{length, step});
}

}  // namespace norvane
