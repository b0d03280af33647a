// The desktop side of a run: a window with its input, drawing, sound and fonts; a headless run has none.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/Vector2.h"

namespace engine {

class WindowBackend {
  public:
    // What a saved picture holds, for checks of the drawing.
    struct ImageProbe {
        int width = 0;
        int height = 0;
        // Distinct colours in the whole picture.
        int colours = 0;
        // At the asked points, in their order.
        std::vector<Color> pixels;
    };

    virtual ~WindowBackend() = default;

    // Opens the window and makes its render and audio backends current; false (and a log line) when no
    // window can be had.
    virtual bool Open() = 0;
    // Hands the window's events since the last call to InputFeed; closing the window asks the game to quit.
    virtual void PollEvents() = 0;
    // Seconds per frame at the display's rate (1/60 when it is unknown).
    virtual double FramePeriod() const = 0;
    // Presenting a frame already waits for the display.
    virtual bool PacedByDisplay() const = 0;

    // The characters of the text that no font of the chain draws with a real glyph (works unopened).
    virtual std::u32string MissingGlyphs(std::string_view utf8) = 0;
    // Reads a PNG back; points are pixels with (0, 0) at the bottom left. False when it cannot be read.
    virtual bool ProbeImage(const std::filesystem::path& png, const std::vector<Vector2>& points,
                            ImageProbe& out) = 0;
};

}  // namespace engine
