/*
 * Paints the canvas draw list in its order, then on request the overlay's labels and sliders.
 * Plain shapes are collected in draw_, while textured images and text go straight to the renderer,
 * so draw_ is flushed before each of those and before a clip change; otherwise shapes would land
 * in the wrong order or under the wrong clip. Paint turns the list's y-up rects into y-down pixels
 * and sets the clip for each item. Partly filled images are cut into triangles in a unit square
 * with y up, which DrawImage maps to the screen.
 */
#include "platform/sdl/SdlUiPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine::sdl {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Follows a ray from c to the border of the unit square: t is the distance to the nearest side it
// heads for. From the centre at 45 degrees, t is 0.5 / 0.707 = 0.707, which gives the corner (1,
// 1). Directions almost parallel to a side skip that side to avoid dividing by nearly zero.
SDL_FPoint OnSquareEdge(SDL_FPoint c, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    if (t > 1e8f) t = 0.0f;
    return SDL_FPoint{std::clamp(c.x + t * dx, 0.0f, 1.0f), std::clamp(c.y + t * dy, 0.0f, 1.0f)};
}

// Centre, start angle and signed sweep of a radial fill, in the unit square with y up.
void RadialFrame(const Image& image, SDL_FPoint& centre, float& start, float& sweep) {
    const float amount = image.fillAmount();
    // With y up, angles grow counter-clockwise, so a clockwise fill sweeps negatively.
    const float dir = image.fillClockwise ? -1.0f : 1.0f;
    // Wraps any origin into 0..3, negative ones too (-1 becomes 3), so it can index the tables.
    const int origin = ((image.fillOrigin % 4) + 4) % 4;
    switch (image.fillMethod) {
        case Image::FillMethod::Radial360: {
            const float starts[] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
            centre = {0.5f, 0.5f};
            start = starts[origin] * kPi / 180.0f;
            sweep = dir * amount * 2.0f * kPi;
            return;
        }
        case Image::FillMethod::Radial180: {
            const SDL_FPoint centres[] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
            const float inwards[] = {90.0f, 0.0f, -90.0f, 180.0f};
            centre = centres[origin];
            // The half turn is centred on the inward direction. From the bottom (90 degrees), a
            // clockwise fill starts at 180 and at amount 0.5 has reached 90.
            start = (inwards[origin] - dir * 90.0f) * kPi / 180.0f;
            sweep = dir * amount * kPi;
            return;
        }
        default: {
            const SDL_FPoint centres[] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
            const float inwards[] = {45.0f, -45.0f, -135.0f, 135.0f};
            centre = centres[origin];
            // A quarter turn around a corner, centred on the diagonal: from the bottom left, a
            // counter-clockwise fill starts at 0 degrees and is full at 90.
            start = (inwards[origin] - dir * 45.0f) * kPi / 180.0f;
            sweep = dir * amount * 0.5f * kPi;
            return;
        }
    }
}

}  // namespace

