// Look-up of a scene singleton panel for its static operations: a scene without it gets one warning line.
#pragma once

#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace norvane {

template <class T>
T* ScenePanel(const engine::Ref<T>& instance, std::string_view call) {
    if (T* panel = instance.get()) return panel;
    // Scripts and the HUD call these in scenes that do without the panel: say so once, not every frame.
    static const engine::Scene* warned = nullptr;
    if (warned != engine::Scene::Current()) {
        warned = engine::Scene::Current();
        engine::Log::Warning(std::string(call) + ": the scene has no such panel; nothing done");
    }
    return nullptr;
}

}  // namespace norvane
