// One cell of the battle board: walkability, fog visibility and highlight state, occupant, coordinates,
// path-finding node, obstacle, walls, cover and terrain effects.
#pragma once

#include <memory>
#include <vector>

#include "battle/board/CoverSystem.h"
#include "battle/board/TileEnums.h"
#include "battle/board/TileList.h"
#include "battle/board/Wall.h"
#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "units/DurationCounter.h"
#include "units/Effect.h"

namespace engine {
class Renderer;
}

namespace norvane {

class Tile;
class TileAStar;
class Unit;

// Whether units may stand on a tile, read like a bool. Every write goes through the tile, which keeps the
// path search's own copy of it current.
class TileWalkable {
  public:
    explicit TileWalkable(Tile* owner) : owner_(owner) {}
    TileWalkable(const TileWalkable&) = delete;
    TileWalkable& operator=(const TileWalkable& other) { return *this = other.value_; }
    TileWalkable& operator=(bool value);
    operator bool() const { return value_; }

  private:
    Tile* owner_;
    bool value_ = true;
};

// The unit standing on a tile, read as a reference to it. Every write goes through the tile like
// walkability's; a unit destroyed in place reads empty, to the path search too.
class TileOccupant : public engine::Ref<Unit> {
  public:
    explicit TileOccupant(Tile* owner) : owner_(owner) {}
    TileOccupant(const TileOccupant&) = delete;
    TileOccupant& operator=(const TileOccupant& other) {
        return *this = static_cast<const engine::Ref<Unit>&>(other);
    }
    TileOccupant& operator=(const engine::Ref<Unit>& unit);
    TileOccupant& operator=(Unit* unit);
    TileOccupant& operator=(std::nullptr_t);
    void reset();

  private:
    Tile* owner_;
};

class Tile : public engine::Component {
  public:
    Tile();
    ~Tile() override;

    _TileType type = _TileType::Hex;
    TileWalkable walkable{this};
    // Not hidden by fog of war.
    bool visible = true;
    _TileState state = _TileState::Default;
    std::vector<CoverSystem::Cover> coverList;
    TileOccupant unit{this};
    int spawnAreaID = -1;
    // The faction that may deploy here, -1 none.
    int deployAreaID = -1;
    // Board coordinates, whole numbers: square (column, 0, row), hex cube coordinates.
    float x = 0;
    float y = 0;
    float z = 0;
    std::unique_ptr<TileAStar> aStar;
    // Ring number stamped by a tiles-within-distance search.
    int distance = 0;
    engine::Transform* thisT = nullptr;
    TileList hostileInRangeList;
    // Rounds left during which the tile stays revealed.
    DurationCounter forcedVisible;
    int hostileCount = 0;
    int coverScore = 0;
    engine::Ref<engine::SceneObject> obstacleT;
    std::vector<Wall> wallList;
    // Terrain effects still running on the tile.
    std::vector<Effect> effectList;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsVisible() const { return visible; }
    _TileState GetState() const { return state; }
    engine::Vector3 GetPos() const;
    bool HasObstacle() const { return static_cast<bool>(obstacleT); }
    void Init();
    void Select() { SetState(_TileState::Selected); }
    TileList GetNeighbourList(bool walkableOnly) const;

    void SetState(_TileState tileState);
    void SetVisible(bool flag);
    void SetMaterial(const engine::MaterialPtr& mat);
    void ForceVisible(int dur);
    void IterateForcedVisible();

    void SetHostileInRange(TileList list) { hostileInRangeList = std::move(list); }
    void ClearHostileInRange() { hostileInRangeList = TileList(); }
    const TileList& GetHostileInRange() const { return hostileInRangeList; }
    const TileList& SetupHostileInRange(Unit* srcUnit);

    float GetCoverRating() const;

    void OnTouchMouseDown();
    void OnTouchMouseDownAlt() {}
    void OnTouchMouseEnter();
    void OnTouchMouseExit();

    // The first neighbour, walled ones included, within 2 degrees of the direction; null when none.
    Tile* GetNeighbourFromAngle(float angle) const;

    // obsType 1 half cover, 2 full cover.
    void AddObstacle(int obsType);
    void RemoveObstacle();
    bool IsWalled(float angle) const;
    void InitWall();
    void CreateWall(Tile* neighbour, float angle);
    void RemoveWall(float angle, Tile* neighbour);

    void ApplyEffect(const Effect& eff);
    void ProcessEffectList();

    int GetAttackRange() const;
    float GetDamage() const;
    float GetHitChance() const;
    float GetDodgeChance() const;
    float GetCritChance() const;
    float GetCritAvoidance() const;
    float GetCritMultiplier() const;
    float GetStunChance() const;
    float GetStunAvoidance() const;
    int GetStunDuration() const;
    float GetSilentChance() const;
    float GetSilentAvoidance() const;
    int GetSilentDuration() const;
    float GetHPPerTurn() const;
    float GetAPPerTurn() const;
    int GetSight() const;

    // Tolerance of wall-angle matching, in degrees.
    static constexpr float kWallAngleTolerance = 0.5f;

  private:
    friend class TileWalkable;
    friend class TileOccupant;
    // Walkability or the occupant was written.
    void OccupancyChanged();
    engine::Renderer* TileRenderer() const;
    void ShowMaterial(const engine::MaterialPtr& mat);
    void SubscribeForcedVisible();
    void UnsubscribeForcedVisible();
    template <class T, class F>
    T SumEffects(F field) const;

    // Subscriptions of IterateForcedVisible wanted on the turn tick, one per ForceVisible still counting.
    int forcedVisibleCalls_ = 0;
    bool subscribed_ = false;
};

}  // namespace norvane
