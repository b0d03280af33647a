// Sprites drawn from their name instead of read from a file: "Gen/<Shape>/<RRGGBB>" is the shape filled
// with that colour on a transparent square, so data can name icons and portraits without image files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class GeneratedSprite {
  public:
    // The arrows point at what an interface shows, so each direction has its own picture.
    enum class Shape { Disc, Square, Diamond, Triangle, Star, Hex, Cross, Ring, ArrowUp, ArrowDown, ArrowLeft, ArrowRight };

    // Width and height of the generated picture, in pixels.
    static constexpr int kSize = 128;

    // True for every name of the "Gen/" family, also a malformed one (which has no file to fall back on).
    static bool IsGenerated(std::string_view name);
    // The sprite a "Gen/" name describes; nullopt with one warning line for an unknown shape or a colour
    // that is not six hex digits. "Circle" is an alias of "Disc".
    static std::optional<GeneratedSprite> FromName(std::string_view name);

    GeneratedSprite(Shape shape, std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : shape_(shape), rgb_{r, g, b} {}

    Shape shape() const { return shape_; }
    // Whether the point (u, v) lies in the shape; both run from -1 to 1, v upwards.
    bool Contains(float u, float v) const;
    // kSize * kSize pixels as R, G, B, A bytes, top row first; edge pixels are partly transparent.
    std::vector<std::uint8_t> Pixels() const;

  private:
    Shape shape_;
    std::uint8_t rgb_[3];
};

}  // namespace engine
