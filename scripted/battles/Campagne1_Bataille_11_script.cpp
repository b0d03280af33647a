#include "scripted/battles/Campagne1_Bataille_11_script.h"

#include <string>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// The markers of the systems are the toolbox's 1 to 4; 0 serves the dialogue.
constexpr int kMarqueurs = 5;

}  // namespace

void Campagne1_Bataille_11_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    for (const char* champ : ManquesBarrage()) Verifier(false, champ);
    const std::pair<bool, const char*> champs[] = {
        {TileSysteme1 && TileSysteme2 && TileSysteme3 && TileSysteme4, "TileSysteme1 to 4"},
        {Declencheur1 && Declencheur2 && Declencheur3 && Declencheur4, "Declencheur1 to 4"},
        {FumeeTrigger1 && FumeeTrigger2 && FumeeTrigger3 && FumeeTrigger4, "FumeeTrigger1 to 4"},
        {SonDeclencheur != nullptr, "SonDeclencheur"},
        {PortePont && PortePontCassee, "PortePont and PortePontCassee"},
        {Catapulte1 && Catapulte2 && Catapulte3, "Catapulte1 to 3"},
        {Ennemis != nullptr, "Ennemis"},
        {MatileTop && MatileBottom, "MatileTop and MatileBottom"},
        {!TilesEnnemis.empty(), "TilesEnnemis"},
        {!EnnemiTroll.empty(), "EnnemiTroll"},
        {!EnnemiSoigneur.empty(), "EnnemiSoigneur"},
        {!EnnemiLanceur.empty(), "EnnemiLanceur"},
        {!EnnemiGobMonte.empty(), "EnnemiGobMonte"},
        {Aha && AhaAnime, "Aha and AhaAnime"},
        {support && support->Selectron.size() >= kMarqueurs, "five tile markers"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
    for (std::size_t n = 0; n < TilesEnnemis.size(); ++n) {
        Verifier(TilesEnnemis[n] != nullptr, "wave tile " + std::to_string(n));
        // Tile 0 goes with Path1 and tile 1 with Path2; EvenementSpawnEnnemis builds the same
        // names, so both must change together.
        const std::string chemin = "Path" + std::to_string(n + 1);
        Verifier(engine::TweenPath::Find(chemin) != nullptr, "the path " + chemin);
    }
}

// --- the opening -----------------------------------------------------------------------------------------

void Campagne1_Bataille_11_script::ApresArrivee() {
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, 0);
}

void Campagne1_Bataille_11_script::onFinStoryTelling(int Ref) {
    if (Ref == 1) SequenceAvecMaintien([this](GateHold hold) { return EvenementIntro2(std::move(hold)); });
    if (Ref == 3) GameControl::GameOver(1);
}

engine::Routine Campagne1_Bataille_11_script::EvenementIntro2(GateHold hold) {
    co_await engine::WaitSeconds{1.0f};
    Montrer(PortePont, false);
    Montrer(PortePontCassee, true);
    Jouer(Son_Catapulte_Impact);
    Montrer(Catapulte1, true);
    co_await engine::WaitSeconds{0.25f};
    Jouer(Son_Catapulte_Impact);
    Montrer(Catapulte2, true);
    co_await engine::WaitSeconds{0.5f};
    Jouer(Son_Catapulte_Impact);
    Montrer(Catapulte3, true);
    Montrer(Ennemis, true);
    co_await engine::WaitSeconds{2.0f};
    Dialogue(0, 1, std::move(hold));
}

// Runs beside the turn start, which waits 4 s after launching it. The objective and the last
// camera move come 2.5 s in, so they begin 1.5 s before the barrage step.
engine::Routine Campagne1_Bataille_11_script::EvenementIntro3() {
    co_await engine::WaitSeconds{0.5f};
    if (MonCameraControl && MatileTop) MonCameraControl->MouvementCamera(MatileTop->GetPos(), 1.0f);
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveBridgeTies], 0.1f);
    if (MonCameraControl && MatileBottom) MonCameraControl->MouvementCamera(MatileBottom->GetPos(), 0.5f);
    co_await engine::WaitSeconds{3.0f};
}

// --- turn starts and waves -------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_11_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    // The wave comes in on its own while this routine goes on; the barrage step is awaited, so the
    // hold reaches LancerDebutDeTour only after it. In turn 1 that step begins after 2 + 4 = 6 s.
    StartRoutine(EvenementSpawnEnnemis());
    if (TourCourant == 1) {
        StartRoutine(EvenementIntro3());
        co_await engine::WaitSeconds{4.0f};
    }
    // Once the departure has begun the catapults fire no more.
    if (!victoire_) co_await EtapeBarrage();
    LancerDebutDeTour(std::move(hold));
}

