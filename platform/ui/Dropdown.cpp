/*
 * Keeps a chosen index within the option texts, mirrors it in the caption, and builds the
 * clickable list from plain scene objects each time it opens. Show creates the blocker, the list
 * and the item buttons; a click on an item goes through Choose, which sets the value and then
 * calls Hide to destroy them all. The reference to the list doubles as the open flag, so Show and
 * Hide must keep it in step with the objects.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

RectTransform* AddRect(SceneObject* o) {
    auto* rt = o->GetComponent<RectTransform>();
    return rt ? rt : o->AddComponent<RectTransform>();
}

}  // namespace

// With no options the index is 0, which RefreshShownValue then shows as an empty caption. With
// five options, 9 becomes 4 and -2 becomes 0.
int Dropdown::Clamp(int v) const {
    if (options.empty()) return 0;
    return Mathf::Clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // The index is the same, but the option's text may have been edited, so the caption is
        // still refreshed.
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int v) {
    Set(v, true);
}
void Dropdown::SetValueWithoutNotify(int v) {
    Set(v, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so listeners are not told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get())
        caption->text = value_ >= 0 && value_ < static_cast<int>(options.size())
                            ? options[static_cast<std::size_t>(value_)]
                            : "";
}

SceneObject* Dropdown::item(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

void Dropdown::Show() {
    if (IsExpanded() || !isActiveAndEnabled() || !IsInteractable()) return;
    auto* own = GetComponent<RectTransform>();
    Canvas* canvas = own ? own->canvas() : nullptr;
    // The list goes under the canvas when there is one, otherwise beside the dropdown.
    Transform* host = canvas ? &canvas->transform() : transform().parent();
    // The listeners below hold this reference instead of a bare this, so a click after the
    // dropdown is gone does nothing.
    const Ref<Dropdown> self(this);

    // Created before the list, so the list and its items draw above it and get clicks first.
    SceneObject* blocker = CreateObject("Blocker", host);
    AddRect(blocker)->Stretch();
    blocker->AddComponent<Image>()->color = Color::clear;
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    SceneObject* list = CreateObject("Dropdown List", host);
    RectTransform* listRect = AddRect(list);
    const Rect below = own ? own->canvasRect() : Rect();
    const float height = itemHeight * static_cast<float>(options.size());
    // Under the dropdown, or above it when the screen ends first.
    const bool above = canvas && below.yMin() - height < 0.0f && below.yMax() + height <= canvas->size().y;
    listRect->anchorMin = listRect->anchorMax = Vector2::zero;
    listRect->pivot = Vector2(0.0f, above ? 0.0f : 1.0f);
    listRect->anchoredPosition = Vector2(below.xMin(), above ? below.yMax() : below.yMin());
    listRect->sizeDelta = Vector2(below.width, height);
    list->AddComponent<Image>();
    list_ = list;

    items_.clear();
    const int fontSize = captionText ? captionText->fontSize : 14;
    const Color textColor = captionText ? captionText->color : Color::black;
    for (std::size_t i = 0; i < options.size(); ++i) {
        SceneObject* item = CreateObject("Item " + std::to_string(i) + ": " + options[i], &list->transform());
        RectTransform* r = AddRect(item);
        r->anchorMin = Vector2(0.0f, 1.0f);
        r->anchorMax = Vector2(1.0f, 1.0f);
        r->pivot = Vector2(0.5f, 1.0f);
        // Items hang from the list's top edge: at 40 units each, item 2 sits at -80.
        r->anchoredPosition = Vector2(0.0f, -itemHeight * static_cast<float>(i));
        r->sizeDelta = Vector2(0.0f, itemHeight);
        item->AddComponent<Image>();
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (self) self->Choose(index);
        });
        SceneObject* label = CreateObject("Item Label", &item->transform());
        AddRect(label)->Stretch();
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = fontSize;
        text->color = textColor;
        // The label must not take the hit, so that the pointer finds the item's own image.
        text->raycastTarget = false;
        items_.emplace_back(item);
    }
}

void Dropdown::Hide() {
    // Both references are reset, so a second call finds nothing left to destroy.
    for (Ref<SceneObject>* part : {&list_, &blocker_})
        if (SceneObject* o = part->get()) {
            // Gone from hits and drawing at once; freed at the end of the frame.
            o->SetActive(false);
            Destroy(o);
            part->reset();
        }
    items_.clear();
}

void Dropdown::Choose(int index) {
    // Choosing the current option again tells no listener, yet the list still closes.
    SetValue(index);
    Hide();
}

void Dropdown::Awake() {
    Selectable::Awake();
    // The registered "value" field writes value_ without Clamp, so it is brought into range here.
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The open list does not hang under this object, so it would stay on screen without this call.
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    IsExpanded() ? Hide() : Show();
}

void Dropdown::Register() {
    ComponentRegistry::Register<Dropdown>("Dropdown")
        .Inherit("Selectable")
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value_)
        .Field("captionText", &Dropdown::captionText)
        .Field("itemHeight", &Dropdown::itemHeight)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide);
}

}  // namespace engine
