/*
 * Stores each requested path before refusing it, so refusedCaptures can list them in call order.
 */
#include "platform/NullRenderBackend.h"

#include "platform/Log.h"

namespace engine {

bool NullRenderBackend::Capture(const std::filesystem::path& file) {
    refused_.push_back(file);
    Log::Info("Screen capture to '" + file.string() + "' skipped: nothing is drawn headless");
    return false;
}

}  // namespace engine
