/*
 * Plays a story battle in which three barricades fall one after another and the heroes must then
 * reach an exit. EvenementDeTour picks the sequence for the current turn and gives it the
 * turn-start hold; the sequence ends by passing that hold to a dialogue, and onFinStoryTelling
 * resumes the story from there under a new hold. Breaches are numbered 0 to 2, and the same index
 * selects spawn tiles, path names, yaw, density and scene objects. The third barricade raises
 * sortieActivee, after which Sortie takes the player's units off the board, and the second hero to
 * leave starts the victory. Awake must settle the three turns before any turn is played.
 */
#include "scripted/battles/Campagne1_Bataille_8_script.h"

#include <algorithm>
#include <string>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Color.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/Machines_De_Guerre.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kAchievementSteam = 44;
constexpr int kEnnemisPourSteam = 50;
// The breaches' yaws and path names, by breach.
constexpr float kLacets[3] = {180.0f, 270.0f, 90.0f};
// The index of the spawn tile in its breach's list completes the name: tile 2 of breach 0 walks
// "Pathbarricade1_2". Reordering a spawn list in the scene therefore changes which path belongs to
// which tile.
const char* const kChemins[3] = {"Pathbarricade1_", "Pathbarricade2_", "Pathbarricade3_"};
// The explosive goblins after the first come every third turn, seven times.
constexpr int kGobsSuivants = 7;

}  // namespace

void Campagne1_Bataille_8_script::Awake() {
    BatailleHistoire::Awake();
    tours_ = {TourPremierGobExplosif, TourExplosionSecondeBarricade, TourExplosionTroisiemeBarricade};
    // Strictly rising, because EvenementDeTour compares the turn with these values for equality
    // and returns at the first match.
    if (tours_[0] > 1 && tours_[0] < tours_[1] && tours_[1] < tours_[2]) return;
    engine::Log::Error("Scene '" + engine::SceneManager::ActiveSceneName() +
                       "': the turns of the explosive goblin and the barricades (" + std::to_string(tours_[0]) +
                       ", " + std::to_string(tours_[1]) + ", " + std::to_string(tours_[2]) +
                       ") must rise and be above 1; they are used sorted, each at least 2");
    std::sort(tours_.begin(), tours_.end());
    // Turn 1 belongs to the introduction, which EvenementDeTour tests first, so a lower event turn
    // would never be reached. Scene values 6, 1, 4 are sorted to 1, 4, 6 and end as 2, 4, 6.
    for (int& t : tours_) t = std::max(t, 2);
}

