// The story-battle form of the battle-script skeleton, shared by the campaign's story scripts: the battle
// number stored when created, the arrival of the hero and the priestess through time before the opening
// dialogue, the victory dialogue and the departure before the victory, and the developer keys.
#pragma once

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace norvane {

class BatailleHistoire : public Campagne1_Bataille_vierge_script {
  public:
    // The priestess who travels in time with the hero.
    engine::Ref<Unit> Pretresse;

    void Awake() override;
    void LancementDeLaBataille() override;
    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onFinStoryTelling(int Ref) override;

    virtual engine::Routine ArriveeDuTemps();
    virtual engine::Routine DepartDuTemps();

  protected:
    // The battle's number and the last lines of its opening and victory dialogues.
    BatailleHistoire(int numero, int derniereLigneIntro, int derniereLigneVictoire)
        : numero_(numero),
          derniereLigneIntro_(derniereLigneIntro),
          derniereLigneVictoire_(derniereLigneVictoire) {}

    // Where a battle finds its heroes at the opening; by default they are scene data.
    virtual void TrouverHeros() {}
    // F1 to F4 start the battle's own events.
    virtual void EvenementDeveloppeur(int touche) { (void)touche; }
    void TouchesDeveloppeur() override;

    bool victoire_ = false;

  private:
    int numero_;
    int derniereLigneIntro_;
    int derniereLigneVictoire_;
};

}  // namespace norvane
