/*
 * Runs a battle in which goblins come out of three sewers from turn 2 on, until the player seals
 * them. EvenementDeTour chooses what a turn start brings and hands its GateHold to a single
 * routine, which carries it through its waits and then gives it to the toolbox. On the player's
 * side, the end of a move or a teleportation leads through ArriveeSurTile to TestEgout, which sets
 * the flags that later turn starts read to skip a sealed sewer. Sewer() gives both sides the same
 * view of one sewer's members, and every sequence that moves the camera raises CameraOccupe first.
 */
#include "scripted/battles/Campagne1_Bataille_6_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GateHold.h"
#include "foundation/Localisation.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "scripted/SupportBatailles.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AudioManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// Facings of each sewer's spawn points, on turn 2 and on later turns.
constexpr float kAnglesTour2[3][3] = {{180, 120, 0}, {60, 120, 0}, {120, 90, 60}};
// Row is the sewer number less one, column the spawn point. The first two sewers have two points
// each, so the third value in their rows is padding.
constexpr float kAnglesSuivants[3][3] = {{240, 180, 0}, {240, 180, 0}, {120, 90, 60}};
// Bounds the columns read in the angle tables, and is the least number of spawn tiles
// VerifierScene asks of each sewer.
constexpr int kPointsParEgout[3] = {2, 2, 3};
constexpr int kGobelinsSucces = 80;
constexpr int kAchievementGobelins = 40;

