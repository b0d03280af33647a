/*
 * Runs the tutorial as a numbered sequence of steps. EtapeTuto holds the current number; a
 * continue click, a unit event or the start of a player turn raises it, and EventTuto then plays
 * that step one frame later in Etape. A step sets the text, the covers, the arrows, the allowed
 * tiles and the units, and the handlers test the same number to judge whether the player did what
 * was asked. The gate taken in step 0 is held until step 6, and etapesEnCours_ counts the steps
 * still playing so that a continue click can wait for them.
 */
#include "scripted/tutorial/Tutorial_script.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/tutorial/TutorialAutopilot.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "ui/hud/UIAbilityButtonUnit.h"
#include "units/AbilityManagerUnit.h"
#include "units/AudioManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

// These ids serve twice: kSoin is added to Allie3 in step 11, and onAbilityButtonClick waits for
// both. If an id differed from the button's, the click would not lead on to the next step.
constexpr int kSoin = 6;
constexpr int kRetourTemps = 4;

}  // namespace

// --- creation and subscriptions --------------------------------------------------------------------------

void Tutorial_script::Awake() {
    Campagne1_Bataille_vierge_script::Awake();
    // The board and the factions are built by now (the battle controller comes first in the scene).
    if (!Allie1) {
        // A scene that sets no Allie1 gets the first unit of faction 0, since most of the steps
        // place units or aim the camera from it.
        const auto& units = FactionManager::GetAllUnitsOfFaction(0);
        if (!units.empty()) Allie1 = units.front();
    }
    Verifier();
    Montrer(FenetreTuto, false);
    // Clicks stay blocked from here until step 4 has shown its window.
    Montrer(BlocClick, true);
    Montrer(BoutonTutoObj, true);
    CameraControl::CameraOccupe = true;
    Reserver(true);
    // The component is added to this same object because the autopilot looks for its
    // Tutorial_script there.
    if (AIManager::playsEverySide) object()->AddComponent<TutorialAutopilot>();
}

// Only reports: each missing reference gets its own error in the log at the start, and nothing is
// changed or stopped. Later helpers can therefore pass over some missing pieces without a second
// message, as Apparition does for an empty template.
void Tutorial_script::Verifier() {
    const auto manque = [](const char* nom) {
        engine::Log::Error(std::string("Tutorial: the scene sets no ") + nom + "; the steps that need it skip it");
    };
    if (!support) manque("SupportBatailles");
    if (!Allie1) manque("Allie1");
    const std::pair<const engine::Ref<engine::SceneObject>*, const char*> objets[] = {
        {&FenetreTuto, "FenetreTuto"},     {&BoutonTutoObj, "BoutonTutoObj"},
        {&BlocClick, "BlocClick"},         {&Cache_ButtonEnd, "Cache_ButtonEnd"},
        {&Cache_ButtonsCompetences, "Cache_ButtonsCompetences"}, {&HexsChargeTuto, "HexsChargeTuto"},
        {&fleche1, "fleche1"}, {&fleche2, "fleche2"}, {&fleche3, "fleche3"}, {&fleche4, "fleche4"},
        {&fleche5, "fleche5"}, {&fleche6, "fleche6"}, {&fleche7, "fleche7"}, {&fleche8, "fleche8"},
        {&fleche9, "fleche9"}};
    for (const auto& [ref, nom] : objets)
        if (!*ref) manque(nom);
    if (!TitreTuto) manque("TitreTuto");
    if (!TexteTuto) manque("TexteTuto");
    const std::pair<const engine::Ref<Tile>*, const char*> tiles[] = {
        {&TileChevalier, "TileChevalier"}, {&TileLancier, "TileLancier"}, {&TileCharge, "TileCharge"},
        {&TileChevalierFin, "TileChevalierFin"}, {&TileCendor, "TileCendor"}};
    for (const auto& [ref, nom] : tiles)
        if (!*ref) manque(nom);
    const std::pair<const engine::TemplateRef*, const char*> modeles[] = {
        {&UniteType1, "UniteType1"}, {&UniteType2, "UniteType2"}, {&UniteType3, "UniteType3"},
        {&UniteType4, "UniteType4"}, {&UniteCendor, "UniteCendor"}};
    for (const auto& [ref, nom] : modeles)
        if (ref->empty()) manque(nom);
}

