// Plays the player's side of the tutorial when the computer plays every side (--ai-both): it reads the
// window and clicks its continue button, and does what the open step asks with the unit the step selected,
// through the entry points a person's input reaches (the buttons' clicks, the board's tap, the ability bar's
// pointer-down, the target selection) and only while nothing covers them and the gate is clear.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

class Tile;
class Tutorial_script;
class Unit;

class TutorialAutopilot : public engine::Component {
  public:
    // Between two looks at the screen.
    static constexpr float kPas = 0.25f;

    void Start() override;

  private:
    engine::Routine Jouer();
    // One action at most; true when it acted.
    bool Agir(Tutorial_script& tuto);
    bool Continuer(Tutorial_script& tuto);
    // The end-turn button, once it is uncovered.
    bool FinDeTour(Tutorial_script& tuto);
    bool Competence(Unit* unit, int prefabID);
    bool Deplacer(Tutorial_script& tuto, Unit* unit, Unit* ennemi);

    engine::Ref<Tutorial_script> tuto_;
    // Game time at which the window was first seen with its button, or negative.
    double fenetreVue_ = -1;
    int etapeVue_ = -1;
    // The step whose ability has been cast, so it is cast once.
    int competenceLancee_ = -1;
};

}  // namespace norvane
