// A one-line text entry: focused by a click, fed by typed text, ended by Return or by clicking elsewhere.
#pragma once

#include <string>

#include "platform/Ref.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Typing appends at the end and backspace removes the last character; there is no caret to move.
// Escape puts back the text the edit started with, then ends the edit. A field that is switched off
// stops editing without calling the end-edit listeners.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

    // Shows the text (stars for a password).
    Ref<Text> textComponent;
    // Shown while the text is empty.
    Ref<Graphic> placeholder;
    // In characters; 0 for no limit.
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the limit; listeners run when it changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDeselect(PointerEventData& e) override;

    static void Register();

  private:
    void Set(std::string value, bool notify);
    bool Accepts(const std::string& current, char32_t c) const;
    void Refresh();
    void EndEdit();

    std::string text_;
    std::string original_;
    bool focused_ = false;
    int64_t focusFrame_ = -1;
};

}  // namespace engine