// The knight's tiles and the charge line stay out of every draw and free move until step 14 needs them.
void Tutorial_script::Reserver(bool reserve) {
    const auto poser = [reserve](Tile* t) {
        // An occupied tile keeps its state in both directions, so reserving does not touch the
        // ground under a unit.
        if (t && !t->unit) t->walkable = !reserve;
    };
    for (Tile* t : {TileChevalier.get(), TileLancier.get(), TileCharge.get(), TileCendor.get()}) poser(t);
    Tile* depart = TileChevalier.get();
    Tile* arrivee = TileCharge.get();
    if (!depart || !arrivee) return;
    // The tiles between the knight's start and his charge's end, on the line between them.
    const int longueur = GridManager::GetDistance(depart, arrivee, false);
    for (const auto& ref : GridManager::GetTilesWithinDistance(depart, longueur, false, false)) {
        Tile* t = ref.get();
        if (t && GridManager::GetDistance(depart, t, false) + GridManager::GetDistance(t, arrivee, false) == longueur)
            poser(t);
    }
}

void Tutorial_script::OnEnable() {
    Campagne1_Bataille_vierge_script::OnEnable();
    // These events belong to the classes and not to one unit, so they outlive this script. Each
    // Add needs its Remove in OnDisable, or the event would still call a script that is gone.
    Unit::onUnitFinDeCBTE.Add(this, &Tutorial_script::onAttaque);
    Unit::OnUnitCompetenceE.Add(this, &Tutorial_script::onUnitCompetence);
    UIAbilityButtonUnit::onAbilityButtonClickHandlerE.Add(this, &Tutorial_script::onAbilityButtonClick);
}

void Tutorial_script::OnDisable() {
    Campagne1_Bataille_vierge_script::OnDisable();
    Unit::onUnitFinDeCBTE.Remove(this, &Tutorial_script::onAttaque);
    Unit::OnUnitCompetenceE.Remove(this, &Tutorial_script::onUnitCompetence);
    UIAbilityButtonUnit::onAbilityButtonClickHandlerE.Remove(this, &Tutorial_script::onAbilityButtonClick);
}

// A battle left before step 6 has not yet given back the gate taken in step 0, so it is completed
// here.
void Tutorial_script::OnDestroy() { gate_.Complete(0); }

// --- opening, turns, end ---------------------------------------------------------------------------------

void Tutorial_script::OnDebutDuTour() {
    // Takes the place of the standard turn start. The first player turn plays the step as it
    // stands; each later one first adds 1. This is how step 6 is left: the walk uncovers the
    // end-turn button, and the player's next turn makes the step 7.
    if (!FactionManager::IsPlayerTurn()) return;
    TourCourant += 1;
    if (TourCourant != 1) EtapeTuto += 1;
    StartRoutine(EventTuto());
}

void Tutorial_script::OnFinDuTour() {
    // Arrows are hidden at the end of a turn whatever the step, so none is carried into the next
    // turn.
    for (auto* f : {&fleche1, &fleche2, &fleche3, &fleche4, &fleche5, &fleche6, &fleche7, &fleche8, &fleche9})
        Montrer(*f, false);
}

void Tutorial_script::OnGameOver(int factionID) {
    (void)factionID;
    Norvane_GameServices::Unlock_Simple_Achievement(kAchievementTutoriel);
}

void Tutorial_script::ClickMoi() {
    // A step still setting up (a spawn half a second after its window) ends first: a quick click would
    // otherwise play the next step on a unit not there yet, and the tutorial could not go on.
    if (etapesEnCours_ > 0) {
        StartRoutine(ClickDiffere());
        return;
    }
    EtapeSuivante();
}

// Waits until the steps being played have run to their end, then advances. A click during step 8,
// whose window opens before Allie2 arrives, thus moves to step 9 once Allie2 has been spawned and
// can be selected.
engine::Routine Tutorial_script::ClickDiffere() {
    co_await engine::WaitWhile{[this] { return etapesEnCours_ > 0; }};
    EtapeSuivante();
}

void Tutorial_script::EtapeSuivante() {
    // The number changes at once but the step plays a frame later, so a handler called in between
    // already sees the new number.
    EtapeTuto += 1;
    StartRoutine(EventTuto());
}

// --- the handlers that act on the step -------------------------------------------------------------------

void Tutorial_script::Suivre(Unit* unit) {
    // A trace pairs one of the script's unit references with the last tile known for it. A unit
    // without a tile leaves its trace as it was, so TileDe can still answer for a fallen unit.
    for (Trace& t : traces_)
        if (t.unit->get() == unit && unit->tile) t.tile = unit->tile;
}