void Campagne1_Bataille_8_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    // The citadel needs four tiles because Defenseurs gives its three units entries 1 to 3 and
    // falls back on the others, entry 0 included.
    const std::pair<bool, const char*> champs[] = {
        {barricade1 != nullptr, "barricade1"},
        {barricade2 != nullptr, "barricade2"},
        {barricade3 != nullptr, "barricade3"},
        {Explobarricade1 != nullptr, "Explobarricade1"},
        {Explobarricade2 != nullptr, "Explobarricade2"},
        {Explobarricade3 != nullptr, "Explobarricade3"},
        {barricade1Detruite != nullptr, "barricade1Detruite"},
        {barricade2Detruite != nullptr, "barricade2Detruite"},
        {barricade3Detruite != nullptr, "barricade3Detruite"},
        {TileIntro != nullptr, "TileIntro"},
        {TileSecondeBarricade != nullptr, "TileSecondeBarricade"},
        {TileTroisiemeBarricade != nullptr, "TileTroisiemeBarricade"},
        {!SpawnTilesBarricade1.empty(), "SpawnTilesBarricade1"},
        {!SpawnTilesBarricade2.empty(), "SpawnTilesBarricade2"},
        {!SpawnTilesBarricade3.empty(), "SpawnTilesBarricade3"},
        {SpawnTilesCitadelle.size() >= 4, "SpawnTilesCitadelle (four tiles)"},
        {!OrcCC.empty(), "OrcCC"},
        {!OrcDist.empty(), "OrcDist"},
        {!Gob.empty(), "Gob"},
        {!GobExplo.empty(), "GobExplo"},
        {!Patrouilleur.empty(), "Patrouilleur"},
        {!Guarde.empty(), "Guarde"},
        {MaMachine != nullptr, "MaMachine"},
        {HexSortie != nullptr, "HexSortie"},
        {!TilesSortie.empty(), "TilesSortie"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
    // One path per spawn tile, its name built the same way as in Assaillant; the two must change
    // together.
    for (int b = 0; b < 3; ++b)
        for (std::size_t i = 0; i < Tuiles(b).size(); ++i) {
            const std::string chemin = kChemins[b] + std::to_string(i);
            Verifier(engine::TweenPath::Find(chemin) != nullptr, "path " + chemin);
        }
}

// The result refers to the member list itself, so an index found in it stays good for both the
// tile and the path name. Anything but 0 or 1 gives the third breach.
std::vector<engine::Ref<Tile>>& Campagne1_Bataille_8_script::Tuiles(int breche) {
    return breche == 0 ? SpawnTilesBarricade1 : breche == 1 ? SpawnTilesBarricade2 : SpawnTilesBarricade3;
}

// Null also comes back without support, for an empty template or when the spawn fails. Callers use
// the result to skip the pause that would follow an attacker who never appeared.
Unit* Campagne1_Bataille_8_script::Assaillant(int breche, const engine::TemplateRef& modele, float duree) {
    SupportBatailles* s = support.get();
    if (!s || modele.empty()) return nullptr;
    const std::vector<engine::Ref<Tile>>& tuiles = Tuiles(breche);
    // An index rather than a tile, negative when there is none: the path name needs the same
    // number as the tile, or the unit would run in along another tile's path.
    const int i = s->ChoisirUneTile(tuiles);
    if (i < 0) return nullptr;
    Unit* u = s->SpawnUnite(modele, tuiles[static_cast<std::size_t>(i)].get(), 1, kLacets[breche]);
    if (!u) return nullptr;
    auto* walk = u->object()->AddComponent<DepartPath>();
    walk->NomPath = kChemins[breche] + std::to_string(i);
    if (duree > 0) walk->Duree = duree;
    return u;
}

// Every branch hands the hold on once and returns, while the spawn routines run without it. With
// turns 2, 4 and 6: turn 3 sends attackers through the first breach only, turn 4 adds the second
// explosion, turn 5 uses two breaches, turn 6 adds the third explosion, and from turn 7 all three
// breaches send attackers.
engine::Routine Campagne1_Bataille_8_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) return EvenementIntro1(std::move(hold));
    // The explosive goblin's turn sends nobody else through breach 1.
    if (TourCourant == tours_[0]) return EvenementPremierGob(std::move(hold));
    StartRoutine(SpawBarricade1());
    if (TourCourant == tours_[1]) return EvenementSecondeBarricade(std::move(hold));
    // Strictly later than the fall, since the event of that turn sends its own attackers through
    // the new breach.
    if (TourCourant > tours_[1]) StartRoutine(SpawBarricade2());
    if (TourCourant == tours_[2]) return EvenementTroisiemeBarricade(std::move(hold));
    if (TourCourant > tours_[2]) StartRoutine(SpawBarricade3());
    return EvenementPassagedeTour(std::move(hold));
}

