// Renders a generated tone into 16-bit samples, so the game has sound without any sound files.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioClip.h"

namespace engine::sdl {

class SdlToneSynth {
  public:
    // Interleaved signed 16-bit samples for `seconds` at `rate` Hz on `channels` channels; the pitch
    // scales the frequency. A few milliseconds of fade at both ends keep the tone from clicking.
    static std::vector<std::int16_t> Render(const AudioClip::Tone& tone, float seconds, float pitch, int rate,
                                            int channels);
};

}  // namespace engine::sdl