void Activer(engine::SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The path is found by name, from the tile the unit stands on: a tile object called "Tile_14x3"
// gives "PathTile_14x3". The unit must therefore be on its tile already, and VerifierChemin must
// build the name in the same way.
void Marcher(Unit* unit) {
    if (!unit || !unit->tile) return;
    unit->object()->AddComponent<DepartPath>()->NomPath = "Path" + unit->tile->object()->name();
}

// A list that is too short gives null, which SpawnGobelin accepts, so a missing spawn point costs
// one goblin and not the whole turn.
Tile* Point(const std::vector<engine::Ref<Tile>>& spawns, int i) {
    return i < static_cast<int>(spawns.size()) ? spawns[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace

// Gathers one sewer's members under its number, 1 to 3; any other number gives the third. `ferme`
// and `spawns` are references to the script's own members, so writing `ferme` changes Egout1,
// Egout2 or Egout3 even through a temporary. The other fields are plain pointers read from the
// Refs at the call, so call again after a wait instead of keeping the result.
Campagne1_Bataille_6_script::Egout Campagne1_Bataille_6_script::Sewer(int n) {
    switch (n) {
        case 1:
            return {Egout1, TileEgout1.get(), TileEgout1.get(), SpawnTilesEgout1, TagEgout1.get(),
                    LumiereEgout1.get(), EboulementEgout1.get(), RocherEgout1.get()};
        case 2:
            // The only sewer whose camera target differs from the tile that seals it.
            return {Egout2, TileEgout2.get(), TileVisualEgout2.get(), SpawnTilesEgout2, TagEgout2.get(),
                    LumiereEgout2.get(), EboulementEgout2.get(), RocherEgout2.get()};
        default:
            return {Egout3, TileEgout3.get(), TileEgout3.get(), SpawnTilesEgout3, TagEgout3.get(),
                    LumiereEgout3.get(), EboulementEgout3.get(), RocherEgout3.get()};
    }
}

// --- opening ---------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_6_script::ArriveeDuTemps() {
    // Both heroes stay hidden for 8 s, 1.5 and then 6.5, until the toolbox brings them in. The
    // camera's 5 s move to Cendor's tile fits inside the second wait.
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    co_await engine::WaitSeconds{1.5f};
    if (MonCameraControl && Cendor && Cendor->tile) MonCameraControl->MouvementCamera(Cendor->tile.get(), 5.0f);
    co_await engine::WaitSeconds{6.5f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{3.0f};
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(0, 3);
}

// --- goblins ---------------------------------------------------------------------------------------------

Unit* Campagne1_Bataille_6_script::SpawnGobelin(Tile* tile, float angle) {
    // Null covers a missing, occupied or unwalkable tile as well as a missing toolbox;
    // EvenementDeTour and the turn-2 tour both ignore the result and go on to the next point.
    if (!tile || tile->unit || !tile->walkable) return nullptr;
    // Two chances in three of a melee goblin.
    const int r = engine::Random::Range(1, 10);
    SupportBatailles* s = support.get();
    if (!s) return nullptr;
    // The upper bound of Range is excluded, so r runs from 1 to 9: 1 to 6 give GobelinCC, 7 to 9
    // give GobelinDist.
    Unit* unit = s->SpawnUnite(r < 7 ? GobelinCC : GobelinDist, tile, 1, angle);
    Marcher(unit);
    return unit;
}

// An ordinary function, not a coroutine: the spawning below happens during the call, and the
// routine returned is the one that owns `hold`. Each path moves `hold` exactly once. Turn 1 has no
// event here and goes straight to EvenementPassagedeTour.
engine::Routine Campagne1_Bataille_6_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 2) return PopGobEgoutsTour2(std::move(hold));
    if (TourCourant >= 3) {
        for (int n = 1; n <= 3; ++n) {
            Egout e = Sewer(n);
            if (e.ferme) continue;
            for (int i = 0; i < kPointsParEgout[n - 1]; ++i) SpawnGobelin(Point(e.spawns, i), kAnglesSuivants[n - 1][i]);
        }
        // He waits for a free sewer tile, as a spawn point that holds a unit sends nobody.
        Tile* sortie = TileEgout3.get();
        // Tested after the goblins have been placed, so a tile one of them has just taken counts
        // as occupied. While it is, the request stays up and is tried again at the next turn
        // start. Whether the third sewer is sealed plays no part.
        if (Sortie_GobelinMonteTroll && !_GobelinMonteTroll && sortie && !sortie->unit) {
            // Raised before the routine starts, so that no later turn start can send him a second
            // time.
            _GobelinMonteTroll = true;
            return SortieDuGobBoss(std::move(hold));
        }
    }
    return EvenementPassagedeTour(std::move(hold));
}

// Plays the turn-2 arrival as a tour lasting 11.5 s: 2 s at first, 3.5 s of camera waits and 6 s
// after the goblins. `hold` stays in this routine all that time, so the turn start is launched
// only once the tour is over.
engine::Routine Campagne1_Bataille_6_script::PopGobEgoutsTour2(GateHold hold) {
    SupportBatailles* s = support.get();
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (s) s->BandesCine(true);
    struct Etape {
        int egout;
        int point;
        float attente;
    };
    // The camera tour: each sewer framed, then its goblins one by one.
    const Etape etapes[] = {{1, 0, 0.5f}, {1, 1, 1.0f}, {2, 0, 0.5f}, {2, 1, 1.0f},
                            {3, 0, 0.5f}, {3, 1, 0.5f}, {3, 2, 2.0f}};
    // No sewer is numbered 0, so the first step always moves the camera; after that it moves only
    // when the sewer number changes, three times in all.
    int egoutVu = 0;
    for (const Etape& e : etapes) {
        if (e.egout != egoutVu) {
            egoutVu = e.egout;
            const float duree = e.egout == 1 ? 1.0f : 0.5f;
            if (Tile* cible = Sewer(e.egout).cible; MonCameraControl && cible)
                MonCameraControl->MouvementCamera(cible, duree);
            co_await engine::WaitSeconds{e.egout == 1 ? 1.5f : 1.0f};
        }
        SpawnGobelin(Point(Sewer(e.egout).spawns, e.point), kAnglesTour2[e.egout - 1][e.point]);
        co_await engine::WaitSeconds{e.attente};
    }
    if (s) s->BandesCine(false);
    // Line 4 holds the gate from the moment the turn start gives its hold back until it is closed.
    SequenceAvecMaintien([this](GateHold ligne) { return LigneDesEgouts(std::move(ligne)); });
    LancerDebutDeTour(std::move(hold));
}

// Started with the turn start's hold, or with an empty one by the developer's key. It takes a hold
// of its own for the scene and completes it before passing `tourHold` on.
engine::Routine Campagne1_Bataille_6_script::SortieDuGobBoss(GateHold tourHold) {
    GateHold hold = GateHold::Take();
    SupportBatailles* s = support.get();
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (s) s->BandesCine(true);
    if (MonCameraControl && TileEgout3) MonCameraControl->MouvementCamera(TileEgout3.get(), 1.0f);
    co_await engine::WaitSeconds{1.5f};
    // The tile is tested here as well because 3.5 s have passed since the turn start looked at it,
    // and the developer's key comes here without any test.
    if (Tile* t = TileEgout3.get(); s && t && !t->unit) Marcher(s->SpawnUnite(GobelinMonteTroll, t, 1, 60));
    co_await engine::WaitSeconds{2.0f};
    if (s) s->BandesCine(false);
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
    LancerDebutDeTour(std::move(tourHold));
}

// --- sealing the sewers ----------------------------------------------------------------------------------

void Campagne1_Bataille_6_script::onUnitFinDeMVT(Unit* unit) {
    ArriveeSurTile(unit);
}

void Campagne1_Bataille_6_script::onUnitFinDeTELEPORTATION(Unit* unit) {
    ArriveeSurTile(unit);
}

// Common end of walking and teleporting, for the player's units only. The boss request is a latch:
// it is set once and takes effect at a turn start from turn 3 on. TestEgout is started for
// whichever sewer tile matches and decides for itself whether that sewer may be sealed.
void Campagne1_Bataille_6_script::ArriveeSurTile(Unit* unit) {
    if (!unit || unit->isAIUnit) return;
    Tile* t = unit->tile.get();
    if (!t) return;
    if (SupportBatailles* s = support.get(); !Sortie_GobelinMonteTroll && s && s->TileIncluse(t, 14, 23, 0, 7))
        Sortie_GobelinMonteTroll = true;
    for (int n = 1; n <= 3; ++n)
        if (t == Sewer(n).tile) StartRoutine(TestEgout(n));
}

engine::Routine Campagne1_Bataille_6_script::TestEgout(int RefEgout) {
    co_await engine::WaitSeconds{0.1f};
    // Only the next sewer in order, and one sealing at a time.
    const bool ouvert = RefEgout == 1 ? !Egout1 : RefEgout == 2 ? Egout1 && !Egout2 : Egout1 && Egout2 && !Egout3;
    // With nothing sealed, reaching sewer 2 gives Egout1 false, so the routine ends here. An
    // arrival during another sealing is dropped, not queued.
    if (!ouvert || scellementEnCours_ || RefEgout < 1 || RefEgout > 3) co_return;
    // The sewer's own flag goes up only 3 s later, so until then this is what keeps a second unit
    // arriving on the tile from starting the same sealing again.
    scellementEnCours_ = true;
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    if (MonCameraControl) {
        if (Tile* cible = Sewer(RefEgout).cible) MonCameraControl->MouvementCamera(cible, 0.5f);
    }
    co_await engine::WaitSeconds{0.5f};
    AudioManager::PlaySound(SonEboulementPetit);
    Activer(Sewer(RefEgout).lumiere, false);
    Activer(Sewer(RefEgout).eboulement, true);
    co_await engine::WaitSeconds{0.5f};
    Activer(Sewer(RefEgout).rocher, true);
    co_await engine::WaitSeconds{2.0f};
    static constexpr int kBannieres[3] = {TextSlots::kObjectiveCloseSecondAccess, TextSlots::kObjectiveCloseThirdAccess,
                                          TextSlots::kObjectiveExterminateSappers};
    // The banner names what comes next: index 0, after sewer 1, asks for the second access; index
    // 2, after sewer 3, asks for the extermination.
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[kBannieres[RefEgout - 1]], RefEgout == 3 ? 0.1f : 0.0f);
    // Written through the reference into the script's own flag. From here EvenementDeTour sends
    // nothing from this sewer, and TestEgout accepts the next one.
    Sewer(RefEgout).ferme = true;
    AudioManager::PlaySound(SonReussite);
    co_await engine::WaitSeconds{0.5f};
    if (RefEgout < 3) {
        // Shows the player where to go next: the second sewer's camera tile, or the second spawn
        // tile of the third. The tag then moves from the sealed sewer to that one.
        Tile* vue = RefEgout == 1 ? TileVisualEgout2.get() : Point(SpawnTilesEgout3, 1);
        if (MonCameraControl && vue) MonCameraControl->MouvementCamera(vue, 1.0f);
        co_await engine::WaitSeconds{1.0f};
        Activer(Sewer(RefEgout).tag, false);
        Activer(Sewer(RefEgout + 1).tag, true);
    } else {
        if (SupportBatailles* s = support.get()) s->SelectronOff(0);
        Activer(TagEgout3.get(), false);
    }
    CameraControl::CameraOccupe = false;
    scellementEnCours_ = false;
    hold.Complete(0);
}