// Turns 2 and 6 must be tested before the even turns, which would otherwise take them. Turn 4 and
// the even turns 8 to 20 give EnnemiTroll and EnnemiLanceur; odd turns from 3 and every turn from
// 21 give EnnemiGobMonte twice. The pointers refer to this script's own members, so they are valid
// only while it exists.
std::vector<const engine::TemplateRef*> Campagne1_Bataille_11_script::Vague(int tour) const {
    if (tour <= 1) return {};
    if (tour == 2 || tour == 6) return {&EnnemiSoigneur, &EnnemiLanceur};
    if (tour % 2 == 0 && tour <= 20) return {&EnnemiTroll, &EnnemiLanceur};
    return {&EnnemiGobMonte, &EnnemiGobMonte};
}

engine::Routine Campagne1_Bataille_11_script::EvenementSpawnEnnemis() {
    co_await engine::WaitSeconds{0.1f};
    SupportBatailles* s = support.get();
    if (!s) co_return;
    for (const engine::TemplateRef* modele : Vague(TourCourant)) {
        // A unit without a free tile is left out; the next one still tries.
        const int index = s->ChoisirUneTile(TilesEnnemis);
        if (index < 0 || modele->empty()) continue;
        Unit* unit = s->SpawnUnite(*modele, TilesEnnemis[static_cast<std::size_t>(index)].get(), 1, 90.0f);
        if (unit) unit->object()->AddComponent<DepartPath>()->NomPath = "Path" + std::to_string(index + 1);
    }
}

// --- the systems and the collapse ------------------------------------------------------------------------

void Campagne1_Bataille_11_script::onUnitFinDeMVT(Unit* unit) {
    // Only an engineer's arrival counts, on foot or by teleport. The flags are not consulted, so
    // coming back to a system works it again.
    if (!unit || unit->prefabID != TemplateIds::kEngineer || !unit->tile) return;
    const Tile* tile = unit->tile.get();
    const Tile* systemes[kSystemes] = {TileSysteme1.get(), TileSysteme2.get(), TileSysteme3.get(), TileSysteme4.get()};
    for (int n = 0; n < kSystemes; ++n) {
        if (systemes[n] && systemes[n] == tile) {
            StartRoutine(EvenementActivationSysteme(n + 1));
            return;
        }
    }
}

// n is both the system's number and its marker's; the arrays use n - 1, hence the range test. The
// flag is set before the wait and the four are tested after it, so two activations under way
// together can both find all four set; effondre_, raised before the collapse starts, lets only the
// first through.
engine::Routine Campagne1_Bataille_11_script::EvenementActivationSysteme(int n) {
    if (n < 1 || n > kSystemes) co_return;
    bool* drapeaux[kSystemes] = {&systeme1, &systeme2, &systeme3, &systeme4};
    const engine::Ref<engine::SceneObject>* declencheurs[kSystemes] = {&Declencheur1, &Declencheur2, &Declencheur3,
                                                                        &Declencheur4};
    const engine::Ref<engine::SceneObject>* fumees[kSystemes] = {&FumeeTrigger1, &FumeeTrigger2, &FumeeTrigger3,
                                                                  &FumeeTrigger4};
    const std::size_t i = static_cast<std::size_t>(n - 1);
    *drapeaux[i] = true;
    if (SupportBatailles* s = support.get()) s->SelectronOff(n);
    Jouer(SonDeclencheur);
    if (engine::SceneObject* d = declencheurs[i]->get())
        if (engine::Animator* a = d->GetComponent<engine::Animator>()) a->SetTrigger("Action");
    co_await engine::WaitSeconds{1.0f};
    Jouer(SonChoc);
    Montrer(*fumees[i], true);
    // The bridge falls once; a later activation only works its mechanism again.
    if (systeme1 && systeme2 && systeme3 && systeme4 && !effondre_) {
        effondre_ = true;
        StartRoutine(EvenementActivationAha());
    }
}

// A missing support counts as no defeat under way; the other two signs are still tested.
bool Campagne1_Bataille_11_script::Terminee() const {
    if (victoire_ || GameControl::GetGamePhase() == _GamePhase::Over) return true;
    const SupportBatailles* s = support.get();
    return s && s->DefaiteEnCours();
}

