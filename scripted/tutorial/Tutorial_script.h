// The tutorial director on "Vyrn_HexGrid" of the scene "Tutorial", beside the battle toolbox: 22 steps that
// show a text in the tutorial window, point with arrows, spawn the units the step needs, move the camera and
// fix the tiles the player may act on (the board input asks for them). It follows the battle-script skeleton
// for its opening, and replaces the skeleton's turn, death and end steps by its own.
#pragma once

#include <string>

#include "battle/board/TileList.h"
#include "battle/flow/GateHold.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class Tile;
class Unit;

class Tutorial_script : public Campagne1_Bataille_vierge_script {
  public:
    static constexpr int kDerniereEtape = 21;
    static constexpr int kAchievementTutoriel = 34;

    int EtapeTuto = 0;
    // Empty: every tile is allowed.
    TileList ListeTilesAutorisees;

    engine::Ref<Tile> Matile;

    // The player's first unit; faction 0's first unit on the board when the scene names none.
    engine::Ref<Unit> Allie1;
    engine::Ref<Unit> Allie2, Allie3, Allie4, AllieCendor;
    engine::Ref<Unit> Ennemi1, Ennemi2, Ennemi3;
    engine::TemplateRef UniteType1, UniteType2, UniteType3, UniteType4, UniteCendor;
    engine::Ref<Tile> TileChevalier, TileLancier, TileCharge, TileChevalierFin, TileCendor;

    engine::Ref<engine::SceneObject> FenetreTuto;
    engine::Ref<engine::Text> TitreTuto;
    engine::Ref<engine::Text> TexteTuto;
    engine::Ref<engine::SceneObject> BoutonTutoObj;
    engine::Ref<engine::SceneObject> BlocClick;
    engine::Ref<engine::SceneObject> Cache_ButtonEnd;
    engine::Ref<engine::SceneObject> Cache_ButtonsCompetences;
    engine::Ref<engine::SceneObject> HexsChargeTuto;
    engine::Ref<engine::SceneObject> fleche1, fleche2, fleche3, fleche4, fleche5, fleche6, fleche7, fleche8,
        fleche9;
    engine::AudioClipPtr SonReussite;
    engine::AudioClipPtr SonVictoire;

    const TileList& GetTilesAutorisees() const { return ListeTilesAutorisees; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Gives back the gate while the scene goes between steps 0 and 6.
    void OnDestroy() override;

    // The window's continue button.
    void ClickMoi();

    void IntroBatailleDefis() override { LancementDeLaBataille(); }
    // Only on a player's turn, and not on the first: the step moves on.
    void OnDebutDuTour() override;
    // Hides every arrow.
    void OnFinDuTour() override;
    void OnGameOver(int factionID) override;
    // Losing every unit does not end the tutorial.
    void onFIN(int IDFaction) override { (void)IDFaction; }
    void onUnitDestroyed(Unit* unit) override;
    void onUnitFinDeMVT(Unit* unit) override;
    void onAttaque(Unit* unit);
    void onUnitCompetence(Unit* unit);
    void onAbilityButtonClick(int ID);

    engine::Routine EventTuto();
    engine::Routine SonReussiteDecale(float delai);
    engine::Routine EvenementTempoFlecheFINTOUR();

    // The end-turn button is uncovered: its shortcut may end the turn too.
    bool FinDeTourDecouverte() const;
    // Whether the gate hold of steps 0 to 6 is still taken.
    bool GateTenue() const { return gate_.held(); }
    // The tile a unit stands on, or the one it last stood on once it has fallen.
    Tile* TileDe(const engine::Ref<Unit>& unit) const;
    // A free walkable tile at `distance` from `depart` (the toolbox's draw), or the nearest distance to it.
    Tile* TileAEcart(Tile* depart, int distance, const char* pour);

  private:
    engine::Routine Etape(int n);
    engine::Routine ClickDiffere();
    void EtapeSuivante();
    void Autoriser(TileList tiles);
    void Autoriser(Tile* tile);
    void ViderTiles() { ListeTilesAutorisees.clear(); }
    static TileList Autour(Tile* tile, int n);
    void Camera(Tile* tile, float duree);
    void Corps(int slot);
    void Titre(int slot);
    void AlignerCorps(bool centre);
    void Fenetre(bool on);
    void Selectionner(const engine::Ref<Unit>& unit);
    void Victoire(const engine::Ref<Unit>& unit);
    void Son(float delai);
    // Spawns a unit with its facing, or logs an error and gives null when the tile or template is missing.
    Unit* Apparition(const engine::TemplateRef& tpl, Tile* tile, int faction, float angle, const char* nom);
    void EnnemiTutoriel(Unit* u, float hp);
    // The unit's ID list gains `id`, its ability list is rebuilt and every ability is bound to it.
    static void AjouterCompetence(Unit* u, int id);
    static bool Vivant(const engine::Ref<Unit>& u);
    void Reserver(bool reserve);
    void Verifier();

    GateHold gate_;
    bool gateRendu_ = false;
    // Step routines still running.
    int etapesEnCours_ = 0;
    // Where each unit last stood, kept for after its object has gone.
    struct Trace {
        const engine::Ref<Unit>* unit;
        engine::Ref<Tile> tile;
    };
    Trace traces_[8] = {{&Allie1, {}}, {&Allie2, {}}, {&Allie3, {}}, {&Allie4, {}},
                        {&AllieCendor, {}}, {&Ennemi1, {}}, {&Ennemi2, {}}, {&Ennemi3, {}}};
    void Suivre(Unit* unit);
};

}  // namespace norvane
