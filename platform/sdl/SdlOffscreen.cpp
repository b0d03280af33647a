/*
 * Runs an SdlRenderBackend on a software renderer that draws into a surface in memory. The
 * constructor builds surface, renderer and backend in that order, each needing the one before. If
 * a step fails the backend stays null: frame calls then do nothing, Capture returns false and the
 * counters read 0, so callers should ask ok() first.
 */
#include "platform/sdl/SdlOffscreen.h"

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderBackend.h"

namespace engine::sdl {

struct SdlOffscreen::Impl {
    SurfacePtr surface;
    RendererPtr renderer;
    std::unique_ptr<SdlRenderBackend> backend;
};

SdlOffscreen::SdlOffscreen(int width, int height) : impl_(std::make_unique<Impl>()) {
    Screen::SetSize(width, height);
    IMG_Init(IMG_INIT_PNG);
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (!impl_->renderer) {
        Log::Error(std::string("Offscreen drawing: no software renderer: ") + SDL_GetError());
        return;
    }
    // Present is off, as there is no window to show the frame in.
    impl_->backend = std::make_unique<SdlRenderBackend>(impl_->renderer.get(), false);
}

SdlOffscreen::~SdlOffscreen() {
    if (&RenderBackend::Current() == this) RenderBackend::SetCurrent(nullptr);
    // Torn down in reverse: the backend's textures belong to the renderer, and the renderer draws
    // into the surface.
    impl_->backend.reset();
    impl_->renderer.reset();
    impl_->surface.reset();
    IMG_Quit();
}

bool SdlOffscreen::ok() const {
    return impl_->backend && impl_->backend->fonts().ready();
}

void SdlOffscreen::BeginFrame() {
    if (impl_->backend) impl_->backend->BeginFrame();
}
void SdlOffscreen::DrawScene(const Scene& scene) {
    if (impl_->backend) impl_->backend->DrawScene(scene);
}
void SdlOffscreen::EndFrame() {
    if (impl_->backend) impl_->backend->EndFrame();
}
bool SdlOffscreen::Capture(const std::filesystem::path& file) {
    return impl_->backend && impl_->backend->Capture(file);
}

std::int64_t SdlOffscreen::textRenders() const {
    return impl_->backend ? impl_->backend->text().cache().renders() : 0;
}
std::int64_t SdlOffscreen::textLayouts() const {
    return impl_->backend ? impl_->backend->text().layouts() : 0;
}

}  // namespace engine::sdl
