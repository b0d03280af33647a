// Screenshots of the current frame, written by the render backend.
#pragma once

#include <filesystem>

namespace engine {

class ScreenCapture {
  public:
    // A relative file goes to the user data folder; false when the backend wrote nothing (headless).
    static bool CaptureScreenshot(const std::filesystem::path& file);
};

}  // namespace engine
