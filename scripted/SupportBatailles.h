// The battle toolbox of every battle scene, on the grid object "Vyrn_HexGrid": battle statistics, unit
// spawning, free-tile choice, presentation switches, the turn-start routine, the dialogue sequencer, the
// advisor hints, the objective banner, and the rule hooks and achievement tallies that units call.
#pragma once

#include <string>
#include <vector>

#include "battle/flow/GateHold.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"
#include "units/Effect.h"
#include "units/FactionAbility.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace norvane {

class CameraControl;
class COUNTER_script;
class Tile;
class Unit;

class SupportBatailles : public engine::Component {
  public:
    using FinStoryTellingHandler = engine::Event<int>;
    using UnitReveilleeHandler = engine::Event<Unit*>;
    using onDestructionHandler = engine::Event<Tile*>;
    // An event dialogue sequence ended; the argument is the next unread line.
    static inline engine::Event<int> onFinStoryTellingE;
    static inline engine::Event<Unit*> onUnitReveilleeE;
    static inline engine::Event<Tile*> onDestructionE;

    // References and presentation.
    engine::Ref<CameraControl> MonCameraControl;
    engine::Ref<engine::SceneObject> MonCompteur;
    engine::Ref<COUNTER_script> MonCOUNTER_script;
    engine::Ref<engine::SceneObject> MonEcranNoir;
    engine::Ref<engine::Animator> EcranAnimator;
    engine::Ref<engine::SceneObject> BandeCine;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SceneObject>> Selectron;
    // The battle music; the main camera's source unless the scene names one.
    engine::Ref<engine::AudioSource> MonAudioSource;
    engine::AudioClipPtr MaMusique;
    bool FadeOut = false;
    engine::TemplateRef EffetVoyage;

    // Statistics, read by the game-over screen and the mode scripts.
    int unitesTuees = 0;
    int unitesPerdues = 0;
    // Scaled seconds since the scene began.
    float GameTimer = 0.0f;

    // Dialogue lines: entry i of the four lists is line i.
    std::vector<int> TextStoryTelling;
    std::vector<std::string> VignettesStoryTelling;
    std::vector<engine::Ref<Tile>> TileStoryTelling;
    std::vector<bool> SelectronStoryTelling;
    // The next line to show; never reset during a battle.
    int pointeurStoryTelling = 0;
    int pointeurStoryTellingMax = 0;
    // 0 opening (the battle starts at the end), 2 victory, any other an event told to the script.
    int MomentStoryTelling = 0;
    engine::Ref<engine::SceneObject> PanelStoryTelling;
    engine::Ref<engine::Text> ChampsTexte;
    engine::Ref<engine::Image> Vignette;
    engine::AudioClipPtr BipDialogue;

    // Advisor hints.
    engine::Ref<engine::SceneObject> PanelAdvisorGlobal;
    engine::Ref<engine::SceneObject> PanelAdvisor;
    engine::Ref<engine::Text> ChampsTexteAdvisor;
    engine::Ref<engine::Text> ChampsTexteCompteurAdvisor;
    engine::Ref<engine::Image> ImageAdvisor;
    std::vector<int> TextAdvisor;
    std::vector<std::string> SpritesAdvisor;
    engine::Ref<engine::Toggle> OuvertureAdvisorDemarrage;
    int pointeurTextAdvisor = 0;

    // Objective banner.
    engine::Ref<engine::Text> MaPhase;

    // Cleared when a sleep ability is cast; read at a victory in story battle 2.
    bool NoSommeil = true;
    // A copy of the faction-ability database; the rules apply copies of entries 1 (charge end),
    // 2 (shoulder to shoulder), 5 (two adjacent allies) and 6 (three or more), by position.
    std::vector<FactionAbility> MesComp;
    // Per-turn achievement tallies, back to 0 at every end of turn.
    int AchievementVictimesFoudre = 0;
    int AchievementVictimesMachines = 0;
    float AchievementNBR_PV = 0;
    // Rule visuals and sounds; the goblin's may be absent.
    engine::TemplateRef ParticulesReveil;
    engine::AudioClipPtr SonFeuPapaisant;
    engine::TemplateRef FXTransforme;
    engine::TemplateRef MonGrosMonstre;
    engine::TemplateRef GobExploEffet;
    engine::AudioClipPtr GobExploSon;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Gives back the holds the toolbox keeps (a dialogue's, a defeat's).
    void OnDestroy() override;
    void Update() override;

    // Spawning and tile choice.
    Unit* SpawnUnite(const engine::TemplateRef& MonUnite, Tile* MaTile, int MaFaction, float MonAngle);
    int ChoisirUneTile(const std::vector<engine::Ref<Tile>>& SpawnTiles);
    Tile* ChoisirUneTile(int Horimin, int Horimax, int Vertmin, int Vertmax);
    int ChoisirUneTile_NoRandom(const std::vector<engine::Ref<Tile>>& SpawnTiles);
    Tile* ChoisirUneTile_NoRandom(int Horimin, int Horimax, int Vertmin, int Vertmax);
    Tile* DeltaTile(Tile* MaTile, int Delta);
    bool TileIncluse(const Tile* Matile, int Horimin, int Horimax, int Vertmin, int Vertmax) const;
    // The board tile named "Tile_<x>x<y>" under this object's "HexGrid", or null.
    Tile* TileAt(int x, int y) const;
    // A walkable tile no unit holds.
    static bool Libre(const Tile* t);
    // Where a unit rises on a fallen one's tile: the tile itself when free, else a free walkable neighbour;
    // null when none.
    static Tile* PlaceLibre(Tile* tile);
    // A scenery template (a snow pile) instantiated on the tile, unrotated; nothing when either is missing.
    static void PoserSur(const engine::TemplateRef& decor, const Tile* tile);

