// The scene's one yes/no dialog: a question and two buttons whose actions each call replaces.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace norvane {

class ModalPanel : public engine::Component {
  public:
    using Action = std::function<void()>;

    engine::Ref<engine::Text> question;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    // What Choice shows and ClosePanel hides; the component itself sits above it so it stays findable.
    engine::Ref<engine::SceneObject> modalPanelObject;

    // The first active panel of the scene, cached while it lives; none (with a warning) when there is none.
    static ModalPanel* Instance();

    // Shows the question with both buttons; a click runs its action and then closes the dialog, unless
    // that action asked a new question. Actions of earlier calls are dropped.
    void Choice(std::string_view text, Action yesEvent, Action noEvent);
    void ClosePanel();

  private:
    void Arm(engine::Button* button, Action action);

    static inline engine::Ref<ModalPanel> modalPanel;
    // Counts Choice calls, so a click closes only the question it answered.
    int asked_ = 0;
};

}  // namespace norvane
