/*
 * Reads the render target back into memory, changes the pixels on the CPU and draws them over the
 * target again. Apply runs greyscale first, at full size; for a blur it then shrinks the picture,
 * blurs the small copy and lets linear scaling stretch it back. Without blur the full picture
 * returns unscaled. The pixel buffer and both textures are kept between calls, so frames of an
 * unchanged size reuse them.
 */
#include "platform/sdl/SdlPostEffects.h"

#include <algorithm>

namespace engine::sdl {
namespace {

// The blur works on a picture this many times smaller; scaling it back up smooths it further for free.
constexpr int kReduce = 4;
// Counted in reduced pixels: 2 to each side makes a window of 5, which spans 20 pixels of the full
// picture at a reduction of 4.
constexpr int kRadius = 2;

// In ARGB8888 the shifts 0, 8, 16 and 24 pick blue, green, red and alpha.
std::uint32_t Channel(std::uint32_t p, int shift) {
    return (p >> shift) & 0xFFu;
}

}  // namespace

void SdlPostEffects::Greyscale(std::vector<std::uint32_t>& pixels) {
    for (std::uint32_t& p : pixels) {
        // The weights add up to 256, so the shift by 8 is the division: white stays 255, and pure
        // red gives 77 * 255 >> 8 = 76.
        const std::uint32_t l = (77u * Channel(p, 16) + 150u * Channel(p, 8) + 29u * Channel(p, 0)) >> 8;
        p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
    }
}

std::vector<std::uint32_t> SdlPostEffects::Reduce(const std::vector<std::uint32_t>& pixels, int width,
                                                  int height, int factor, int& outWidth, int& outHeight) {
    // Rounds down but never to 0: width 10 with factor 4 gives 2 blocks, and columns 8 and 9 fall
    // in neither.
    outWidth = std::max(1, width / factor);
    outHeight = std::max(1, height / factor);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            std::uint32_t sum[4] = {0, 0, 0, 0};
            int n = 0;
            // The height and width checks matter when a side is shorter than the factor: a picture
            // 3 wide gives one block averaged over 3 columns, not 4.
            for (int dy = 0; dy < factor && y * factor + dy < height; ++dy) {
                const std::size_t row =
                    static_cast<std::size_t>(y * factor + dy) * static_cast<std::size_t>(width);
                for (int dx = 0; dx < factor && x * factor + dx < width; ++dx) {
                    const std::uint32_t p = pixels[row + static_cast<std::size_t>(x * factor + dx)];
                    for (int c = 0; c < 4; ++c) sum[c] += Channel(p, c * 8);
                    ++n;
                }
            }
            std::uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= (sum[c] / static_cast<std::uint32_t>(std::max(n, 1))) << (c * 8);
            out[static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth) +
                static_cast<std::size_t>(x)] = v;
        }
    }
    return out;
}

// Two passes along lines stand in for a square window: at radius 2 each pixel costs 5 + 5 reads
// instead of 25. The radius must not be negative, or the window is empty and n is 0.
void SdlPostEffects::BoxBlur(std::vector<std::uint32_t>& pixels, int width, int height, int radius) {
    std::vector<std::uint32_t> line(static_cast<std::size_t>(std::max(width, height)));
    // Index turns a line number and a place on that line into a pixel offset, so one loop serves
    // both rows and columns.
    const auto pass = [&](int count, int length, auto index) {
        for (int i = 0; i < count; ++i) {
            // The line is copied first because results go back into pixels; otherwise later
            // windows would average values already blurred.
            for (int j = 0; j < length; ++j) line[static_cast<std::size_t>(j)] = pixels[index(i, j)];
            for (int j = 0; j < length; ++j) {
                std::uint32_t sum[4] = {0, 0, 0, 0};
                int n = 0;
                // The window is cut off at the ends and n counts what is left: at j = 0 with
                // radius 2 it averages 3 pixels, so borders do not darken.
                for (int k = std::max(0, j - radius); k <= std::min(length - 1, j + radius); ++k) {
                    for (int c = 0; c < 4; ++c) sum[c] += Channel(line[static_cast<std::size_t>(k)], c * 8);
                    ++n;
                }
                std::uint32_t v = 0;
                for (int c = 0; c < 4; ++c) v |= (sum[c] / static_cast<std::uint32_t>(n)) << (c * 8);
                pixels[index(i, j)] = v;
            }
        }
    };
    const auto w = static_cast<std::size_t>(width);
    pass(height, width,
         [&](int row, int x) { return static_cast<std::size_t>(row) * w + static_cast<std::size_t>(x); });
    pass(width, height,
         [&](int col, int y) { return static_cast<std::size_t>(y) * w + static_cast<std::size_t>(col); });
}

// The texture stays owned by the slot passed in and is replaced when the size changes, which ends
// the old pointer. Smooth takes effect at creation alone, so a slot must be used with one setting.
SDL_Texture* SdlPostEffects::Streaming(TexturePtr& texture, int width, int height, bool smooth) {
    int w = 0, h = 0;
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &w, &h);
    if (!texture || w != width || h != height) {
        texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        width, height));
        if (!texture) return nullptr;
        // The picture replaces what is on the target instead of being mixed with it by alpha.
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    return texture.get();
}

void SdlPostEffects::Apply(int width, int height, bool blur, bool greyscale) {
    if ((!blur && !greyscale) || width <= 0 || height <= 0) return;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The null rectangle reads the whole target, so width and height must be the target's own size
    // or the buffer would not fit. A failed read leaves the picture as it was.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width * 4) != 0)
        return;
    if (greyscale) Greyscale(pixels_);
    SDL_Texture* out = nullptr;
    if (blur) {
        int w = 0, h = 0;
        std::vector<std::uint32_t> small = Reduce(pixels_, width, height, kReduce, w, h);
        BoxBlur(small, w, h, kRadius);
        out = Streaming(reduced_, w, h, true);
        if (out) SDL_UpdateTexture(out, nullptr, small.data(), w * 4);
    } else {
        out = Streaming(full_, width, height, false);
        if (out) SDL_UpdateTexture(out, nullptr, pixels_.data(), width * 4);
    }
    if (out) SDL_RenderCopy(renderer_, out, nullptr, nullptr);
}

}  // namespace engine::sdl
