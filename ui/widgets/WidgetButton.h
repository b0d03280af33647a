// A button scene object and its named children "Image", "Text" and "CoolDownText", clonable into rows.
#pragma once

#include <string>
#include <string_view>

#include "platform/Ref.h"
#include "platform/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIObject.h"

namespace norvane {

class WidgetButton : public UIObject {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> imageBG;
    engine::Ref<engine::Image> imageIcon;
    engine::Ref<engine::Text> coolDown;

    // Binds the fields to rootObj and its direct children; a missing child leaves its field empty.
    void Init();
    // A bound copy of rootObj named `name`, beside the template and moved by `offset`, at scale 1.
    WidgetButton Clone(std::string_view name, const engine::Vector3& offset) const;
};

}  // namespace norvane
