/*
 * Starts SDL, the window and the engine's backends, feeds SDL events to them and takes everything
 * down again. Open must succeed before the render, input and cursor objects exist; audio is
 * optional and may stay null. PollEvents handles quitting, window changes and the full-screen keys
 * itself and passes the rest to the input. The glyph and image checks also work without an opened
 * window.
 */
#include "platform/sdl/SdlFrontEnd.h"

#include <SDL_image.h>

#include <string>
#include <unordered_set>

#include "platform/AudioBackend.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/RenderBackend.h"
#include "platform/sdl/SdlFactory.h"

namespace engine::sdl {

SdlFrontEnd::~SdlFrontEnd() {
    // The global backend pointers are cleared while their objects still exist, and only if they
    // still point at this front end's own.
    if (&RenderBackend::Current() == render_.get()) RenderBackend::SetCurrent(nullptr);
    if (audio_ && &AudioBackend::Current() == audio_.get()) AudioBackend::SetCurrent(nullptr);
    audio_.reset();
    cursor_.reset();
    input_.reset();
    // The parts that use the window or its renderer go before the window closes, and SDL itself
    // stops last.
    render_.reset();
    glyphFonts_.reset();
    window_.Close();
    if (imageStarted_) IMG_Quit();
    if (videoStarted_) SDL_Quit();
}

bool SdlFrontEnd::Open() {
    // Fingers are fed as touches and the mouse as a mouse; neither is to be copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Warning(std::string("Window: SDL video cannot start: ") + SDL_GetError());
        // videoStarted_ is still false here, so the destructor would not do this cleanup.
        SDL_Quit();
        return false;
    }
    // Set as soon as SDL runs, so the failing returns below can leave SDL_Quit to the destructor.
    videoStarted_ = true;
    // SDL falls back on drivers that draw into memory; only someone who asks for one gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        Log::Warning("Window: no display to open a window on");
        return false;
    }
    if (!window_.Open("Norvane", kDefaultWidth, kDefaultHeight)) return false;
    // IMG_Init returns the formats that are ready, so the PNG bit is tested. A failure here does
    // not stop the window from opening.
    imageStarted_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    render_ = std::make_unique<SdlRenderBackend>(window_.renderer());
    RenderBackend::SetCurrent(render_.get());
    input_ = std::make_unique<SdlInput>(window_);
    cursor_ = std::make_unique<SdlCursor>(window_.window());
    SDL_StartTextInput();

    // Sound failing at either step leaves audio_ null and no audio backend registered, yet Open
    // still succeeds.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        audio_ = std::make_unique<SdlAudioBackend>();
        if (audio_->Open())
            AudioBackend::SetCurrent(audio_.get());
        else
            audio_.reset();
    } else {
        Log::Warning(std::string("Audio: SDL audio cannot start (") + SDL_GetError() +
                     "); the game runs silent");
    }
    return true;
}

void SdlFrontEnd::PollEvents() {
    // Cursor changes made since the last poll are applied before new events are read.
    if (cursor_) cursor_->Update();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            Device::Quit();
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED ||
                e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                window_.UpdateScreenSize();
            continue;
        }
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            const SDL_Keycode key = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                // Key repeats are swallowed without toggling, so holding the keys switches once.
                // The matching release is kept from the input as well.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) window_.ToggleFullscreen();
                continue;
            }
        }
        if (input_) input_->Handle(e);
    }
}

double SdlFrontEnd::FramePeriod() const {
    // A refresh rate of 60 gives about 0.0167; the rate must not be zero.
    return 1.0 / static_cast<double>(window_.refreshRate());
}

bool SdlFrontEnd::PacedByDisplay() const {
    return window_.vsync();
}

std::u32string SdlFrontEnd::MissingGlyphs(std::string_view utf8) {
    // Once the renderer exists its font chain is shared. Before that, a separate one is made on
    // first use and kept for later calls.
    if (render_) return render_->fonts().Missing(utf8);
    if (!glyphFonts_) glyphFonts_ = std::make_unique<SdlFonts>();
    return glyphFonts_->Missing(utf8);
}

bool SdlFrontEnd::ProbeImage(const std::filesystem::path& png, const std::vector<Vector2>& points,
                             ImageProbe& out) {
    SurfacePtr loaded(IMG_Load(png.string().c_str()));
    if (!loaded) {
        Log::Error("Cannot read " + png.string() + ": " + IMG_GetError());
        return false;
    }
    // One known 32-bit layout lets the loops below read pixels directly, whatever format the PNG
    // had.
    SurfacePtr image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!image) return false;
    // The result is reset only after loading has worked, so a failed call leaves `out` untouched.
    out = ImageProbe{};
    out.width = image->w;
    out.height = image->h;
    // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels and
    // not by the width.
    const int stride = image->pitch / 4;
    const auto* pixels = static_cast<const Uint32*>(image->pixels);
    std::unordered_set<Uint32> colours;
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) colours.insert(pixels[y * stride + x] & 0xFFFFFFu);
    out.colours = static_cast<int>(colours.size());
    for (const Vector2& p : points) {
        const int x = static_cast<int>(p.x);
        // Points count y from the bottom while rows run from the top: in an image 100 high, y 0 is
        // row 99 and y 99 is row 0.
        const int row = image->h - 1 - static_cast<int>(p.y);
        if (x < 0 || x >= image->w || row < 0 || row >= image->h) {
            // A point outside the image still adds an entry, so out.pixels matches `points` index
            // by index.
            out.pixels.push_back(Color::clear);
            continue;
        }
        const Uint32 v = pixels[row * stride + x];
        out.pixels.push_back(Color(static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                                   static_cast<float>((v >> 8) & 0xFF) / 255.0f,
                                   static_cast<float>(v & 0xFF) / 255.0f, 1.0f));
    }
    return true;
}

std::unique_ptr<WindowBackend> MakeSdlFrontEnd() {
    return std::make_unique<SdlFrontEnd>();
}

}  // namespace engine::sdl
