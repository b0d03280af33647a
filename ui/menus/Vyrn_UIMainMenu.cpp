/*
 * Plays a fade-out state and a transition sound for each of the four menu buttons, which share
 * Transition. Awake first looks up the animators and the camera's sound bank and hides MenuDefis.
 */
#include "ui/menus/Vyrn_UIMainMenu.h"

#include "platform/Camera.h"
#include "units/AudioManager.h"

namespace Vyrn {

void UIMainMenu::Awake() {
    if (engine::Camera* cam = engine::Camera::main()) MonUIsons = cam->GetComponent<norvane::UIsons>();
    animator = GetComponent<engine::Animator>();
    if (engine::SceneObject* m = MenuDefis.get()) Defisanimator = m->GetComponent<engine::Animator>();
    if (engine::SceneObject* m = MenuCampagne1.get()) Campagne1animator = m->GetComponent<engine::Animator>();
    if (engine::SceneObject* m = MenuDefis.get()) m->SetActive(false);
}

void UIMainMenu::Transition(const char* state) {
    if (engine::Animator* a = animator.get()) a->Play(state);
    // The sound is skipped when no bank was found or its list has fewer than 22 entries, since
    // index 21 is read; the animation has started by then either way.
    const norvane::UIsons* sons = MonUIsons.get();
    if (sons && static_cast<int>(sons->Son.size()) > kSonTransition)
        norvane::AudioManager::PlaySound(sons->Son[kSonTransition]);
}

void UIMainMenu::BoutonDefis() {
    Transition("Animation_FadeOut_MainMenuDefis");
}

void UIMainMenu::BoutonCampagne1() {
    Transition("Animation_FadeOut_MainMenuCampagne");
}

void UIMainMenu::BoutonDefisRetourMenu() {
    Transition("Animation_FadeOut_DefisMenu");
}

void UIMainMenu::BoutonCampagne1RetourMenu() {
    Transition("Animation_FadeOut_CampagneMenu");
}

// The argument is ignored: the menu's own object is switched off.
void UIMainMenu::CacheMainMenu(int) {
    object()->SetActive(false);
}

}  // namespace Vyrn
