// Scenes by name from the asset folder: the load takes effect at the end of the frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Asks for the scene; the current one stays until the end of this frame.
    static void LoadScene(std::string_view name);
    static std::string ActiveSceneName();

    void Request(std::string_view name) { pending_ = std::string(name); }
    // Loads at once; on any error the current scene stays and one line names the file and the key.
    bool LoadNow(std::string_view name);
    void ProcessPending();
    const std::string& active() const { return active_; }
    const std::optional<std::string>& pending() const { return pending_; }
    // The "settings" block of the active scene file (fog and the like), or null.
    const nlohmann::json& settings() const { return settings_; }

private:
    Engine& engine_;
    std::string active_;
    std::optional<std::string> pending_;
    nlohmann::json settings_;
};

}  // namespace engine
