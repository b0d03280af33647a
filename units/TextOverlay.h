// A floating combat text: creating one publishes it for the HUD to draw.
#pragma once

#include <string>

#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Vector3.h"

namespace norvane {

class TextOverlay {
  public:
    using TextOverlayHandler = engine::Event<const TextOverlay&>::Function;
    static inline engine::Event<const TextOverlay&> onTextOverlayE;

    engine::Vector3 pos;
    std::string msg;
    engine::Color color;
    // False: the HUD uses its own default colour.
    bool useColor = false;

    TextOverlay(const engine::Vector3& p, std::string m);
    // With nobody listening, writes "empty" to the log instead.
    TextOverlay(const engine::Vector3& p, std::string m, const engine::Color& col);
};

}  // namespace norvane
