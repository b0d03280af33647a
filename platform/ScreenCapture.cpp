/*
 * Hands the capture to the current render backend, after placing a relative path under the user
 * data folder.
 */
#include "platform/ScreenCapture.h"

#include "platform/Paths.h"
#include "platform/RenderBackend.h"

namespace engine {

bool ScreenCapture::CaptureScreenshot(const std::filesystem::path& file) {
    return RenderBackend::Current().Capture(file.is_absolute() ? file : Paths::UserDataDir() / file);
}

}  // namespace engine