// Returns three points per triangle in the unit square with y up. An empty list means there is
// nothing to draw.
std::vector<SDL_FPoint> SdlUiPainter::FillTriangles(const Image& image) {
    const auto quad = [](float u0, float v0, float u1, float v1) {
        return std::vector<SDL_FPoint>{{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}};
    };
    const float a = image.fillAmount();
    if (image.type != Image::Type::Filled || a >= 1.0f) return quad(0.0f, 0.0f, 1.0f, 1.0f);
    if (a <= 0.0f) return {};
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1. Other values
            // fill from 0.
            return image.fillOrigin == 1 ? quad(1.0f - a, 0.0f, 1.0f, 1.0f) : quad(0.0f, 0.0f, a, 1.0f);
        case Image::FillMethod::Vertical:
            return image.fillOrigin == 1 ? quad(0.0f, 1.0f - a, 1.0f, 1.0f) : quad(0.0f, 0.0f, 1.0f, a);
        default:
            break;
    }
    SDL_FPoint c;
    float start = 0.0f, sweep = 0.0f;
    RadialFrame(image, c, start, sweep);
    // The fan's corners: both ends of the sweep and every square corner inside it, so edges stay straight.
    std::vector<float> angles{0.0f, std::fabs(sweep)};
    const SDL_FPoint corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const SDL_FPoint& k : corners) {
        // A fan centred on a corner has no direction to that corner.
        if (std::hypot(k.x - c.x, k.y - c.y) < 1e-4f) continue;
        // Measured from the start along the sweep and wrapped to 0..2 pi, so both directions share
        // the same test and sorting.
        float rel = (std::atan2(k.y - c.y, k.x - c.x) - start) * (sweep < 0.0f ? -1.0f : 1.0f);
        rel = std::fmod(rel, 2.0f * kPi);
        if (rel < 0.0f) rel += 2.0f * kPi;
        if (rel < std::fabs(sweep)) angles.push_back(rel);
    }
    // Long sweeps get extra points so no triangle spans more than half a turn.
    for (float f = kPi * 0.5f; f < std::fabs(sweep); f += kPi * 0.5f) angles.push_back(f);
    std::sort(angles.begin(), angles.end());
    std::vector<SDL_FPoint> out;
    const float sign = sweep < 0.0f ? -1.0f : 1.0f;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        // A square corner and an extra point may fall on the same angle; the empty triangle
        // between them is dropped.
        if (angles[i + 1] - angles[i] < 1e-5f) continue;
        out.push_back(c);
        out.push_back(OnSquareEdge(c, start + sign * angles[i]));
        out.push_back(OnSquareEdge(c, start + sign * angles[i + 1]));
    }
    return out;
}

void SdlUiPainter::Paint(int height) {
    drawn_ = 0;
    clipping_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const float h = static_cast<float>(height);
    for (const UiDrawItem& item : Canvas::DrawList()) {
        if (item.color.a <= 0.0f || !item.graphic) continue;
        const Rect& s = item.screenRect;
        // The rect's y is its lower edge with y up: at height 600, a rect at y 100 and 50 high has
        // its top at 450.
        const SDL_FRect rect{s.x, h - s.y - s.height, s.width, s.height};
        Clip(item, height);
        // Clip does not hand an empty area to the renderer, so the item has to be skipped here or
        // it would be drawn under the previous clip.
        if (item.clipped && (clip_.w <= 0 || clip_.h <= 0)) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            DrawImage(*image, item, rect);
            ++drawn_;
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            DrawText(*text, item, rect);
            ++drawn_;
        }
    }
    // Shapes still waiting belong to the last clip, so they are drawn before it is removed.
    draw_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
}

// Overlay rects are used as they are, with y down, unlike the canvas items in Paint.
void SdlUiPainter::PaintOverlay() {
    const auto& items = Overlay::Items();
    if (items.empty()) return;
    const SDL_Color track{90, 96, 110, 220};
    const SDL_Color thumb{235, 235, 240, 255};
    const Color label(1.0f, 1.0f, 1.0f, 1.0f);
    for (const Overlay::Item& item : items) {
        const Rect& r = item.rect;
        if (item.kind == Overlay::Item::Kind::Label) {
            // Puts the sliders queued so far under this label, as in the list order.
            draw_.Flush();
            text_.DrawCentred(item.text, 14, false, label, r.x + r.width * 0.5f, r.y + r.height * 0.5f);
            continue;
        }
        // The thumb is never wider than its track, so its travel cannot be negative. On a track
        // 110 wide, a fraction of 0.5 moves it by 50.
        const float thumbWidth = std::min(10.0f, r.width);
        draw_.FillRect(SDL_FRect{r.x, r.y + r.height * 0.5f - 2.0f, r.width, 4.0f}, track);
        draw_.FillRect(SDL_FRect{r.x + item.fraction * (r.width - thumbWidth), r.y + 4.0f, thumbWidth,
                                 std::max(1.0f, r.height - 8.0f)},
                       thumb);
    }
    draw_.Flush();
}

