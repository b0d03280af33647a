// A button scene object and its named children "Image", "Text" and "CoolDownText", clonable into rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ComponentRegistry.h"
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

// Scene data of a list of buttons: their root objects by path; the component binds them itself.
template <class C, std::vector<WidgetButton> C::*List>
std::string ReadButtons(C& c, const nlohmann::json& v, engine::LoadContext& ctx) {
    if (!v.is_array()) return "expected a list of object paths";
    (c.*List).assign(v.size(), {});
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::string err = engine::FieldCodec<engine::Ref<engine::SceneObject>>::Read(v[i], (c.*List)[i].rootObj, ctx);
        if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    return "";
}

}  // namespace norvane
