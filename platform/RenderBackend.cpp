/*
 * Holds the current backend without owning it, so a backend must be unset here before it is
 * destroyed.
 */
#include "platform/RenderBackend.h"

#include "platform/NullRenderBackend.h"

namespace engine {
namespace {
RenderBackend* g_backend = nullptr;
}  // namespace

RenderBackend& RenderBackend::Current() {
    static NullRenderBackend fallback;
    return g_backend ? *g_backend : fallback;
}

void RenderBackend::SetCurrent(RenderBackend* backend) {
    g_backend = backend;
}

}  // namespace engine
