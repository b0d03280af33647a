// The rewind animation after a won battle: counts the turn number down from the last turn played,
// one step per animation event, faster at each step.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

namespace norvane {

class UI_ScriptAnimationFinBataille : public engine::Component {
  public:
    int MonTour = 12;
    int MonTourCourant = 12;
    engine::Ref<engine::Text> MonTourText;
    engine::Ref<engine::SceneObject> Foreground;
    engine::Ref<engine::Animator> MonAnimator;

    // Animator parameter set once the label shows 1 (or never will): the animation then plays its end.
    static constexpr const char* kParamFini = "Fini";
    static constexpr int kPasAvantAction = 8;
    static constexpr float kAcceleration = 0.5f;

    void Awake() override;
    void StepMonTour();
};

class UI_ScriptAnimationFinBatailleBack : public engine::Component {
  public:
    std::string MonLevelSuivant = "Campagne1_Victoire";

    void FinAnimation();
};

}  // namespace norvane
