// Typed assets parsed from their JSON file, optionally kept once per resource path.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace engine {

// Reads `resource` and builds the asset with `parse(doc, error)`; a missing file is logged by Assets,
// a malformed one here as "<kind> '<name>' is malformed: <error>". Null on failure.
template <class Parse>
auto ParseAsset(const std::string& resource, std::string_view kind, std::string_view name, Parse parse)
    -> decltype(parse(std::declval<const nlohmann::json&>(), std::declval<std::string&>())) {
    const nlohmann::json* doc = Assets::Json(resource);
    if (!doc) return nullptr;
    std::string error;
    auto asset = parse(*doc, error);
    if (!asset) Log::Error(std::string(kind) + " '" + std::string(name) + "' is malformed: " + error);
    return asset;
}

template <class Ptr>
class AssetCache {
public:
    template <class Parse>
    Ptr Get(const std::string& resource, std::string_view kind, std::string_view name, Parse parse) {
        if (auto it = items_.find(resource); it != items_.end()) return it->second;
        Ptr asset = ParseAsset(resource, kind, name, parse);
        if (asset) items_.emplace(resource, asset);
        return asset;
    }
    void Clear() { items_.clear(); }

private:
    std::map<std::string, Ptr, std::less<>> items_;
};

}  // namespace engine
