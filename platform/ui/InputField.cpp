/*
 * Edits a UTF-8 string from the characters typed each frame while the field has focus, and mirrors
 * it in a text component and a placeholder. A click activates the field, Update applies the
 * typing, and a line break, Escape or deselection ends the edit. Edits go through Set, which cuts,
 * compares, refreshes and then notifies. Lengths are counted in code points, not bytes.
 */
#include "platform/ui/InputField.h"

#include "platform/ComponentRegistry.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    // Continuation bytes look like 10xxxxxx, so counting the others counts characters: C3 A9 is
    // two bytes but one code point.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

std::string CutToCodePoints(const std::string& s, std::size_t limit) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Cuts just before the lead byte of the first character over the limit, so no sequence
            // is split.
            if (n == limit) return s.substr(0, i);
            ++n;
        }
    }
    return s;
}

// Drops continuation bytes from the end until the lead byte has gone too.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) return;
    }
}

// The length in bytes of the UTF-8 sequence starting with this byte (1 for stray bytes).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Depends on the text so far: a minus is taken only as the first character, and a decimal point
// only once.
bool InputField::Accepts(const std::string& current, char32_t c) const {
    const bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c >= 0x20 && c != 0x7F;
        case ContentType::IntegerNumber:
            return digit || (c == '-' && current.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && current.empty()) ||
                   (c == '.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::Set(std::string value, bool notify) {
    if (characterLimit > 0) value = CutToCodePoints(value, static_cast<std::size_t>(characterLimit));
    // Update calls this on every focused frame, so an unchanged value must stop here or listeners
    // would hear of edits that never happened.
    if (value == text_) return;
    text_ = std::move(value);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string value) {
    Set(std::move(value), true);
}
void InputField::SetTextWithoutNotify(std::string value) {
    Set(std::move(value), false);
}

void InputField::Refresh() {
    if (Text* t = textComponent.get())
        t->text = contentType == ContentType::Password ? std::string(CodePoints(text_), '*') : text_;
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || readOnly || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    // Kept so that Escape can restore it.
    original_ = text_;
    // Typing from the frame after the click on.
    focusFrame_ = Time::frameCount();
    if (EventSystem* es = EventSystem::current()) es->SetSelected(object());
}

void InputField::DeactivateInputField() {
    if (focused_) EndEdit();
}

void InputField::EndEdit() {
    // Cleared before the event, so a listener that deactivates the field doesn't end the edit
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::Update() {
    if (!focused_ || Time::frameCount() == focusFrame_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Set(original_, true);
        EndEdit();
        return;
    }
    const std::string& typed = Input::inputString();
    // Works on a copy so a frame's typing gives one change event: "ab" with a backspace and "c"
    // typed goes straight to "ac".
    std::string next = text_;
    bool ended = false;
    for (std::size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        // Limits a sequence cut off at the end of the input to the bytes there are.
        const std::size_t len = std::min(SequenceLength(lead), typed.size() - i);
        const std::string piece = typed.substr(i, len);
        i += len;
        if (lead == '\b') {
            PopCodePoint(next);
        } else if (lead == '\n' || lead == '\r') {
            // Input after the line break is dropped; what came before is still set below, ahead of
            // onEndEdit.
            ended = true;
            // Longer sequences aren't decoded; 0x80 stands for them, which the standard and
            // password types accept and the others refuse.
            break;
        } else if (Accepts(next, len == 1 ? static_cast<char32_t>(lead) : char32_t{0x80})) {
            // Goes on rather than stopping, so a later backspace or line break still counts.
            if (characterLimit > 0 && CodePoints(next) >= static_cast<std::size_t>(characterLimit)) continue;
            next += piece;
        }
    }
    Set(std::move(next), true);
    if (ended) EndEdit();
}

void InputField::Awake() {
    Selectable::Awake();
    // Trims loaded text directly, without a change event.
    if (characterLimit > 0) text_ = CutToCodePoints(text_, static_cast<std::size_t>(characterLimit));
    Refresh();
}

// Quietly: a field switched off or torn down with its scene tells no listener.
void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& e) {
    Selectable::OnDeselect(e);
    DeactivateInputField();
}

void InputField::Register() {
    ComponentRegistry::Register<InputField>("InputField")
        .Inherit("Selectable")
        .Field("text", &InputField::text_)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("readOnly", &InputField::readOnly)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText);
}

}  // namespace engine
