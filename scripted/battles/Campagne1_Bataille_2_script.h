// Story battle 2: in a night forest the heroes arrive through time beside a scout of their side that lies
// asleep; waking it (a friend ends a move next to it) brings a dialogue and the hunt for the goblins,
// whose extermination plays the closing dialogue and the heroes' departure.
#pragma once

#include "platform/Ref.h"
#include "text/TextSlots.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace norvane {

class Campagne1_Bataille_2_script : public BatailleHistoire {
  public:
    Campagne1_Bataille_2_script() : BatailleHistoire(2, 3, 8) {}

    // Placed asleep in the scene.
    engine::Ref<Unit> MonEclaireur;
    bool MonEclaireurReveille = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void onUnitReveillee(Unit* unit);
    void onFinStoryTelling(int Ref) override;

    // Turn 1: 2 s, then the objective of waking the scout.
    engine::Routine EvenementObjectifIntro() { return Objectif(2.0f, TextSlots::kObjectiveWakeSoldier); }
    // The waking lines 4 to 6.
    engine::Routine EvenementReveil(GateHold hold);
    // The closing: the camera to the priestess, then the victory dialogue.
    engine::Routine EvenementFin(GateHold hold);

  protected:
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine SequenceVictoire(GateHold hold) override { return EvenementFin(std::move(hold)); }
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;
};

}  // namespace norvane
