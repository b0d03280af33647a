// A choice among option texts: shows the chosen one in a caption and opens a list of items to click.
#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// The open list is built under the root canvas, on top of everything drawn before it: a "Blocker"
// over the whole screen (a click on it closes the list) and then "Dropdown List" with one child
// "Item N: text" per option, each a button of itemHeight canvas units.
class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 40.0f;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; listeners run once when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Puts the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    SceneObject* list() const { return list_.get(); }
    SceneObject* item(int index) const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Register();

  private:
    int Clamp(int v) const;
    void Set(int v, bool notify);
    void Choose(int index);

    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    std::vector<Ref<SceneObject>> items_;
};

}  // namespace engine