// A dead or missing hero does not count as left behind. The zone ends at x = 20, next to the
// bridge's first column, 21: a hero at x = 20, y = 5 is left, one at x = 25 is not.
bool Campagne1_Bataille_11_script::SurLaRiveProche(const engine::Ref<Unit>& heros) const {
    const Unit* h = heros.get();
    const SupportBatailles* s = support.get();
    if (!h || h->IsDestroyed() || !s) return false;
    return s->TileIncluse(h->tile.get(), kRiveProche.Horimin, kRiveProche.Horimax, kRiveProche.Vertmin,
                          kRiveProche.Vertmax);
}

// Each wait is followed by a Terminee test, because a death, even one caused here, can end the
// battle meanwhile. After 1 + 0.25 + 2 + 2 = 5.25 s the heroes' positions decide between
// HerosLaisse and victory.
engine::Routine Campagne1_Bataille_11_script::EvenementActivationAha() {
    co_await engine::WaitSeconds{1.0f};
    if (Terminee()) co_return;
    Montrer(FumeeAha, true);
    int ordinateur = 0;
    if (SupportBatailles* s = support.get()) {
        for (int x = kPont.Horimin; x <= kPont.Horimax; ++x) {
            for (int y = kPont.Vertmin; y <= kPont.Vertmax; ++y) {
                Tile* tile = s->TileAt(x, y);
                if (!tile) continue;
                if (Unit* u = tile->unit.get(); u && !u->IsDestroyed()) {
                    // Counted before the damage, so a computer unit is included whatever the blow
                    // does to it; the achievement further down needs at least 4.
                    if (u->isAIUnit) ++ordinateur;
                    // A time-frozen unit stays, on a tile that is gone.
                    u->ApplyDamage(u->HP, false);
                }
                tile->walkable = false;
                tile->object()->SetActive(false);
            }
        }
    }
    Jouer(SonChoc);
    co_await engine::WaitSeconds{0.25f};
    if (Terminee()) co_return;
    Montrer(Aha, false);
    Montrer(AhaAnime, true);
    co_await engine::WaitSeconds{2.0f};
    if (Terminee()) co_return;
    if (ordinateur > 3) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementEffondrement);
    co_await engine::WaitSeconds{2.0f};
    if (Terminee()) co_return;
    for (const engine::Ref<Unit>* heros : {&Cendor, &Pretresse}) {
        if (!SurLaRiveProche(*heros)) continue;
        // Copied so that the sequence has its own reference to the hero. The co_return below stops
        // at the first hero found, Cendor before Pretresse, so the losing line is started once
        // even if both are left.
        engine::Ref<Unit> laisse = *heros;
        SequenceAvecMaintien([this, laisse](GateHold hold) { return HerosLaisse(laisse, std::move(hold)); });
        co_return;
    }
    CommencerVictoire();
}

engine::Routine Campagne1_Bataille_11_script::HerosLaisse(engine::Ref<Unit> heros, GateHold hold) {
    if (MonCameraControl && heros) MonCameraControl->MouvementCamera(heros->transform().position(), 0.5f);
    Dialogue(1, 2, std::move(hold));
    co_return;
}

engine::Routine Campagne1_Bataille_11_script::SequenceVictoire(GateHold hold) {
    // The hold lasts to the end of the battle.
    GateHold depart = std::move(hold);
    co_await DepartDuTemps();
}

// --- deaths ----------------------------------------------------------------------------------------------

void Campagne1_Bataille_11_script::onUnitDestroyed(Unit* unit) {
    NbrEnnemisTuesAchievement += 1;
    if (NbrEnnemisTuesAchievement >= kMortsAchievement)
        Norvane_GameServices::Unlock_Simple_Achievement(kAchievementMorts);
    // The base runs first, so the tests below see the state it leaves. An engineer who falls with
    // the bridge loses the battle, as victoire_ is still false then; one killed once victory has
    // begun does not.
    BatailleHistoire::onUnitDestroyed(unit);
    if (unit && unit->prefabID == TemplateIds::kEngineer && !victoire_ &&
        GameControl::GetGamePhase() != _GamePhase::Over)
        GameControl::GameOver(1);
}

// Keys 1 to 4 work a system without the engineer; the four flags still decide on the collapse.
void Campagne1_Bataille_11_script::EvenementDeveloppeur(int touche) {
    if (touche >= 1 && touche <= kSystemes) StartRoutine(EvenementActivationSysteme(touche));
}

}  // namespace norvane
