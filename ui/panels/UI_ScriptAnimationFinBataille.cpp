/*
 * Takes the last turn from the saved preferences and lowers it by one at each StepMonTour call,
 * which updates the label, drives the animator and raises its speed. A second component loads the
 * scene that follows.
 */
#include "ui/panels/UI_ScriptAnimationFinBataille.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/SceneManager.h"

namespace norvane {

void UI_ScriptAnimationFinBataille::Awake() {
    MonTour = MonTourCourant = SolidPlayerPrefs::GetInt("dernierTour", 0);
    MonAnimator = GetComponent<engine::Animator>();
    if (engine::Text* t = MonTourText.get()) t->SetText(std::to_string(MonTour));
}

void UI_ScriptAnimationFinBataille::StepMonTour() {
    MonTourCourant -= 1;
    if (MonTourCourant > 0)
        if (engine::Text* t = MonTourText.get()) t->SetText(std::to_string(MonTourCourant));
    engine::Animator* anim = MonAnimator.get();
    // From 12 the trigger first fires on the ninth step, at 3, then again at 2 and 1. From 5 it
    // waits for 1.
    if (MonTourCourant == 1 || MonTour - MonTourCourant > kPasAvantAction) {
        if (anim) anim->SetTrigger("Action");
        if (engine::SceneObject* f = Foreground.get()) f->SetActive(true);
    }
    if (!anim) return;
    // The count goes on to 1 whatever the picture shows; a count from 0 or below has nothing to show.
    anim->SetBool(kParamFini, MonTourCourant <= 1);
    anim->speed += kAcceleration;
}

void UI_ScriptAnimationFinBatailleBack::FinAnimation() {
    engine::SceneManager::LoadScene(MonLevelSuivant);
}

}  // namespace norvane