void Tutorial_script::onUnitFinDeMVT(Unit* unit) {
    // Done before the branches, because some of them set the allowed tile for the action that
    // follows the walk.
    ViderTiles();
    if (!unit) return;
    Suivre(unit);
    if (EtapeTuto == 6 && unit == Allie1.get()) {
        Son(0);
        Montrer(fleche6, true);
        Montrer(Cache_ButtonEnd, false);
    } else if (EtapeTuto == 7 && unit == Allie1.get()) {
        // After the walk only the enemy's tile is allowed, which leaves the attack as the next
        // thing to do on the board.
        Autoriser(TileDe(Ennemi1));
    } else if (EtapeTuto == 11 && unit == Allie3.get()) {
        Autoriser(TileDe(Allie3));
        Montrer(fleche8, true);
        // The ability buttons, covered when step 11 began, open once Allie3 has walked. No later
        // step covers them again, so they are also open for steps 13 and 17.
        Montrer(Cache_ButtonsCompetences, false);
    } else if (EtapeTuto == 13 && unit == Allie1.get()) {
        Autoriser(TileDe(Ennemi3));
    } else if (EtapeTuto == 15 && unit == Allie4.get()) {
        Montrer(HexsChargeTuto, false);
    } else if (EtapeTuto == 19 && unit == Allie4.get()) {
        Autoriser(TileDe(Ennemi2));
        Montrer(HexsChargeTuto, false);
    }
}

// The two attacks lead on differently. In step 7 the attack only uncovers the end-turn button, and
// the next player turn or the enemy's death changes the step; in step 15 the attack itself does.
void Tutorial_script::onAttaque(Unit* unit) {
    if (!unit) return;
    if (EtapeTuto == 7 && unit == Allie1.get()) {
        Son(1);
        StartRoutine(EvenementTempoFlecheFINTOUR());
        Montrer(Cache_ButtonEnd, false);
    } else if (EtapeTuto == 15 && unit == Allie4.get()) {
        Son(1);
        Montrer(HexsChargeTuto, false);
        EtapeSuivante();
    }
}

void Tutorial_script::onUnitCompetence(Unit* unit) {
    if (!unit) return;
    if (EtapeTuto == 11 && unit == Allie3.get()) {
        Son(0);
    } else if (EtapeTuto == 13 && unit == Allie1.get()) {
        Montrer(fleche8, false);
        Camera(TileDe(Ennemi3), 0.5f);
    } else if (EtapeTuto == 18 && unit == AllieCendor.get()) {
        // The ability used in step 18 is the one whose button ended step 17: the click chose it,
        // and its use on a target leads to step 19.
        EtapeSuivante();
    }
}

void Tutorial_script::onAbilityButtonClick(int ID) {
    if (EtapeTuto == 11 && ID == kSoin) {
        Son(0);
        Montrer(fleche8, false);
        EtapeSuivante();
    } else if (EtapeTuto == 17 && ID == kRetourTemps) {
        // Allows the target's tile straight away, for the frame that passes before step 18 sets
        // its own list.
        Autoriser(TileCharge.get());
        EtapeSuivante();
    } else if (EtapeTuto == 13) {
        Son(0);
    }
}

void Tutorial_script::onUnitDestroyed(Unit* unit) {
    if (!unit) return;
    // Comes first so that the last tile is noted: step 8 measures from Ennemi1's tile even when
    // Ennemi1 has just fallen.
    Suivre(unit);
    if (unit == Ennemi1.get()) {
        Son(0);
        // The limit keeps a death caused by the script from skipping a step. Step 10 itself
        // strikes a surviving Ennemi1, and that death, coming at 10, must not lead to 11. The
        // limit of 14 for Ennemi3 works the same way with the blow in step 14.
        if (EtapeTuto < 10) EtapeSuivante();
    } else if (unit == Ennemi2.get()) {
        if (EtapeTuto < 20) EtapeSuivante();
    } else if (unit == Ennemi3.get()) {
        Son(0);
        if (EtapeTuto < 14) EtapeSuivante();
    }
}

// --- timed helpers ---------------------------------------------------------------------------------------

engine::Routine Tutorial_script::SonReussiteDecale(float delai) {
    if (delai > 0) co_await engine::WaitSeconds{delai};
    AudioManager::PlaySound(SonReussite);
}

void Tutorial_script::Son(float delai) {
    // Without a delay the sound starts within this call; a positive delay needs a routine to wait
    // in.
    if (delai <= 0)
        AudioManager::PlaySound(SonReussite);
    else
        StartRoutine(SonReussiteDecale(delai));
}

engine::Routine Tutorial_script::EvenementTempoFlecheFINTOUR() {
    Montrer(fleche5, false);
    co_await engine::WaitSeconds{2.0f};
    Montrer(fleche6, true);
}

// --- small helpers ---------------------------------------------------------------------------------------

