// Cover: per tile, the directions in which a neighbouring obstacle gives half or full cover, and the cover
// a target has against an attacker. Only the computer opponent reads it; no combat value changes.
#pragma once

#include <vector>

namespace norvane {

class Tile;

class CoverSystem {
  public:
    enum class _CoverType { None = 0, Half = 1, Full = 2 };

    class Cover {
      public:
        // Degrees, the direction from the tile toward the obstacle.
        float angle = 0;
        _CoverType type = _CoverType::None;
    };

    static inline float fullCoverBonus = 0.75f;
    static inline float halfCoverBonus = 0.25f;
    static inline float exposedCritChanceBonus = 0.3f;

    static void SetFullCoverDodgeBonus(float value) { fullCoverBonus = value; }
    static void SetHalfCoverDodgeBonus(float value) { halfCoverBonus = value; }
    static void SetExposedCritChanceBonus(float value) { exposedCritChanceBonus = value; }
    static float GetFullCoverDodgeBonus() { return fullCoverBonus; }
    static float GetHalfCoverDodgeBonus() { return halfCoverBonus; }
    static float GetExposedCritChanceBonus() { return exposedCritChanceBonus; }

    // Replaces the tile's cover list from rays toward each neighbour, walled ones included.
    static void InitCoverForTile(Tile* tile);
    static _CoverType GetCoverType(Tile* attackingTile, Tile* targetTile);
};

}  // namespace norvane
