/*
 * Keeps an image's fill amount in range and registers its scene fields and callable methods on top
 * of those of Graphic.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

// NaN is tested first because its comparisons are all false, so clamping can't be relied on to
// catch it.
void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
}

void Image::Register() {
    ComponentRegistry::Register<Image>("Image")
        .Inherit("Graphic")
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Custom("fillAmount",
                [](Image& image, const nlohmann::json& v, LoadContext&) -> std::string {
                    if (!v.is_number()) return "expected a number";
                    // Uses the setter so loaded values obey the same range: 1.5 becomes 1.
                    image.SetFillAmount(v.get<float>());
                    return "";
                })
        .Method("SetFillAmount", &Image::SetFillAmount)
        .Method("SetSprite", &Image::SetSprite);
}

}  // namespace engine