bool Tutorial_script::FinDeTourDecouverte() const { return !Cache_ButtonEnd || !Cache_ButtonEnd->activeInHierarchy(); }

bool Tutorial_script::Vivant(const engine::Ref<Unit>& u) { return u && !u->IsDestroyed(); }

// The tile of a living unit, else the last one in its trace, else null. The trace is found by the
// address of the reference, so callers must pass the member itself, such as Ennemi1; a copy of it
// would find no trace.
Tile* Tutorial_script::TileDe(const engine::Ref<Unit>& unit) const {
    if (Vivant(unit) && unit->tile) return unit->tile.get();
    for (const Trace& t : traces_)
        if (t.unit == &unit) return t.tile.get();
    return nullptr;
}

void Tutorial_script::Autoriser(TileList tiles) { ListeTilesAutorisees = std::move(tiles); }

void Tutorial_script::Autoriser(Tile* tile) {
    ListeTilesAutorisees.clear();
    // A null tile leaves the list empty, which the autopilot reads as no limit, so a missing tile
    // does not shut the board.
    if (tile) ListeTilesAutorisees.emplace_back(tile);
}

TileList Tutorial_script::Autour(Tile* tile, int n) {
    // No tile gives an empty list, with the same effect as in Autoriser.
    if (!tile) return {};
    return GridManager::GetTilesWithinDistance(tile, n, true, false);
}

void Tutorial_script::Camera(Tile* tile, float duree) {
    if (CameraControl* cam = MonCameraControl.get(); cam && tile) cam->MouvementCamera(tile, duree);
}

void Tutorial_script::Corps(int slot) {
    if (engine::Text* t = TexteTuto.get()) t->SetText(Localisation::Ltxt[slot]);
}

void Tutorial_script::Titre(int slot) {
    if (engine::Text* t = TitreTuto.get()) t->SetText(Localisation::Ltxt[slot]);
}

// Step 0 centres its welcome text and step 1 goes back to the left; the later steps keep that
// setting.
void Tutorial_script::AlignerCorps(bool centre) {
    if (engine::Text* t = TexteTuto.get())
        t->alignment = centre ? engine::Text::Alignment::UpperCenter : engine::Text::Alignment::UpperLeft;
}

void Tutorial_script::Fenetre(bool on) { Montrer(FenetreTuto, on); }

void Tutorial_script::Selectionner(const engine::Ref<Unit>& unit) {
    if (Vivant(unit)) GameControl::SelectUnit(unit.get());
}

void Tutorial_script::Victoire(const engine::Ref<Unit>& unit) {
    if (!Vivant(unit)) return;
    if (UnitAnimation* a = unit->unitAnim.get()) a->AnimationSpecial("Victory");
}

// Finds where a step's unit is to appear: first a tile at the asked distance through DeltaTile,
// else the nearest substitute on the whole board. Null, with an error in the log, when there is no
// starting tile or no free one; `pour` is the name used in the messages.
Tile* Tutorial_script::TileAEcart(Tile* depart, int distance, const char* pour) {
    if (!depart) {
        engine::Log::Error(std::string("Tutorial: no tile to place ") + pour + " from; the step goes on without it");
        return nullptr;
    }
    if (SupportBatailles* s = support.get())
        if (Tile* t = s->DeltaTile(depart, distance)) return t;
    // The free walkable tile whose distance is nearest the asked one, the closer first.
    Tile* best = nullptr;
    // Both start at the largest int so that the first free tile is taken whatever its distance.
    int bestEcart = std::numeric_limits<int>::max();
    int bestDistance = std::numeric_limits<int>::max();
    if (GridManager* gm = GridManager::instance.get()) {
        for (const auto& ref : gm->GetGrid().tileList) {
            Tile* t = ref.get();
            if (!SupportBatailles::Libre(t) || t == depart) continue;
            const int d = GridManager::GetDistance(depart, t, false);
            const int ecart = std::abs(d - distance);
            // The gap to the asked distance decides, then the smaller distance. Asked for 4 with
            // free tiles at 3 and 5, both gaps are 1 and the tile at 3 wins, whichever comes first
            // in the grid.
            if (ecart < bestEcart || (ecart == bestEcart && d < bestDistance)) {
                best = t;
                bestEcart = ecart;
                bestDistance = d;
            }
        }
    }
    if (!best) {
        engine::Log::Error(std::string("Tutorial: no free walkable tile for ") + pour +
                           "; the step goes on without it");
        return nullptr;
    }
    engine::Log::Warning(std::string("Tutorial: no free tile at ") + std::to_string(distance) + " for " + pour +
                         "; it goes " + std::to_string(bestDistance) + " tiles away");
    return best;
}

