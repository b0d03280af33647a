// What draws the scene: a null backend headless, an SDL one with a window; one is current.
#pragma once

#include <filesystem>

namespace engine {

class Scene;

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame() = 0;
    // Draws the visible renderers, effects and interface of the scene.
    virtual void DrawScene(const Scene& scene) = 0;
    virtual void EndFrame() = 0;
    // Writes the last drawn frame as a PNG; false when nothing could be written.
    virtual bool Capture(const std::filesystem::path& file) = 0;

    // Never null: a null backend until one is set; SetCurrent(nullptr) goes back to it.
    static RenderBackend& Current();
    static void SetCurrent(RenderBackend* backend);
};

}  // namespace engine
