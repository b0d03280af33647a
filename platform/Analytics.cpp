/*
 * Records a custom event by writing it as one log line, then appending it to the list kept in
 * memory.
 */
#include "platform/Analytics.h"

#include "platform/Log.h"

namespace engine {

void Analytics::CustomEvent(const std::string& name, const Values& values) {
    std::string line = "Analytics event: " + name;
    for (const auto& [key, value] : values) line += " " + key + "=" + std::to_string(value);
    Log::Info(line);
    sent_.push_back({name, values});
}

}  // namespace engine
