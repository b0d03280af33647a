/*
 * Init turns a root object into a usable button by looking up its components and named children.
 * Clone copies the root, runs Init on the copy so its fields point at its own children, then
 * positions it relative to the template.
 */
#include "ui/widgets/WidgetButton.h"

#include <string>

#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ObjectCopy.h"

namespace norvane {

void WidgetButton::Init() {
    BindRoot();
    engine::SceneObject* root = rootObj.get();
    button = root ? root->GetComponent<engine::Button>() : nullptr;
    imageBG = root ? root->GetComponent<engine::Image>() : nullptr;
    // Cleared first, so a repeated Init keeps no reference from an earlier root.
    imageIcon = nullptr;
    label = nullptr;
    coolDown = nullptr;
    if (!rootT) return;
    // Grandchildren are not searched, and of two children with the same name the later one wins.
    for (engine::Transform* child : rootT->children()) {
        engine::SceneObject& o = child->object();
        if (o.name() == "Image")
            imageIcon = o.GetComponent<engine::Image>();
        else if (o.name() == "Text")
            label = o.GetComponent<engine::Text>();
        else if (o.name() == "CoolDownText")
            coolDown = o.GetComponent<engine::Text>();
    }
}

WidgetButton WidgetButton::Clone(std::string_view name, const engine::Vector3& offset) const {
    WidgetButton copy;
    engine::SceneObject* source = rootObj.get();
    if (!source) {
        engine::Log::Error("WidgetButton: cannot clone a button whose object is gone");
        // The caller gets an unbound button here, so its references need testing before use.
        return copy;
    }
    engine::Transform* parent = source->transform().parent();
    copy.rootObj = engine::ObjectCopy::Copy(*source, parent, std::string(name));
    copy.Init();
    if (!copy.rootT) return copy;
    copy.rootT->SetLocalPosition(source->transform().localPosition() + offset);
    copy.rootT->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // The rect, not the transform, places an interface object.
    auto* from = source->GetComponent<engine::RectTransform>();
    // The offset counts from the template, not from the previous copy: a template at (10, -20)
    // with offset (0, -30) gives (10, -50).
    if (auto* to = copy.rootObj->GetComponent<engine::RectTransform>(); from && to)
        to->anchoredPosition = from->anchoredPosition + engine::Vector2(offset.x, offset.y);
    return copy;
}

}  // namespace norvane