void SdlUiPainter::Clip(const UiDrawItem& item, int height) {
    if (!item.clipped) {
        if (clipping_) {
            draw_.Flush();
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipping_ = false;
        }
        return;
    }
    const Rect& c = item.clipRect;
    // Edges are rounded outwards, so pixels that are only partly inside stay visible.
    const int x0 = static_cast<int>(std::floor(c.x)), x1 = static_cast<int>(std::ceil(c.xMax()));
    const int top = static_cast<int>(std::floor(static_cast<float>(height) - c.yMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(height) - c.y));
    const SDL_Rect r{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    // Neighbouring items often share a clip; keeping it avoids a flush and lets their shapes stay
    // in one batch.
    if (clipping_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    draw_.Flush();
    clip_ = r;
    clipping_ = true;
    if (r.w > 0 && r.h > 0) SDL_RenderSetClipRect(renderer_, &clip_);
}

void SdlUiPainter::DrawImage(const Image& image, const UiDrawItem& item, const SDL_FRect& box) {
    SDL_Texture* texture = sprites_.Get(image.sprite);
    SDL_FRect rect = box;
    if (texture && image.preserveAspect && image.type != Image::Type::Filled) {
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (tw > 0 && th > 0) {
            // The smaller ratio fits the whole picture: 200x100 in a 100x100 box is scaled by 0.5
            // to 100x50 and moved down by 25.
            const float s = std::min(rect.w / static_cast<float>(tw), rect.h / static_cast<float>(th));
            const float w = static_cast<float>(tw) * s, hgt = static_cast<float>(th) * s;
            rect = SDL_FRect{rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - hgt) * 0.5f, w, hgt};
        }
    }
    const SDL_Color colour = SdlDraw::ToSdl(item.color);
    const std::vector<SDL_FPoint> tris = FillTriangles(image);
    if (tris.empty()) return;
    const auto toScreen = [&](const SDL_FPoint& uv) {
        return SDL_FPoint{rect.x + uv.x * rect.w, rect.y + (1.0f - uv.y) * rect.h};
    };
    if (!texture) {
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
            draw_.Triangle(toScreen(tris[i]), toScreen(tris[i + 1]), toScreen(tris[i + 2]), colour);
        // A named sprite without a picture is a framed panel, so light widgets stand out from light ground.
        if (!image.sprite.empty() && image.type != Image::Type::Filled && rect.w > 4.0f && rect.h > 4.0f) {
            const SDL_FPoint corners[] = {{rect.x, rect.y},
                                          {rect.x + rect.w, rect.y},
                                          {rect.x + rect.w, rect.y + rect.h},
                                          {rect.x, rect.y + rect.h}};
            draw_.Ring(corners, 1.0f, SdlDraw::Shade(colour, 0.7f));
        }
        return;
    }
    draw_.Flush();
    // The buffer is reused between images. Texture rows run downwards, so v is flipped just as the
    // screen position is, and a partial fill uncovers the picture instead of squeezing it.
    vertices_.clear();
    for (const SDL_FPoint& uv : tris)
        vertices_.push_back(SDL_Vertex{toScreen(uv), colour, SDL_FPoint{uv.x, 1.0f - uv.y}});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
}

void SdlUiPainter::DrawText(const Text& text, const UiDrawItem& item, const SDL_FRect& rect) {
    draw_.Flush();
    float scale = item.canvas ? item.canvas->scaleFactor() : 1.0f;
    // The absolute value keeps the font size positive when the transform is mirrored.
    if (const RectTransform* rt = text.rectTransform()) scale *= std::fabs(rt->layout().scale.y);
    const SdlTextPainter::Caret caret = text_.Draw(text, item.color, rect, scale);

    // A focused input field shows a blinking caret after its text.
    SceneObject* owner = text.object();
    // The field is looked up among the text's parents. The check below then limits the caret to
    // the field's own text component, so another text under the same field gets none.
    InputField* field = owner ? owner->GetComponentInParent<InputField>() : nullptr;
    if (field && field->isFocused() && field->textComponent.get() == &text &&
        std::fmod(Time::unscaledTime(), 1.0) < 0.5) {
        // Shown in the first half of each second of unscaled time, in the text's colour, with a
        // width that follows the scale but is at least 1 pixel.
        draw_.FillRect(
            SDL_FRect{std::round(caret.x) + 1.0f, caret.y, std::max(1.0f, scale * 1.5f), caret.height},
            SdlDraw::ToSdl(item.color));
    }
}

}  // namespace engine::sdl
