/*
 * Switches scenes by name, either at once through LoadNow or by a stored request that
 * ProcessPending carries out. LoadNow reads and builds the new scene completely before it unloads
 * the old one, so an error leaves the running scene as it was.
 */
#include "platform/SceneManager.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RenderSettings.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"

namespace engine {

void SceneManager::LoadScene(std::string_view name) {
    if (Engine* e = Engine::CurrentOrNull()) e->scenes().Request(name);
}

std::string SceneManager::ActiveSceneName() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->scenes().active() : std::string();
}

bool SceneManager::LoadNow(std::string_view name) {
    const std::string resource = "scenes/" + std::string(name);
    const auto file = Assets::FileOf(resource);
    auto fail = [&](const std::string& what) {
        Log::Error("Scene '" + std::string(name) + "' failed to load: " + file.string() + ": " + what);
        return false;
    };
    // The name must be a single file name in the scenes folder: no slash and no "..".
    if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
        return fail("bad scene name");
    nlohmann::json doc;
    std::string error;
    if (!Assets::ReadFile(file, doc, error)) return fail(error);
    std::vector<std::unique_ptr<SceneObject>> objects;
    if (!SceneLoader::BuildScene(doc, objects, error)) return fail(error);

    // Order matters from here on. The old objects go first, and name, load time and settings are
    // updated before Adopt, because Adopt runs Awake and OnEnable, which may ask for them.
    engine_.scene().UnloadAll(false);
    active_ = std::string(name);
    Time::s_.sceneLoadTime = Time::s_.time;
    settings_ = doc.contains("settings") ? doc["settings"] : nlohmann::json();
    RenderSettings::ApplySceneSettings(settings_);
    Log::Info("Scene '" + active_ + "' loaded");
    engine_.scene().Adopt(std::move(objects));
    return true;
}

void SceneManager::ProcessPending() {
    if (!pending_) return;
    // The request is moved out and cleared before loading, so a LoadScene call made from an Awake
    // during the load is kept as a new request.
    std::string name = std::move(*pending_);
    pending_.reset();
    LoadNow(name);
}

}  // namespace engine
