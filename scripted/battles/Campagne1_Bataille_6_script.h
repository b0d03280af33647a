// Story battle 6: goblins pour out of three sewers. The player seals them in order by standing on each
// sewer's tile; a player unit in the far corner sets off the goblin boss riding a troll, who comes out of
// the third sewer; the battle is won as soon as the computer's side is wiped out.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "scripted/toolbox/BatailleHistoire.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class Tile;

class Campagne1_Bataille_6_script : public BatailleHistoire {
  public:
    Campagne1_Bataille_6_script() : BatailleHistoire(6, 3, 6) {}

    // Sewers sealed.
    bool Egout1 = false;
    bool Egout2 = false;
    bool Egout3 = false;
    // Where a player unit seals each sewer; the first and third are also their sewers' camera targets, and
    // the goblin boss comes out on the third.
    engine::Ref<Tile> TileEgout1;
    engine::Ref<Tile> TileEgout2;
    engine::Ref<Tile> TileEgout3;
    engine::Ref<Tile> TileVisualEgout2;
    std::vector<engine::Ref<Tile>> SpawnTilesEgout1;
    std::vector<engine::Ref<Tile>> SpawnTilesEgout2;
    std::vector<engine::Ref<Tile>> SpawnTilesEgout3;
    engine::Ref<engine::SceneObject> TagEgout1, TagEgout2, TagEgout3;
    engine::Ref<engine::SceneObject> LumiereEgout1, LumiereEgout2, LumiereEgout3;
    engine::Ref<engine::SceneObject> EboulementEgout1, EboulementEgout2, EboulementEgout3;
    engine::Ref<engine::SceneObject> RocherEgout1, RocherEgout2, RocherEgout3;
    engine::AudioClipPtr SonEboulementPetit;
    engine::AudioClipPtr SonReussite;
    engine::TemplateRef GobelinCC;
    engine::TemplateRef GobelinDist;
    engine::TemplateRef GobelinMonteTroll;
    // The goblin boss has been set off / has come out.
    bool Sortie_GobelinMonteTroll = false;
    bool _GobelinMonteTroll = false;
    int NbrGobTuesSteam = 0;

    void onUnitDestroyed(Unit* unit) override;
    void onFIN(int IDFaction) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onUnitFinDeTELEPORTATION(Unit* unit) override;
    void onFinStoryTelling(int Ref) override;

    engine::Routine ArriveeDuTemps() override;
    engine::Routine EvenementDeTour(GateHold hold) override;
    engine::Routine PopGobEgoutsTour2(GateHold hold);
    // Holds the gate itself; `tourHold`, the turn start's, goes to the toolbox's turn-start routine.
    engine::Routine SortieDuGobBoss(GateHold tourHold);
    engine::Routine TestEgout(int RefEgout);
    void EvenementEboulementDEBUT();
    // The victory: the heroes leave at once.
    void EvenementEboulementFin();

    // A goblin at one spawn point, unless it holds a unit or cannot be walked on.
    Unit* SpawnGobelin(Tile* tile, float angle);

  protected:
    engine::Routine SequenceVictoire(GateHold hold) override;
    void VerifierScene() override;
    void EvenementDeveloppeur(int touche) override;

  private:
    struct Egout {
        bool& ferme;
        Tile* tile;
        Tile* cible;
        const std::vector<engine::Ref<Tile>>& spawns;
        engine::SceneObject* tag;
        engine::SceneObject* lumiere;
        engine::SceneObject* eboulement;
        engine::SceneObject* rocher;
    };
    Egout Sewer(int n);
    void VerifierChemin(Tile* tile, const std::string& champ) const;
    void ArriveeSurTile(Unit* unit);
    // Line 4, 1 s after the turn-2 goblins, and the developer's lines 5 and 6.
    engine::Routine LigneDesEgouts(GateHold hold);
    engine::Routine Eboulement(GateHold hold);
    bool scellementEnCours_ = false;
};

}  // namespace norvane
