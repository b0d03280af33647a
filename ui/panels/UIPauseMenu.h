// The battle's pause panel: resume, open the options screen, or leave for the main menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIPauseMenu : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> pauseMenuObj;
    engine::Ref<engine::SceneObject> optionMenuObj;
    engine::Ref<engine::SceneObject> boiteQuitter;

    static inline engine::Ref<UIPauseMenu> instance;
    static inline bool isOn = true;

    static void Show();
    static void Hide();

    // Opens or closes the menu, except once the battle is over.
    void OnPauseButton();
    void OnResumeButton();
    void OnOptionButton();
    void OnMainMenuButton();

    // Also bound in scene data: the options screen's close button in battle returns to the menu.
    void _Show();
    void _Hide();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace norvane