Unit* Tutorial_script::Apparition(const engine::TemplateRef& tpl, Tile* tile, int faction, float angle,
                                  const char* nom) {
    SupportBatailles* s = support.get();
    if (!s || tpl.empty() || !tile) {
        // Only the missing tile is logged here, as Verifier has already named an absent support or
        // template. Callers get null and must test it before changing the unit.
        if (!tile) engine::Log::Error(std::string("Tutorial: ") + nom + " has no tile and does not come");
        return nullptr;
    }
    Unit* u = s->SpawnUnite(tpl, tile, faction, angle);
    if (u) Suivre(u);
    return u;
}

// Makes a fight predictable: HP and its default are equal, so the enemy starts at full health, its
// damage is 4 at both ends of the range, and it has no counter-attacks.
void Tutorial_script::EnnemiTutoriel(Unit* u, float hp) {
    if (!u) return;
    u->Recul = false;
    u->HP = hp;
    u->defaultHP = hp;
    u->damageMin = 4;
    u->damageMax = 4;
    u->counterPerTurn = 0;
}

void Tutorial_script::AjouterCompetence(Unit* u, int id) {
    if (!u) return;
    u->abilityIDList.push_back(id);
    // The whole list is built again from the ids, so an ability whose id is still in abilityIDList
    // comes back even if abilityList had been emptied.
    u->abilityList = AbilityManagerUnit::GetAbilityListBasedOnIDList(u->abilityIDList);
    // Every ability, not only the first: the added one sits at the end of the list.
    for (UnitAbility& a : u->abilityList) a.SetUnit(u);
}

// --- the steps -------------------------------------------------------------------------------------------

engine::Routine Tutorial_script::EventTuto() {
    // The number is read after the wait and copied, so the step being played keeps its own number
    // even if EtapeTuto moves on during its pauses.
    co_await engine::NextFrame{};
    const int n = EtapeTuto;
    if (n > kDerniereEtape) co_return;
    co_await Etape(n);
}

