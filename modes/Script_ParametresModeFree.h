// The skirmish settings on the persistent object "ParametresModeFree": the mode and the battle's parameters
// picked on the settings screen, read by the shop, the loading scene, the battles and the result screens.
// A Classic battle may open a series of two or three, kept in the store under "BattleMode_Classic_".
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace norvane {

class Script_ParametresModeFree : public engine::Component {
  public:
    // 2 Classic, 3 Defence; 1 while no mode has been picked.
    int mode = 1;
    // Each setting's "not chosen" value lets the game draw it on the way to the shop.
    int biome = 0;
    int nbr = 1;
    int numero = 1;
    int difficulte = 0;
    int visibilite = 1;
    int race = 1;
    int ennemi = 2;
    int niveau = 1;
    int budget = 1;
    std::string SceneBataille;
    // The rank of the badge the battle just ended won, 0 once shown, -1 none.
    int BadgeDebloque = -1;
    // -1 none, 0 ballista, 1 catapult.
    int TypeMachineDeGuerre = -1;

    static constexpr int kClassic = 2;
    static constexpr int kDefence = 3;
    static constexpr int kNonChoisi = 0;
    static constexpr int kDifficulteNonChoisie = -2;
    // The open series' stored length (0 none) and its current battle.
    static constexpr const char* kCleNbr = "BattleMode_Classic_Nbr";
    static constexpr const char* kCleNumero = "BattleMode_Classic_Numero";

    using Boutons = std::vector<engine::Ref<engine::Button>>;
    std::vector<engine::Ref<engine::Image>> ListeColorisables;
    std::vector<engine::Color> ListeCouleurModes;
    engine::Ref<engine::SceneObject> ZoneNbr;
    Boutons ListeBiomes, Listenbrs, ListeDifficultes, Listevisibilites, Listeraces, Listeennemis, Listeniveaus,
        Listebudgets;
    engine::Ref<engine::RectTransform> SelectronBiome, Selectronnbr, SelectronDifficulte, Selectronvisibilite,
        Selectronrace, Selectronennemi, Selectronniveau, Selectronbudget;
    engine::Ref<engine::Text> TexteMontantBudget;
    engine::Ref<engine::SceneObject> DialogueSuite;
    engine::Ref<engine::Image> SpriteBadge;
    engine::Ref<engine::SceneObject> SpriteObject;
    std::string BadgeRank1Classic, BadgeRank2Classic, BadgeRank3Classic, BadgeRank1Death, BadgeRank2Death,
        BadgeRank3Death;
    // Usable only once a mode is picked.
    engine::Ref<engine::Button> BoutonBoutique, BoutonStats;

    void Start() override;

    void Affiche_Mode(int MonMode);
    void Suivi_biome(int v);
    void Suivi_nbr(int v);
    void Suivi_Difficulte(int v);
    void Suivi_visibilite(int v);
    void Suivi_race(int v);
    void Suivi_ennemi(int v);
    void Suivi_niveau(int v);
    void Suivi_budget(int v);
    void Affiche_biome();
    void Affiche_nbr();
    void Affiche_Difficulte();
    void Affiche_visibilite();
    void Affiche_race();
    void Affiche_ennemi();
    void Affiche_niveau();
    void Affiche_budget();
    void Affiche_Montant_budget();

    void ClickMoiRandom();
    void ClickMoiBoutique();
    void DialogueSuiteOk();
    void DialogueSuiteCancel();

    int GetBudget() const;
    void SetMaMachine(int Machine) { TypeMachineDeGuerre = Machine; }
    int GetMaMachine() const { return TypeMachineDeGuerre; }
    // The best badge's picture in the current mode, empty for none.
    std::string MeilleurBadge() const;
    // The picture of the badge of rank 1 to 3 in a mode; null outside them.
    const std::string* ImageBadge(int unMode, int rang) const;
    // The stored flag of a mode's badge of rank 1 to 3, 1 once won.
    static std::string CleBadge(int unMode, int rang);
    void RandomParam();

    bool ModeChoisi() const { return mode == kClassic || mode == kDefence; }

    // The live settings object of the run, or null outside the skirmish modes.
    static Script_ParametresModeFree* Find();
    // The same for the screens that need it: without one they ask for "MainMenu".
    static Script_ParametresModeFree* FindOuMenu();
    // Picks and redraws a chooser list: every button usable but the chosen one, the selector on it; an index
    // outside the list changes nothing and warns.
    static void AfficheListe(const Boutons& liste, engine::RectTransform* selecteur, int index,
                             const char* nom);

    static void Register();

  private:
    // Draws each setting still at its "not chosen" value (all of them with `tout`), in the draw order.
    void Tirage(bool tout);
    void RedessineChoix();
    void AfficheBoutons();
};

// Keeps the first settings object alive across scenes; a later copy destroys itself.
class ModeFreeKeeper : public engine::Component {
  public:
    static inline engine::Ref<ModeFreeKeeper> instance;
    void Awake() override;
};

// The loading scene "Mode_Free_Chargement": on to the battle the shop named.
class Chargement_Mode_Free : public engine::Component {
  public:
    engine::Ref<Script_ParametresModeFree> MesParametres;
    void Start() override;
};

class Mode_Free_BoutonCancel : public engine::Component {
  public:
    // Closes any open series.
    void ClickMoiMenu();
};

}  // namespace norvane