// --- deaths and the end ----------------------------------------------------------------------------------

void Campagne1_Bataille_6_script::onUnitDestroyed(Unit* unit) {
    if (unit && TemplateIds::In(TemplateIds::kGoblins, unit->prefabID)) NbrGobTuesSteam += 1;
    // Tested at every death, so the unlock is requested again for each one after the 80th goblin.
    if (NbrGobTuesSteam >= kGobelinsSucces) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementGobelins);
    BatailleHistoire::onUnitDestroyed(unit);
}

void Campagne1_Bataille_6_script::onFIN(int IDFaction) {
    // An emptied enemy side wins whatever the state of the sewers. The toolbox's own onFIN is left
    // out for faction 0 and handles the other results.
    if (IDFaction == 0) {
        EvenementEboulementFin();
        return;
    }
    BatailleHistoire::onFIN(IDFaction);
}

// Replaces the toolbox's handler altogether: a reference other than 7 does nothing in this battle.
void Campagne1_Bataille_6_script::onFinStoryTelling(int Ref) {
    if (Ref == 7) EvenementEboulementFin();
}

void Campagne1_Bataille_6_script::EvenementEboulementFin() {
    CommencerVictoire();
}

// The toolbox's handler is called by its qualified name because this class's override answers 7 by
// beginning the victory again. `hold` is completed after that call, once the departure has its
// own.
engine::Routine Campagne1_Bataille_6_script::SequenceVictoire(GateHold hold) {
    // No victory dialogue: the departure, which holds the gate to the end, starts at once.
    BatailleHistoire::onFinStoryTelling(7);
    hold.Complete(0);
    co_return;
}