engine::Routine Campagne1_Bataille_8_script::SpawBarricade(int breche) {
    const int densite = breche == 0   ? DensiteEnnemisBarricade1
                        : breche == 1 ? DensiteEnnemisBarricade2
                                      : DensiteEnnemisBarricade3;
    // Breach 1 always sends someone.
    const int plancher = breche == 0 ? 1 : 0;
    // The upper bound is left out of the draw, as the index drawn below for a table of three also
    // requires. A density of 4 gives 1 to 3 attackers at the first breach; a density of 3 gives 0
    // to 2 at the others. The test before it avoids an empty range when the density is at or under
    // the floor.
    const int n = densite <= plancher ? plancher : engine::Random::Range(plancher, densite);
    const engine::TemplateRef* sortes[3] = {&OrcCC, &OrcDist, &Gob};
    for (int k = 0; k < n; ++k) {
        const engine::TemplateRef& modele = *sortes[engine::Random::Range(0, 3)];
        // The number drawn is a ceiling: an attempt that finds no free tile is not repeated and
        // costs no pause.
        if (Assaillant(breche, modele)) co_await engine::WaitSeconds{0.5f};
    }
    // Counts turns since the first explosive goblin. If he came on turn 2, others follow on turns
    // 5, 8 and so on up to 23, where 21 / 3 is 7; on turn 26 the quotient is 8 and none comes. He
    // is sent after the ordinary attackers, so they have first choice of the tiles.
    const int apres = TourCourant - tours_[0];
    if (breche == 0 && apres > 0 && apres % 3 == 0 && apres / 3 <= kGobsSuivants) Assaillant(0, GobExplo);
    co_await engine::WaitSeconds{0.1f};
}

engine::Routine Campagne1_Bataille_8_script::EvenementIntro1(GateHold hold) {
    // Raised before the first wait, so the flag already stands during the two seconds before the
    // camera moves.
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    if (MonCameraControl && TileIntro) MonCameraControl->MouvementCamera(TileIntro.get(), 2.0f);
    co_await engine::WaitSeconds{2.5f};
    Dialogue(1, 0, std::move(hold));
}

// The effect appears one second after the sound and the ruin replaces the barricade a quarter of a
// second later. The events await the whole routine, so their attackers come only once the breach
// is open.
engine::Routine Campagne1_Bataille_8_script::Explosion(int breche) {
    const engine::Ref<engine::SceneObject>* explo[3] = {&Explobarricade1, &Explobarricade2, &Explobarricade3};
    const engine::Ref<engine::SceneObject>* debout[3] = {&barricade1, &barricade2, &barricade3};
    const engine::Ref<engine::SceneObject>* ruine[3] = {&barricade1Detruite, &barricade2Detruite,
                                                        &barricade3Detruite};
    Jouer(SonExploGob);
    co_await engine::WaitSeconds{1.0f};
    Montrer(*explo[breche], true);
    co_await engine::WaitSeconds{0.25f};
    Montrer(*debout[breche], false);
    Montrer(*ruine[breche], true);
}

engine::Routine Campagne1_Bataille_8_script::EvenementIntro2(GateHold hold) {
    co_await Explosion(0);
    // Each wait follows only an attacker that appeared; the third and the fifth have none.
    const engine::TemplateRef* vague[5] = {&OrcCC, &OrcDist, &OrcCC, &OrcDist, &OrcCC};
    // When all five appear, they come at 0, 0.5, 1, 1 and 1.5 seconds: the third and fourth enter
    // together. The dialogue follows two seconds after the last.
    const bool attente[5] = {true, true, false, true, false};
    for (int k = 0; k < 5; ++k)
        if (Assaillant(0, *vague[k], 2.5f) && attente[k]) co_await engine::WaitSeconds{0.5f};
    co_await engine::WaitSeconds{2.0f};
    Dialogue(1, 3, std::move(hold));
}

engine::Routine Campagne1_Bataille_8_script::EvenementIntro3(GateHold hold) {
    co_await engine::WaitSeconds{1.0f};
    // The hold leaves with the turn start, so the banner and the final wait do not keep it back.
    LancerDebutDeTour(std::move(hold));
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveKeepOutOfCitadel], 0.1f);
    co_await engine::WaitSeconds{2.0f};
}

// The spawn's result is ignored: the line is played, and the hold passed on, even when no tile was
// free for the goblin.
engine::Routine Campagne1_Bataille_8_script::EvenementPremierGob(GateHold hold) {
    Assaillant(0, GobExplo);
    co_await engine::WaitSeconds{2.0f};
    Dialogue(1, 5, std::move(hold));
}

