#include "units/Unit.h"

#include "battle/board/Tile.h"

namespace norvane {

void Unit::Awake() {
    thisT = &transform();
    thisObj = object();
}

int Unit::GetSight() const {
    return sight + GetEffSight() + (tile ? tile->GetSight() : 0);
}

int Unit::GetEffSight() const {
    int sum = 0;
    for (const Effect& e : effectList) sum += e.unitStat.sight;
    return sum;
}

}  // namespace norvane
