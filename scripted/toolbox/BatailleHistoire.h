// The story-battle form of the battle-script skeleton, shared by the campaign's story scripts: the battle
// number stored when created, the check of the scene's data at the start, the arrival of the hero and the
// priestess through time before the opening dialogue, the victory dialogue and the departure before the
// victory, sequences under a hold of their own, and the developer keys.
#pragma once

#include <functional>
#include <string>

#include "battle/flow/GateHold.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace norvane {

class BatailleHistoire : public Campagne1_Bataille_vierge_script {
  public:
    // The priestess who travels in time with the hero.
    engine::Ref<Unit> Pretresse;

    void Awake() override;
    // Gives back the departure's hold: the battle is over.
    void OnDestroy() override;
    void LancementDeLaBataille() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onFinStoryTelling(int Ref) override;

    virtual engine::Routine ArriveeDuTemps();
    virtual engine::Routine DepartDuTemps();

    // A scripted sequence that has no hold of its own (it starts after a dialogue has already released the
    // turn-start hold, or in the middle of a turn) and ends in a dialogue or the toolbox's turn-start
    // routine: it gets a hold of the gate and the busy camera, and hands the hold over to that end, which
    // gives it back once.
    using Sequence = std::function<engine::Routine(GateHold)>;
    void SequenceAvecMaintien(const Sequence& sequence);
    // Begins the victory sequence, unless it has begun or a defeat is under way; from then on nothing
    // turns the battle into a defeat.
    bool CommencerVictoire();
    bool Victoire() const { return victoire_; }

  protected:
    // The battle's number and the last lines of its opening and victory dialogues.
    BatailleHistoire(int numero, int derniereLigneIntro, int derniereLigneVictoire)
        : numero_(numero),
          derniereLigneIntro_(derniereLigneIntro),
          derniereLigneVictoire_(derniereLigneVictoire) {}

    // Where a battle finds its heroes at the opening; by default they are scene data.
    virtual void TrouverHeros() {}
    // The opening that runs beside StartTimer; by default the arrival through time.
    virtual engine::Routine Ouverture() { return ArriveeDuTemps(); }
    // The end of the arrival, once the heroes stand on the board; by default the opening dialogue.
    virtual void ApresArrivee();
    // The victory sequence under the hold its dialogue gives back; by default the victory dialogue.
    virtual engine::Routine SequenceVictoire(GateHold hold);
    // The scene data the battle needs, checked when it starts: the heroes and every dialogue line.
    virtual void VerifierScene();
    // F1 to F4 start the battle's own events.
    virtual void EvenementDeveloppeur(int touche) { (void)touche; }
    void TouchesDeveloppeur() override;

    // The camera glides to the point or the tile in `duree` s; nothing without a camera or a tile.
    void CameraSur(const engine::Vector3& position, float duree);
    void CameraSur(const Tile* tile, float duree);
    // One error line naming the scene and the field when `present` is false.
    bool Verifier(bool present, const std::string& champ) const;
    // Lines 0 to `derniere` in all four line lists of the toolbox.
    void VerifierLignes(int derniere) const;
    // The objective banner with text slot `slot`, `attente` s from now.
    engine::Routine Objectif(float attente, int slot);
    // The dialogue ending a sequence, which gives back the hold handed over; without a toolbox the hold
    // and the camera are freed at once.
    void Dialogue(int moment, int derniere, GateHold hold);

    bool victoire_ = false;
    // The departure first frames the hero; a battle whose victory sequence has done so turns it off.
    bool cameraAuDepart_ = true;

  private:
    int numero_;
    int derniereLigneIntro_;
    int derniereLigneVictoire_;
    GateHold departHold_;
};

}  // namespace norvane