engine::Routine Campagne1_Bataille_8_script::EvenementSecondeBarricade(GateHold hold) {
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    if (MonCameraControl && TileSecondeBarricade) MonCameraControl->MouvementCamera(TileSecondeBarricade.get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    co_await Explosion(1);
    co_await engine::WaitSeconds{1.0f};
    for (int k = 0; k < 2; ++k)
        if (Assaillant(1, OrcCC)) co_await engine::WaitSeconds{0.5f};
    // A plain call with no waits inside, so the defenders arrive in one go, after the attackers
    // and before the dialogue.
    Defenseurs();
    co_await engine::WaitSeconds{1.0f};
    Dialogue(1, 6, std::move(hold));
}

// Entries 1 to 3 of the citadel tiles go in order to one Patrouilleur and two Guarde. If entry 2
// is taken and entry 0 is free, the second unit stands on entry 0, because the search begins at
// the front of the list. The tile is looked up afresh for each unit.
void Campagne1_Bataille_8_script::Defenseurs() {
    SupportBatailles* s = support.get();
    if (!s) return;
    const engine::TemplateRef* defenseurs[3] = {&Patrouilleur, &Guarde, &Guarde};
    for (std::size_t k = 0; k < 3; ++k) {
        // Its own entry when free, else the first free citadel tile: SpawnUnite does not check its tile.
        Tile* tile = k + 1 < SpawnTilesCitadelle.size() ? SpawnTilesCitadelle[k + 1].get() : nullptr;
        if (!SupportBatailles::Libre(tile)) {
            tile = nullptr;
            for (const auto& t : SpawnTilesCitadelle)
                if (SupportBatailles::Libre(t.get())) {
                    tile = t.get();
                    break;
                }
        }
        if (!tile) {
            engine::Log::Warning("Campagne1_Bataille_8_script: no free citadel tile for defender " +
                                 std::to_string(k + 1) + "; it stays inside");
            continue;
        }
        s->SpawnUnite(*defenseurs[k], tile, 0, 0.0f);
    }
}

engine::Routine Campagne1_Bataille_8_script::EvenementTroisiemeBarricade(GateHold hold) {
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    if (MonCameraControl && TileTroisiemeBarricade)
        MonCameraControl->MouvementCamera(TileTroisiemeBarricade.get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    co_await Explosion(2);
    co_await engine::WaitSeconds{1.0f};
    if (Assaillant(2, OrcCC)) co_await engine::WaitSeconds{0.5f};
    if (Assaillant(2, OrcDist)) co_await engine::WaitSeconds{0.5f};
    // The hold goes to the dialogue here, yet the routine runs on: the exit appears one second
    // later, beside the lines.
    Dialogue(1, 8, std::move(hold));
    co_await engine::WaitSeconds{1.0f};
    Montrer(HexSortie, true);
    // Sortie does nothing before this flag is up, so units can cross the exit tiles earlier in the
    // battle without leaving it.
    sortieActivee = true;
    // The computer playing the heroes walks them out; a person's game never reads it.
    if (!TilesSortie.empty())
        for (Unit* heros : {Cendor.get(), Pretresse.get()})
            if (heros) heros->TileCible = TilesSortie.front();
}

engine::Routine Campagne1_Bataille_8_script::DebutDeTourApres(GateHold hold, int slot) {
    LancerDebutDeTour(std::move(hold));
    // Slot 0 stands for no banner, as after the second barricade's lines; a text stored in slot 0
    // could not be announced this way.
    if (slot != 0) StartRoutine(Objectif(0.0f, slot));
    co_return;
}

// Ref is one more than the line number given to Dialogue: the explosive goblin's call with 5 comes
// back as 6, the third barricade's call with 8 as 9. Changing a line number there means changing
// the case here.
void Campagne1_Bataille_8_script::onFinStoryTelling(int Ref) {
    // The dialogues have given back the turn start's hold: what follows takes one of its own.
    switch (Ref) {
        case 1:
            SequenceAvecMaintien([this](GateHold hold) { return EvenementIntro2(std::move(hold)); });
            break;
        case 4:
            // Done before the sequence that launches the turn start, so the machine is already
            // changed when the turn opens.
            if (MaMachine) MaMachine->ChangeType(1);
            SequenceAvecMaintien([this](GateHold hold) { return EvenementIntro3(std::move(hold)); });
            break;
        case 6:
        case 7:
        case 9: {
            const int slot = Ref == 6   ? TextSlots::kObjectiveExplosiveGoblin
                             : Ref == 9 ? TextSlots::kObjectiveRetreatToCitadel
                                        : 0;
            SequenceAvecMaintien([this, slot](GateHold hold) { return DebutDeTourApres(std::move(hold), slot); });
            break;
        }
        default:
            break;
    }
}

// Reached at the end of a move and of a teleportation. Units of the computer's side are ignored,
// and so is everyone while the exit is closed.
void Campagne1_Bataille_8_script::Sortie(Unit* unit) {
    if (!unit || unit->isAIUnit || !sortieActivee || !unit->tile) return;
    const bool surSortie = std::any_of(TilesSortie.begin(), TilesSortie.end(),
                                       [unit](const engine::Ref<Tile>& t) { return t.get() == unit->tile.get(); });
    if (!surSortie) return;
    // Sound and text come first because the text is placed from the unit's position, which is gone
    // once the unit is removed.
    Jouer(SonSortie);
    TextOverlay(unit->transform().position(), Localisation::Ltxt[TextSlots::kUnitSaved], engine::Color::white);
    const bool heros = std::find(TemplateIds::kHeroes.begin(), TemplateIds::kHeroes.end(), unit->prefabID) !=
                       TemplateIds::kHeroes.end();
    // A hero is known by reference or by template. One who is not Cendor is counted as Pretresse,
    // so the pair of flags holds for exactly two heroes.
    if (unit == Cendor.get() || heros) {
        // Not announced to the battle core: his emptied reference keeps his side from looking wiped out.
        (unit == Cendor.get() ? CendorSorti : PretresseSortie) = true;
        engine::Destroy(unit->object());
        if (CendorSorti && PretresseSortie) CommencerVictoire();
        return;
    }
    // Other units of the player's side leave through the ordinary destruction, unlike the heroes
    // above.
    unit->DestructionUnite();
}

engine::Routine Campagne1_Bataille_8_script::SequenceVictoire(GateHold hold) {
    (void)hold;
    // The hold is a parameter kept by the routine until it ends, so the gate is still held while
    // the game is closed.
    GameControl::GameOver(0);
    co_return;
}

void Campagne1_Bataille_8_script::onUnitDestroyed(Unit* unit) {
    // The count rises only for units of the computer's side, since the tests before the increment
    // stop the others. From the fiftieth on, every further kill asks for the unlock again.
    if (unit && unit->isAIUnit && ++NbrEnnemisTuesSteam >= kEnnemisPourSteam)
        Norvane_GameServices::Unlock_Simple_Achievement(kAchievementSteam);
    // The first explosive goblin to die puts the citadel objective back on the banner. The flag
    // keeps later ones from overwriting a newer text, such as the order to retreat.
    if (unit && unit->prefabID == TemplateIds::kExplodingGoblin && !MortGobExplo) {
        MortGobExplo = true;
        if (SupportBatailles* s = support.get())
            if (engine::Text* phase = s->MaPhase.get())
                phase->text = Localisation::Ltxt[TextSlots::kObjectiveKeepOutOfCitadel];
    }
    // Reached for a null unit too, which both tests above let by.
    BatailleHistoire::onUnitDestroyed(unit);
}

// Plays an event out of its turn under a new hold. The turn counter and the event turns stay as
// they are, so ordinary attackers keep their schedule and the event can come again on its own
// turn.
void Campagne1_Bataille_8_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) SequenceAvecMaintien([this](GateHold hold) { return EvenementPremierGob(std::move(hold)); });
    if (touche == 2)
        SequenceAvecMaintien([this](GateHold hold) { return EvenementSecondeBarricade(std::move(hold)); });
    if (touche == 3)
        SequenceAvecMaintien([this](GateHold hold) { return EvenementTroisiemeBarricade(std::move(hold)); });
}

}  // namespace norvane
