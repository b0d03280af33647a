// The fixed physics layers of a battle: every ray and every object layer on the board uses these numbers.
#pragma once

namespace norvane {

class LayerManager {
  public:
    static constexpr int GetLayerUnit() { return 31; }
    static constexpr int GetLayerUnitInvisible() { return 29; }
    static constexpr int GetLayerTile() { return 28; }
    static constexpr int GetLayerObstacleHalfCover() { return 27; }
    static constexpr int GetLayerObstacleFullCover() { return 26; }
    static constexpr int GetLayerTerrain() { return 25; }
    static constexpr int LayerUI() { return 5; }
};

}  // namespace norvane
