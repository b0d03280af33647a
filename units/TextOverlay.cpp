/*
 * Both constructors fill the fields before raising the static event, so subscribers receive a
 * complete object.
 */
#include "units/TextOverlay.h"

#include "platform/Log.h"

namespace norvane {

TextOverlay::TextOverlay(const engine::Vector3& p, std::string m) : pos(p), msg(std::move(m)) {
    // Subscribers must copy what they keep, since the overlay may be a temporary.
    if (onTextOverlayE.HasSubscribers()) onTextOverlayE.Raise(*this);
}

TextOverlay::TextOverlay(const engine::Vector3& p, std::string m, const engine::Color& col)
    : pos(p), msg(std::move(m)), color(col), useColor(true) {
    if (onTextOverlayE.HasSubscribers())
        onTextOverlayE.Raise(*this);
    else
        engine::Log::Info("empty");
}

}  // namespace norvane
