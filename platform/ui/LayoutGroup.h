// Places its object's active children in child order, as a row, a column or a grid, and lets its own rect
// follow their extent, so a container grows as children are added.
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace engine {

class LayoutGroup : public Component {
  public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Row;
    Vector2 spacing;
    // Left and top margins in canvas units.
    Vector2 padding;
    // A grid's cells; rows and columns keep each child's own size.
    Vector2 cellSize{100.0f, 100.0f};
    // A grid's columns per row.
    int columns = 1;
    // The rect's size along the layout follows the children.
    bool fitContent = true;

    // Places the children now; the group also does it by itself after any hierarchy change.
    void Rebuild();

    void Start() override;
    void LateUpdate() override;

    static void Register();

  private:
    std::uint64_t seenGeneration_ = 0;
};

}  // namespace engine
