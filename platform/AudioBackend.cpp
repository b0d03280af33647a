/*
 * Keeps a non-owning pointer to the current backend, with a static null backend as fallback, and
 * supplies unscaled time as the default clock.
 */
#include "platform/AudioBackend.h"

#include "platform/NullAudioBackend.h"
#include "platform/Time.h"

namespace engine {
namespace {
AudioBackend* g_backend = nullptr;
}  // namespace

AudioBackend& AudioBackend::Current() {
    static NullAudioBackend fallback;
    return g_backend ? *g_backend : fallback;
}

double AudioBackend::Clock() const {
    return Time::unscaledTime();
}

void AudioBackend::SetCurrent(AudioBackend* backend) {
    g_backend = backend;
}

}  // namespace engine
