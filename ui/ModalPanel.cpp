/*
 * Asks yes/no questions through one reusable dialog. Choice numbers the question, shows the panel
 * and lets Arm replace each button's listener. A click runs its action first and closes the panel
 * afterwards, but only if no newer question was asked meanwhile.
 */
#include "ui/ModalPanel.h"

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace norvane {

ModalPanel* ModalPanel::Instance() {
    if (!modalPanel) {
        modalPanel = engine::FindObjectOfType<ModalPanel>();
        if (!modalPanel) engine::Log::Warning("ModalPanel: the scene needs one active ModalPanel");
    }
    return modalPanel.get();
}

void ModalPanel::Choice(std::string_view text, Action yesEvent, Action noEvent) {
    ++asked_;
    if (engine::SceneObject* panel = modalPanelObject.get()) panel->SetActive(true);
    Arm(yesButton.get(), std::move(yesEvent));
    Arm(noButton.get(), std::move(noEvent));
    if (engine::Text* label = question.get()) label->SetText(std::string(text));
    if (!question || !yesButton || !noButton || !modalPanelObject)
        engine::Log::Warning("ModalPanel: the dialog lacks its question, a button or its panel object");
}

void ModalPanel::Arm(engine::Button* button, Action action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    engine::Ref<ModalPanel> self(this);
    // Captured by value: if question 4's action calls Choice, asked_ becomes 5, the numbers differ
    // and the new question stays open. The Ref beside it covers an action that destroys the
    // dialog.
    const int asked = asked_;
    button->onClick.AddListener([self, asked, action = std::move(action)] {
        if (action) action();
        // The action may have asked a follow-up question (or destroyed the dialog): leave that one open.
        if (ModalPanel* p = self.get(); p && p->asked_ == asked) p->ClosePanel();
    });
    button->object()->SetActive(true);
}

void ModalPanel::ClosePanel() {
    if (engine::SceneObject* panel = modalPanelObject.get()) panel->SetActive(false);
}

}  // namespace norvane
