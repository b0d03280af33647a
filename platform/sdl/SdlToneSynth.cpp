/*
 * Computes a tone sample by sample: a waveform value from the phase, scaled by volume and a fade
 * at both ends, then written to all channels alike. Nothing is kept between calls, so equal
 * arguments give equal samples.
 */
#include "platform/sdl/SdlToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Mathf.h"

namespace engine::sdl {
namespace {
constexpr float kFadeSeconds = 0.005f;
constexpr float kHeadroom = 0.8f;
}  // namespace

std::vector<std::int16_t> SdlToneSynth::Render(const AudioClip::Tone& tone, float seconds, float pitch,
                                               int rate, int channels) {
    // Fractions of a frame are dropped, and a negative length gives an empty result.
    const auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
    const auto width = static_cast<std::size_t>(std::max(1, channels));
    std::vector<std::int16_t> out(frames * width);
    // The pitch counts as at least 0.01 and the result as at least 1 Hz.
    const double frequency = std::max(1.0, static_cast<double>(tone.frequency) * std::max(0.01f, pitch));
    const float gain = Mathf::Clamp01(tone.volume) * kHeadroom;
    const float fade = kFadeSeconds * static_cast<float>(rate);
    // Xorshift state: it must not be zero, or it would stay zero.
    std::uint32_t noise = 0x9E3779B9u;
    for (std::size_t i = 0; i < frames; ++i) {
        // Taken from the frame index instead of a running sum, so rounding errors do not build up
        // over a long tone.
        const double phase = std::fmod(static_cast<double>(i) * frequency / rate, 1.0);
        float v = 0.0f;
        switch (tone.waveform) {
            case AudioClip::Waveform::Sine:
                v = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
                break;
            case AudioClip::Waveform::Square:
                v = phase < 0.5 ? 1.0f : -1.0f;
                break;
            case AudioClip::Waveform::Triangle:
                v = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
                break;
            case AudioClip::Waveform::Sawtooth:
                v = static_cast<float>(2.0 * phase - 1.0);
                break;
            case AudioClip::Waveform::Noise:
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                v = static_cast<float>(noise) / 2147483648.0f - 1.0f;
                break;
        }
        const float t = static_cast<float>(i);
        // The smallest of full level, fade-in and fade-out. At 44100 Hz a fade lasts 220.5 frames;
        // a tone shorter than two fades peaks below full level.
        const float envelope = std::min({1.0f, t / fade, (static_cast<float>(frames) - t) / fade});
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v * gain * envelope, -1.0f, 1.0f) * 32767.0f));
        std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(i * width), width, s);
    }
    return out;
}

}  // namespace engine::sdl
