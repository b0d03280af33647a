// Headless rendering: draws nothing, counts frames and refuses screen captures.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
  public:
    void BeginFrame() override { ++frames_; }
    void DrawScene(const Scene&) override {}
    void EndFrame() override {}
    // Logs the refused file and returns false.
    bool Capture(const std::filesystem::path& file) override;

    int frames() const { return frames_; }
    const std::vector<std::filesystem::path>& refusedCaptures() const { return refused_; }

  private:
    int frames_ = 0;
    std::vector<std::filesystem::path> refused_;
};

}  // namespace engine