    // Presentation.
    void EcranNoir(bool OnOff);
    void BandesCine(bool OnOff);
    void SelectronOn(int NumSelectron, Tile* Matile);
    void SelectronOff(int NumSelectron);
    void EteindreTile(Tile* MaTile);
    void allumeTile(Tile* MaTile);
    void FadeTo(engine::AudioClipPtr MonClip);
    void MusiqueLoop(bool Loupe);
    float GetGameTimer() const { return GameTimer; }
    void destructionTile(Tile* MaTile);

    // Turn start: the caller holds the camera and hands over its hold of the gate, then starts the returned
    // routine on its own component; it frees both 0.6 s later.
    engine::Routine EvenementDebutdeTour(Unit* MonCendor, int MonTourCourant, GateHold hold);
    void GestionCamera();
    void ArriveeDuTemps(Unit* Cendor, Unit* Pretresse);
    void DepartDuTemps(Unit* Cendor, Unit* Pretresse);

    // Dialogue: the sequence holds the gate from its launch to its end, which also gives back the hold of a
    // turn event that ends with it.
    void LancementStoryTelling(int Moment, int pointeurMax);
    // The same, for a sequence that hands over its hold: the dialogue's second release gives back that hold
    // instead of a hold taken by a turn event.
    void LancementStoryTelling(int Moment, int pointeurMax, GateHold relais);
    void FinPhraseStoryTelling();
    void PhraseStoryTelling();

    // Advisor and banner.
    void InitialisePanelAdvisor();
    void ChangeTextAdvisor(int changement);
    void SwitchAdvisorPref();
    void AffichePanelAdvisor();
    void MasquePanelAdvisor();
    void LancementPanelAdvisor();
    void NouveauTextedePhase(const std::string& MonTexte, float MonDelay);

    // Rule hooks, subscribed while enabled.
    void OnGameStart() {}
    void OnDebutDuTour();
    void OnFinDuTour();
    void onUnitFinDeMVT(Unit* unit);
    void onUnitFinDeTELEPORTATION(Unit* unit);
    void onUnitDestroyed(Unit* unit);
    void onGobDestroyed(Tile* MaTile);
    void OnGameOver(int factionID);

    // Removes every unit's close-formation mark, then marks each unit with two or more adjacent allies.
    void OnFinMVT_DGCritique();
    void OnFinMVT_FeuApaisant(Unit* unit);
    void OnFinMVT_Sommeil(Unit* unit);
    void OnFinMVT_Charge(Unit* unit);
    void OnFinMVT_PetitMonstre(Unit* unit);
    void Rafraichissement() {}
    void ReveilSommeil(Unit* MaUnit);
    // The defeat 3 s after the death of a hero of the player's side.
    void MortPersonnage(Unit* MaUnit);
    // A dead elemental's summoner may summon again.
    void MortElementaire(Unit* MaUnit);
    void NbrHPsoins(float Nbr);
    void NbrCumulSoins(float Nbr);
    void NbrTUESmachines(int Nbr);
    void CumulTUESmachines(int Nbr);
    void NbrVictimesFoudre(int Nbr);

    float HPsoignes() const { return AchievementNBR_PV; }
    // A hero's death has begun the defeat (it ends the battle 3 s later).
    bool DefaiteEnCours() const { return defeatStarted_; }
    // Line p is in all four line lists.
    bool LigneExiste(int p) const;

    // The battle number at the end of a scene name ("_7", "_12"), or 0 when there is none.
    static int NumeroBataille(const std::string& scene);

  private:
    void FinStoryTelling();
    engine::Routine LigneStoryTelling(int p);
    engine::Routine ArreterAnimateurAdvisor();
    engine::Routine AfficherPhase(float delay);
    engine::Routine Arrivee(engine::Ref<engine::SceneObject> cendor,
                            engine::Ref<engine::SceneObject> pretresse);
    engine::Routine Depart(engine::Ref<engine::SceneObject> cendor,
                           engine::Ref<engine::SceneObject> pretresse);
    void Voyage(const engine::SceneObject* at);
    engine::Animator* AnimatorOf(engine::Ref<engine::Animator>& cache, engine::SceneObject* obj);
    void StepMusic();
    // A copy of MesComp entry `index` applied to the unit; nothing when the database lacks it.
    void AppliquerComp(Unit& unit, std::size_t index);
    engine::Routine AffichageRegenFX(engine::Ref<Unit> unit, float delay);
    engine::Routine SoinFeuApaisant(engine::Ref<Unit> unit);
    engine::Routine FinCharge(engine::Ref<engine::SceneObject> particles);
    engine::Routine Transformation(engine::Ref<Unit> petit, GateHold hold);
    engine::Routine Defaite(GateHold hold);
    engine::Routine ExplosionGob(engine::Vector3 pos, GateHold hold);

    bool defeatStarted_ = false;
    GateHold dialogueHold_;
    // The hold of the sequence that ends with the running dialogue, when it handed one over.
    GateHold relaisHold_;
    // Kept once the defeat is declared: the battle stays frozen until the scene goes.
    GateHold defeatHold_;
};

}  // namespace norvane
