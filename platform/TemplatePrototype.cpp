/*
 * Builds a template on its first request and answers later ones from a map keyed by path. The map
 * owns the objects, so a returned pointer is good only until Clear.
 */
#include "platform/TemplatePrototype.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SceneLoader.h"

namespace engine {

namespace {
struct Built {
    std::vector<std::unique_ptr<SceneObject>> objects;  // the root first
};
std::map<std::string, Built, std::less<>>& Cache() {
    static std::map<std::string, Built, std::less<>> cache;
    return cache;
}
}  // namespace

SceneObject* TemplatePrototype::Get(std::string_view templatePath) {
    auto& cache = Cache();
    if (auto it = cache.find(templatePath); it != cache.end())
        return it->second.objects.empty() ? nullptr : it->second.objects.front().get();
    Built built;
    std::string error;
    if (!SceneLoader::BuildTemplate(templatePath, built.objects, error)) {
        Log::Error("Prototype of template '" + std::string(templatePath) + "' not built: " + error);
        // Drops whatever a failed build left; the empty entry is still cached, so later calls
        // return null without building or logging again.
        built.objects.clear();
    }
    SceneObject* root = built.objects.empty() ? nullptr : built.objects.front().get();
    // Moving the vector leaves the objects where they are, so root stays valid.
    cache.emplace(std::string(templatePath), std::move(built));
    return root;
}

void TemplatePrototype::Clear() {
    Cache().clear();
}

}  // namespace engine
