// The hero's reward panel: the experience gained, a bar that fills frame by frame, and a level-up with the
// new portrait and a second fill against the next level. Its animations start the fills.
#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/widgets/UIsons.h"

namespace norvane {

class UIrecompensePersonnage : public engine::Component {
  public:
    engine::Ref<engine::Text> NbrNiveau, NbrXP, FeedBackXP;
    engine::Ref<engine::Image> ImagePersonnage;
    engine::Ref<engine::SceneObject> BarreXP;
    bool PassageNiveau = false;
    int NiveauPersonnage = 1;
    float XPpersonnage = 0;
    float XPMaxpersonnage = 10;
    float XPMaxpersonnageApresXP = 10;
    float GainsXP = 0;
    std::string SpritePersonnageAvantXP, SpritePersonnageApresXP;
    engine::Ref<UIsons> MonUIsons;
    engine::Ref<engine::Animator> animator;

    static constexpr float kPasRemplissage = 0.3f;
    static constexpr int kSonGain = 16, kSonNiveau = 17;

    void AnimationSimple();
    void AnimationPassageNiveau();

    void Awake() override;

  private:
    engine::Routine Simple();
    engine::Routine Niveau();
    void Barre(float x, float max);
    void Son(int n);
    void Fond(bool on);
};

}  // namespace norvane
