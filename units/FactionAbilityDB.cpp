#include "units/FactionAbilityDB.h"

#include "platform/Log.h"

namespace norvane {

// The database asset arrives with the faction abilities; until then there are no entries to copy.
std::vector<FactionAbility> FactionAbilityDB::LoadClone() {
    engine::Log::Info("FactionAbilityDB: no database yet");
    return {};
}

}  // namespace norvane