engine::Routine Tutorial_script::Etape(int n) {
    using engine::WaitSeconds;
    // Counts the step as playing for as long as this object lives. The destructor lowers the count
    // on whichever path the step ends, so ClickDiffere is not left waiting; a copy would lower it
    // twice, hence the deleted copies.
    struct EnCours {
        int& count;
        explicit EnCours(int& c) : count(c) { ++count; }
        ~EnCours() { --count; }
        EnCours(const EnCours&) = delete;
        EnCours& operator=(const EnCours&) = delete;
    } enCours(etapesEnCours_);
    // Steps 2 and 3 only pass on to the next number and the last one ends the battle, so they
    // leave the allowed tiles alone; the other steps start from a fresh list.
    if (n != 2 && n != 3 && n != kDerniereEtape) ViderTiles();
    switch (n) {
        case 0:
            // Held through the opening texts; step 6 gives it back when the player is first asked
            // to move.
            gate_.Commence();
            CameraControl::CameraOccupe = true;
            co_await WaitSeconds{0.5f};
            GameControl::ClearSelectedUnit();
            AlignerCorps(true);
            Titre(TextSlots::kTutorialTitleWelcome);
            Corps(TextSlots::kTutorialWelcome);
            co_await WaitSeconds{1.5f};
            Fenetre(true);
            break;
        case 1:
            // The window is closed while its text changes and opens again after a pause. The
            // following steps repeat this pattern, so a new text is not swapped in under the
            // reader's eyes.
            Fenetre(false);
            AlignerCorps(false);
            Corps(TextSlots::kTutorialCounsellor);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            break;
        // These two show nothing and need no click: after step 1, a click makes the number 2,
        // which sets 3, which sets 4, a frame apart.
        case 2:
        case 3:
            EtapeTuto = n + 1;
            StartRoutine(EventTuto());
            break;
        case 4:
            Montrer(Cache_ButtonEnd, true);
            Fenetre(false);
            for (auto* f : {&fleche1, &fleche2, &fleche3, &fleche4}) Montrer(*f, false);
            CameraControl::CameraOccupe = true;
            Camera(TileDe(Allie1), 1.0f);
            // The two halves add up to the 1 s of the camera move, so the text changes once the
            // camera has arrived.
            co_await WaitSeconds{0.5f};
            co_await WaitSeconds{0.5f};
            Titre(TextSlots::kTutorialTitleUnit);
            Corps(TextSlots::kTutorialSelectUnit);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            Montrer(BlocClick, false);
            Victoire(Allie1);
            break;
        case 5:
            Fenetre(false);
            Corps(TextSlots::kTutorialUnitBars);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            break;
        case 6:
            Montrer(fleche5, false);
            Fenetre(false);
            Montrer(BlocClick, true);
            co_await WaitSeconds{0.5f};
            Corps(TextSlots::kTutorialMoves);
            // Without the continue button the step is left by playing: Allie1's walk uncovers the
            // end-turn button, and the next player turn brings step 7.
            Montrer(BoutonTutoObj, false);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            Selectionner(Allie1);
            // Taken at step 0, given back once.
            if (!gateRendu_) {
                gateRendu_ = true;
                gate_.Complete(0);
            }
            Montrer(BlocClick, false);
            break;
        case 7:
            Montrer(Cache_ButtonEnd, true);
            Montrer(BlocClick, true);
            Montrer(fleche6, false);
            Fenetre(false);
            CameraControl::CameraOccupe = false;
            Titre(TextSlots::kTutorialTitleCombat);
            Corps(TextSlots::kTutorialCombat);
            co_await WaitSeconds{2.0f};
            Fenetre(true);
            co_await WaitSeconds{0.5f};
            // Three tiles leave Allie1 a walk before the attack, and the tiles within 1 of the
            // enemy are the ones allowed for it. Both are worked out before the spawn from the
            // tile found here.
            Matile = TileAEcart(TileDe(Allie1), 3, "Ennemi1");
            Autoriser(Autour(Matile.get(), 1));
            Ennemi1 = Apparition(UniteType1, Matile.get(), 1, 180, "Ennemi1");
            EnnemiTutoriel(Ennemi1.get(), 10);
            Victoire(Ennemi1);
            Camera(TileDe(Ennemi1), 0.5f);
            co_await WaitSeconds{0.5f};
            // Clicks open last, when the enemy stands on the board with its HP and damage set.
            Montrer(BlocClick, false);
            break;
        case 8:
            Montrer(Cache_ButtonEnd, true);
            Montrer(BlocClick, true);
            Fenetre(false);
            CameraControl::CameraOccupe = true;
            GameControl::ClearSelectedUnit();
            Camera(TileDe(Allie1), 0.5f);
            co_await WaitSeconds{0.5f};
            Corps(TextSlots::kTutorialRangedUnits);
            co_await WaitSeconds{2.0f};
            Montrer(BoutonTutoObj, true);
            Fenetre(true);
            co_await WaitSeconds{0.5f};
            // Measured from Ennemi1 and not from Allie1: the newcomer is to shoot at that enemy
            // from a distance. If Ennemi1 has fallen, its last tile serves.
            Matile = TileAEcart(TileDe(Ennemi1), 4, "Allie2");
            Allie2 = Apparition(UniteType2, Matile.get(), 0, 180, "Allie2");
            // Only the built list is emptied. That is enough for Allie2, because no later step
            // adds an ability and so rebuilds the list from its ids.
            if (Unit* u = Allie2.get()) u->abilityList.clear();
            Victoire(Allie2);
            Camera(TileDe(Allie2), 0.5f);
            break;
        case 9:
            // Fallen already (step 7): the step ends as that death would have ended it.
            if (!Vivant(Ennemi1)) {
                EtapeSuivante();
                break;
            }
            // Only the target's tile is allowed, so Allie2 shoots from where it stands. Ennemi1's
            // death then leads to step 10.
            Autoriser(TileDe(Ennemi1));
            Fenetre(false);
            Corps(TextSlots::kTutorialShoot);
            Montrer(BoutonTutoObj, false);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            CameraControl::CameraOccupe = false;
            Selectionner(Allie2);
            Montrer(fleche5, false);
            co_await WaitSeconds{1.0f};
            Camera(TileDe(Ennemi1), 0.5f);
            co_await WaitSeconds{0.5f};
            Montrer(BlocClick, false);
            break;
        case 10:
            // A unit whose death has begun is not hit again.
            if (Vivant(Ennemi1)) Ennemi1->ApplyDamage(10, false);
            Fenetre(false);
            Montrer(BlocClick, true);
            CameraControl::CameraOccupe = true;
            GameControl::ClearSelectedUnit();
            Titre(TextSlots::kTutorialTitleAbilities);
            Corps(TextSlots::kTutorialHealer);
            Montrer(BoutonTutoObj, true);
            co_await WaitSeconds{2.0f};
            Fenetre(true);
            co_await WaitSeconds{0.5f};
            Matile = TileAEcart(TileDe(Allie1), 4, "Allie3");
            Allie3 = Apparition(UniteType3, Matile.get(), 0, 180, "Allie3");
            if (Unit* u = Allie3.get()) {
                // The ids go as well as the built list. Step 11 rebuilds the abilities from the
                // ids, and any left here would come back beside the heal.
                u->abilityIDList.clear();
                u->abilityList.clear();
            }
            Victoire(Allie3);
            Camera(TileDe(Allie3), 0.5f);
            break;
        case 11:
            // Allie3 was placed 4 tiles from Allie1 where there was room, so it has to walk to
            // within 3 of the unit it is to heal.
            Autoriser(Autour(TileDe(Allie1), 3));
            AjouterCompetence(Allie3.get(), kSoin);
            // Covered until Allie3's walk ends, so the heal cannot be clicked from too far away.
            Montrer(Cache_ButtonsCompetences, true);
            Fenetre(false);
            Corps(TextSlots::kTutorialHealIcon);
            Montrer(BoutonTutoObj, false);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            Selectionner(Allie3);
            Montrer(fleche8, false);
            CameraControl::CameraOccupe = false;
            co_await WaitSeconds{1.0f};
            Camera(TileDe(Allie1), 0.5f);
            co_await WaitSeconds{0.5f};
            Montrer(BlocClick, false);
            break;
        case 12:
            Autoriser(TileDe(Allie3));
            Fenetre(false);
            // The click on the heal brought the step here, so its unit stays selected for this
            // second before clicks are blocked and the selection is cleared.
            co_await WaitSeconds{1.0f};
            Montrer(BlocClick, true);
            CameraControl::CameraOccupe = true;
            GameControl::ClearSelectedUnit();
            Corps(TextSlots::kTutorialRage);
            Montrer(BoutonTutoObj, true);
            co_await WaitSeconds{2.0f};
            Fenetre(true);
            Camera(TileDe(Allie1), 0.5f);
            break;
        case 13:
            // Allie2 has no further part. Its death matches none of the enemies in
            // onUnitDestroyed, so it does not change the step.
            if (Unit* u = Allie2.get(); u && !u->IsDestroyed()) u->DestructionUnite();
            Fenetre(false);
            AjouterCompetence(Allie1.get(), TemplateIds::kRageAbility);
            Corps(TextSlots::kTutorialUseRage);
            Montrer(BoutonTutoObj, false);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            CameraControl::CameraOccupe = false;
            Montrer(fleche8, true);
            Selectionner(Allie1);
            // Five tiles, against 3 in step 7, call for the longer walk that the ability added
            // above gives.
            Matile = TileAEcart(TileDe(Allie1), 5, "Ennemi3");
            Autoriser(Autour(Matile.get(), 1));
            Ennemi3 = Apparition(UniteType1, Matile.get(), 1, 180, "Ennemi3");
            EnnemiTutoriel(Ennemi3.get(), 6);
            Victoire(Ennemi3);
            Camera(TileDe(Ennemi3), 1.0f);
            co_await WaitSeconds{1.0f};
            Montrer(BlocClick, false);
            break;
        case 14:
            // Reached with Ennemi3 still alive, for instance through a new turn, the step strikes
            // it for 10 against the 6 HP it was given.
            if (Vivant(Ennemi3)) Ennemi3->ApplyDamage(10, false);
            Fenetre(false);
            CameraControl::CameraOccupe = true;
            Montrer(BlocClick, true);
            GameControl::ClearSelectedUnit();
            co_await WaitSeconds{2.5f};
            Montrer(BoutonTutoObj, true);
            // Must come before the spawns below, which use two of the reserved tiles; the line
            // between them and the charge's end opens at the same time.
            Reserver(false);
            Allie4 = Apparition(UniteType4, TileChevalier.get(), 0, 60, "Allie4");
            if (Unit* u = Allie4.get()) u->attackRemain = 1;
            Ennemi2 = Apparition(UniteType1, TileLancier.get(), 1, 180, "Ennemi2");
            if (Unit* u = Ennemi2.get()) {
                // Unlike Ennemi1 and Ennemi3, this enemy keeps the HP and damage of its template:
                // it has to outlast the charge of step 15, or step 19 has no target and is passed
                // over.
                u->Recul = false;
                u->counterPerTurn = 0;
            }
            Camera(TileDe(Allie4), 1.0f);
            co_await WaitSeconds{1.0f};
            Corps(TextSlots::kTutorialChargeAbility);
            co_await WaitSeconds{1.0f};
            Fenetre(true);
            Victoire(Allie4);
            co_await WaitSeconds{0.5f};
            break;
        case 15:
            // The end of the charge is the one tile allowed, so the walk follows the line that
            // HexsChargeTuto shows until Allie4 has moved.
            Autoriser(TileCharge.get());
            Fenetre(false);
            Camera(TileChevalierFin.get(), 0.5f);
            co_await WaitSeconds{0.5f};
            Corps(TextSlots::kTutorialChargeEnemy);
            Montrer(BoutonTutoObj, false);
            co_await WaitSeconds{0.5f};
            Fenetre(true);
            Selectionner(Allie4);
            Montrer(fleche5, false);
            CameraControl::CameraOccupe = false;
            co_await WaitSeconds{0.5f};
            Montrer(HexsChargeTuto, true);
            Montrer(BlocClick, false);
            break;
        case 16:
            Fenetre(false);
            Montrer(BlocClick, true);
            co_await WaitSeconds{1.0f};
            Corps(TextSlots::kTutorialHero);
            CameraControl::CameraOccupe = true;
            GameControl::ClearSelectedUnit();
            Montrer(BoutonTutoObj, true);
            co_await WaitSeconds{0.5f};
            Camera(TileCendor.get(), 0.5f);
            AllieCendor = Apparition(UniteCendor, TileCendor.get(), 0, 240, "AllieCendor");
            // With no move left the hero stays on TileCendor, and the ability is what remains for
            // step 17.
            if (Unit* u = AllieCendor.get()) u->moveRemain = 0;
            co_await WaitSeconds{1.0f};
            Victoire(AllieCendor);
            Fenetre(true);
            break;
        case 17:
            Autoriser(TileCendor.get());
            Fenetre(false);
            Corps(TextSlots::kTutorialTimeTravel);
            co_await WaitSeconds{0.5f};
            Montrer(BoutonTutoObj, false);
            Fenetre(true);
            Selectionner(AllieCendor);
            Montrer(BlocClick, false);
            // Clicks are already open during this wait, so the ability can be clicked, and step 18
            // begun, before the arrow appears.
            co_await WaitSeconds{1.5f};
            Montrer(fleche9, true);
            break;
        case 18: {
            TileList tiles;
            for (Tile* t : {TileCharge.get(), TileCendor.get()})
                if (t) tiles.emplace_back(t);
            Autoriser(std::move(tiles));
            // Hidden three times because step 17 may still be running. If its ability is clicked
            // at once, step 17 shows the arrow about 1.5 s later; the last hiding here comes after
            // 0.75 + 1.5 = 2.25 s and removes it.
            Montrer(fleche9, false);
            Camera(TileDe(Allie4), 0.5f);
            co_await WaitSeconds{0.75f};
            Montrer(fleche5, true);
            Montrer(fleche9, false);
            co_await WaitSeconds{1.5f};
            Montrer(fleche9, false);
            break;
        }
        case 19:
            // With the target gone the charge cannot be repeated, so the step moves straight on to
            // the closing text.
            if (!Vivant(Ennemi2)) {
                EtapeSuivante();
                break;
            }
            Son(0);
            // As in step 15 the walk goes to the charge's end; when it is over, onUnitFinDeMVT
            // allows Ennemi2's tile instead. Here it is Ennemi2's death that leads on, not the
            // attack.
            Autoriser(TileCharge.get());
            Montrer(fleche5, false);
            Fenetre(false);
            Montrer(BlocClick, true);
            Montrer(BoutonTutoObj, false);
            Corps(TextSlots::kTutorialChargeAgain);
            co_await WaitSeconds{3.0f};
            Fenetre(true);
            CameraControl::CameraOccupe = false;
            co_await WaitSeconds{0.5f};
            Montrer(HexsChargeTuto, true);
            Selectionner(Allie4);
            co_await WaitSeconds{0.5f};
            Camera(TileChevalierFin.get(), 0.5f);
            co_await WaitSeconds{0.5f};
            Montrer(BlocClick, false);
            break;
        case 20:
            // The board stays blocked from here on, while the continue button returns so that the
            // closing text can be clicked away.
            Montrer(BlocClick, true);
            Fenetre(false);
            CameraControl::CameraOccupe = false;
            Corps(TextSlots::kTutorialCompleted);
            Montrer(BoutonTutoObj, true);
            co_await WaitSeconds{0.5f};
            AudioManager::PlaySound(SonVictoire);
            co_await WaitSeconds{1.3f};
            Fenetre(true);
            break;
        case kDerniereEtape:
            Fenetre(false);
            co_await WaitSeconds{1.0f};
            // Faction 0 is the player's side, so the tutorial ends as a victory.
            GameControl::GameOver(0);
            break;
        default:
            break;
    }
}

}  // namespace norvane