engine::Routine Campagne1_Bataille_6_script::LigneDesEgouts(GateHold hold) {
    co_await engine::WaitSeconds{1.0f};
    // Moving the hold into Dialogue keeps the gate held from the 1 s wait on into the spoken line.
    Dialogue(1, 4, std::move(hold));
}

void Campagne1_Bataille_6_script::EvenementEboulementDEBUT() {
    // The lambda only calls a member routine, which keeps `this` and the hold in its own frame.
    // Written as a coroutine itself, it would depend on the lambda object outliving the waits.
    SequenceAvecMaintien([this](GateHold hold) { return Eboulement(std::move(hold)); });
}

engine::Routine Campagne1_Bataille_6_script::Eboulement(GateHold hold) {
    if (MonCameraControl && Pretresse) MonCameraControl->MouvementCamera(Pretresse->transform().position(), 2.0f);
    co_await engine::WaitSeconds{2.0f};
    Dialogue(1, 6, std::move(hold));
}

void Campagne1_Bataille_6_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) EvenementEboulementDEBUT();
    // The empty hold stands for the absence of a turn start. _GobelinMonteTroll is left alone, so
    // the battle can still send its own boss afterwards.
    if (touche == 2 && !engine::Input::GetKeyDown(engine::KeyCode::F1)) StartRoutine(SortieDuGobBoss(GateHold{}));
}

// --- the scene's data ------------------------------------------------------------------------------------

void Campagne1_Bataille_6_script::VerifierChemin(Tile* tile, const std::string& champ) const {
    // A null tile is passed over in silence, as VerifierScene reports it under its own name.
    if (tile) Verifier(engine::TweenPath::Find("Path" + tile->object()->name()) != nullptr,
                       "the path \"Path" + tile->object()->name() + "\" of " + champ);
}

void Campagne1_Bataille_6_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        Egout e = Sewer(n);
        Verifier(e.tile != nullptr, "TileEgout" + k);
        const int points = kPointsParEgout[n - 1];
        // The size is checked first, then each tile, then its path, so one missing tile gives one
        // message and not a chain of them.
        if (Verifier(static_cast<int>(e.spawns.size()) >= points,
                     "SpawnTilesEgout" + k + " of " + std::to_string(points) + " tiles"))
            for (int i = 0; i < points; ++i)
                if (Verifier(Point(e.spawns, i) != nullptr, "SpawnTilesEgout" + k + "[" + std::to_string(i) + "]"))
                    VerifierChemin(Point(e.spawns, i), "SpawnTilesEgout" + k);
        Verifier(e.tag != nullptr, "TagEgout" + k);
        Verifier(e.lumiere != nullptr, "LumiereEgout" + k);
        Verifier(e.eboulement != nullptr, "EboulementEgout" + k);
        Verifier(e.rocher != nullptr, "RocherEgout" + k);
    }
    Verifier(TileVisualEgout2 != nullptr, "TileVisualEgout2");
    // Of the three sealing tiles only this one needs a path, since the boss marches off from it.
    VerifierChemin(TileEgout3.get(), "TileEgout3");
    Verifier(SonEboulementPetit != nullptr, "SonEboulementPetit");
    Verifier(SonReussite != nullptr, "SonReussite");
    Verifier(!GobelinCC.empty(), "GobelinCC");
    Verifier(!GobelinDist.empty(), "GobelinDist");
    Verifier(!GobelinMonteTroll.empty(), "GobelinMonteTroll");
    if (const SupportBatailles* s = support.get())
        Verifier(!s->Selectron.empty() && s->Selectron[0], "the toolbox's tile marker 0");
}

}  // namespace norvane
