// Draws frames into memory with SDL's software renderer: no window or display needed (benchmarks).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/RenderBackend.h"

namespace engine::sdl {

class SdlOffscreen : public RenderBackend {
  public:
    // Sets the screen to this size, as a window would.
    SdlOffscreen(int width, int height);
    ~SdlOffscreen() override;
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    // The surface, renderer and fonts could be made.
    bool ok() const;

    void BeginFrame() override;
    void DrawScene(const Scene& scene) override;
    void EndFrame() override;
    bool Capture(const std::filesystem::path& file) override;

    // Texts rendered into textures since the start (unchanged labels add none).
    std::int64_t textRenders() const;
    // Labels laid out since the start.
    std::int64_t textLayouts() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
