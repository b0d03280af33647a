// A battle unit. For now: its side, its tile, its sight and its effects, which the board's visibility reads;
// the unit model itself comes with the battle flow.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "units/Effect.h"

namespace norvane {

class Tile;

class Unit : public engine::Component {
  public:
    int factionID = 0;
    engine::Ref<Tile> tile;
    // Base sight in tiles.
    int sight = 6;
    std::vector<Effect> effectList;
    engine::Transform* thisT = nullptr;
    engine::Ref<engine::SceneObject> thisObj;

    void Awake() override;

    // Base sight plus the sight of its effects and of its tile's terrain effects (perks join with the perk
    // manager).
    int GetSight() const;
    int GetEffSight() const;
};

}  // namespace norvane
