// The SDL2 desktop front end: window, input, drawing, sound and fonts behind the engine's interfaces.
#pragma once

#include <memory>

#include "platform/WindowBackend.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlCursor.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::sdl {

class SdlFrontEnd : public WindowBackend {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 800;

    SdlFrontEnd() = default;
    // Puts the null backends back and shuts SDL down.
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    bool Open() override;
    // F11 and Alt+Return switch fullscreen and are not passed on; the pointer follows Cursor's settings.
    void PollEvents() override;
    double FramePeriod() const override;
    bool PacedByDisplay() const override;
    std::u32string MissingGlyphs(std::string_view utf8) override;
    bool ProbeImage(const std::filesystem::path& png, const std::vector<Vector2>& points,
                    ImageProbe& out) override;

  private:
    bool videoStarted_ = false;
    bool imageStarted_ = false;
    SdlWindow window_;
    std::unique_ptr<SdlRenderBackend> render_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlCursor> cursor_;
    std::unique_ptr<SdlAudioBackend> audio_;
    std::unique_ptr<SdlFonts> glyphFonts_;
};

}  // namespace engine::sdl
