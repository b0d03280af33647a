/*
 * Turns a sprite name into pixels in two stages. FromName splits the name into shape and colour
 * and refuses it if either is wrong; Pixels then tests a grid of sample points per pixel with
 * Contains and makes the alpha from the share that hit. The shapes are formulas on a square from
 * -1 to 1, independent of the picture size.
 */
#include "platform/GeneratedSprite.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/Color.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPrefix = "Gen/";
// Samples per pixel along each axis, so edges are smooth when the sprite is scaled.
constexpr int kSamples = 4;
constexpr float kPi = 3.14159265f;

// A new shape needs an entry here and a case in Contains.
constexpr std::pair<std::string_view, GeneratedSprite::Shape> kShapes[] = {
    {"Disc", GeneratedSprite::Shape::Disc},         {"Circle", GeneratedSprite::Shape::Disc},
    {"Square", GeneratedSprite::Shape::Square},     {"Diamond", GeneratedSprite::Shape::Diamond},
    {"Triangle", GeneratedSprite::Shape::Triangle}, {"Star", GeneratedSprite::Shape::Star},
    {"Hex", GeneratedSprite::Shape::Hex},           {"Cross", GeneratedSprite::Shape::Cross},
    {"Ring", GeneratedSprite::Shape::Ring},         {"ArrowUp", GeneratedSprite::Shape::ArrowUp},
    {"ArrowDown", GeneratedSprite::Shape::ArrowDown}, {"ArrowLeft", GeneratedSprite::Shape::ArrowLeft},
    {"ArrowRight", GeneratedSprite::Shape::ArrowRight}};

// A triangular head over a shaft, pointing up.
bool InArrowUp(float u, float v) {
    // Half the head's width shrinks from about 0.9 at v = 0 to nothing at the tip, v = 0.95.
    const float au = std::fabs(u);
    const bool head = v >= 0.0f && v <= 0.95f && au <= (0.95f - v) * 0.95f;
    const bool shaft = v < 0.0f && v >= -0.9f && au <= 0.28f;
    return head || shaft;
}

// Five points on a circle of radius 1, the inner corners at 0.4, the top point upwards.
bool InStar(float u, float v) {
    std::array<std::pair<float, float>, 10> p{};
    for (int i = 0; i < 10; ++i) {
        // Corners lie 36 degrees apart, starting at 90; even ones are the outer points.
        const float a = kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? 1.0f : 0.4f;
        p[static_cast<std::size_t>(i)] = {r * std::cos(a), r * std::sin(a)};
    }
    bool inside = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const auto [xi, yi] = p[i];
        const auto [xj, yj] = p[j];
        // Counts the edges that cross the horizontal line through the point to its right; an odd
        // number means inside. A level edge fails the first test, so the division never meets a
        // zero height.
        if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

bool GeneratedSprite::IsGenerated(std::string_view name) { return name.starts_with(kPrefix); }

std::optional<GeneratedSprite> GeneratedSprite::FromName(std::string_view name) {
    if (!IsGenerated(name)) return std::nullopt;
    const std::string_view rest = name.substr(kPrefix.size());
    const std::size_t slash = rest.find('/');
    const std::string_view shapeName = rest.substr(0, slash);
    // Without a second slash the colour is empty and the name fails below.
    const std::string_view hex = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    const auto fail = [&](const std::string& why) {
        Log::Warning("Sprite '" + std::string(name) + "': " + why + "; drawn as a plain rectangle");
        return std::nullopt;
    };
    // The length test comes first, as front() needs a non-empty string. "#12345" has six
    // characters too, hence the test for '#'.
    const std::optional<Color> colour = hex.size() == 6 && hex.front() != '#' ? Color::FromHex(hex) : std::nullopt;
    if (!colour) return fail("the colour must be six hex digits (RRGGBB)");
    for (const auto& [n, shape] : kShapes) {
        if (n != shapeName) continue;
        // Rounds to the nearest byte: 0.5 gives 127.5 and so 128.
        const auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(c * 255.0f)); };
        return GeneratedSprite(shape, byte(colour->r), byte(colour->g), byte(colour->b));
    }
    return fail("unknown shape '" + std::string(shapeName) + "'");
}

// Points exactly on an outline count as inside.
bool GeneratedSprite::Contains(float u, float v) const {
    const float au = std::fabs(u), av = std::fabs(v);
    switch (shape_) {
        case Shape::Disc:
            return u * u + v * v <= 1.0f;
        case Shape::Square:
            return au <= 0.85f && av <= 0.85f;
        case Shape::Diamond:
            return au + av <= 1.0f;
        // Half the width falls from 1 at v = -0.8 to 0 at v = 0.9.
        case Shape::Triangle:
            // Apex at the top, base along the bottom.
            return v >= -0.8f && au <= (0.9f - v) / 1.7f;
        case Shape::Star:
            return InStar(u, v);
        // A regular hexagon with corners at distance 1: upright sides at 0.866, half the root of
        // 3, and slanted ones with slope 1 over that root. At the upright sides v reaches 0.5.
        case Shape::Hex:
            // Pointed top and bottom, like the board's tiles.
            return au <= 0.866f && av + au * 0.57735f <= 1.0f;
        case Shape::Cross:
            return (au <= 0.3f && av <= 0.9f) || (av <= 0.3f && au <= 0.9f);
        case Shape::Ring: {
            const float d = u * u + v * v;
            // Compares squared distances, so 0.36 is an inner radius of 0.6.
            return d <= 1.0f && d >= 0.36f;
        }
        case Shape::ArrowUp:
            return InArrowUp(u, v);
        // The point is turned instead of the arrow: for ArrowLeft, (-0.9, 0) becomes (0, 0.9),
        // just under the tip.
        case Shape::ArrowDown:
            return InArrowUp(u, -v);
        case Shape::ArrowLeft:
            return InArrowUp(v, -u);
        case Shape::ArrowRight:
            return InArrowUp(v, u);
    }
    // Reached only by a value outside the enum.
    return false;
}

std::vector<std::uint8_t> GeneratedSprite::Pixels() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(kSize) * kSize * 4);
    const float step = 2.0f / static_cast<float>(kSize * kSamples);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The half puts samples at the centres of their cells, which keeps the grid
                    // symmetric about 0. Rows run downwards while v runs upwards, so v is
                    // subtracted from 1.
                    const float u = -1.0f + (static_cast<float>(x * kSamples + sx) + 0.5f) * step;
                    const float v = 1.0f - (static_cast<float>(y * kSamples + sy) + 0.5f) * step;
                    hits += Contains(u, v) ? 1 : 0;
                }
            std::uint8_t* p = &out[(static_cast<std::size_t>(y) * kSize + static_cast<std::size_t>(x)) * 4];
            // Fully transparent pixels get the colour too, so smoothing across the edge mixes in
            // no other one.
            p[0] = rgb_[0];
            p[1] = rgb_[1];
            p[2] = rgb_[2];
            // Multiplying before dividing keeps the integer result exact at the ends: 16 hits give
            // 255, 8 give 127.
            p[3] = static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    }
    return out;
}

}  // namespace engine
