/*
 * Plays a battle as timed coroutines chained by dialogue: a routine ends by starting its lines,
 * and onFinStoryTelling picks the next routine from the Ref it gets, which is one above the last
 * line told. Turn starts enter through EvenementDeTour, which moves its gate hold into the routine
 * it picks. Deaths enter through onUnitDestroyed, which may raise a skeleton or begin the victory.
 * The routines share FilsAzuk, FilsAzukSorti, PremiereResurection and victoire_, and fetch their
 * references again after a wait because the objects may be gone by then.
 */
#include "scripted/battles/Campagne1_Bataille_13_script.h"

#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "services/Norvane_GameServices.h"
#include "ui/UnitOverlay.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

constexpr int kAchievementVictoire = 14;
constexpr int kAchievementGrosMonstre = 49;
constexpr int kTourDuBoss = 3;
// The two yaws lie 180 degrees apart (120 and -60), so the heroes end up turned in opposite
// directions.
constexpr float kYawCendorFin = 120.0f;
constexpr float kYawPretresseFin = -60.0f;

// Prefers the animator held by the unit's UnitAnimation and falls back on the one on the unit's
// own object. The result can be null, so callers test it.
engine::Animator* AnimateurDe(Unit* unit) {
    if (!unit) return nullptr;
    if (UnitAnimation* a = unit->unitAnim.get(); a && a->anim) return a->anim.get();
    return unit->object()->GetComponent<engine::Animator>();
}

// A hero keeps his pitch and roll; only his yaw is set.
void Placer(Unit* hero, const Tile* tile, float yaw) {
    if (!hero || !tile) return;
    engine::Transform& t = hero->transform();
    t.SetPosition(tile->GetPos());
    const engine::Vector3 e = t.eulerAngles();
    t.SetEulerAngles(engine::Vector3(e.x, yaw, e.z));
    if (UnitOverlay* o = hero->MonUnitOverlay.get()) o->unit.reset();
}

}  // namespace

void Campagne1_Bataille_13_script::OnEnable() {
    BatailleHistoire::OnEnable();
    // The event is shared by the whole class AbilityManagerUnit, so OnDisable must remove this
    // same pair, or a disabled script would go on being called.
    AbilityManagerUnit::OnSpawnNewUnitE.Add(this, &Campagne1_Bataille_13_script::OnSpawnNewUnit);
}

void Campagne1_Bataille_13_script::OnDisable() {
    BatailleHistoire::OnDisable();
    AbilityManagerUnit::OnSpawnNewUnitE.Remove(this, &Campagne1_Bataille_13_script::OnSpawnNewUnit);
}

// Replaces the toolbox's checks instead of adding to them, so the heroes and the dialogue lines
// are listed here too. A check added to the base class does not reach this battle.
void Campagne1_Bataille_13_script::VerifierScene() {
    Verifier(Cendor != nullptr, "Cendor");
    Verifier(Pretresse != nullptr, "Pretresse");
    VerifierLignes(15);
    Verifier(MonPetitMonstre != nullptr, "MonPetitMonstre");
    Verifier(!MonGrosMonstre.empty(), "MonGrosMonstre");
    Verifier(MaTileMonstre != nullptr, "MaTileMonstre");
    Verifier(!FXTransforme.empty(), "FXTransforme");
    Verifier(MaTileOrcs != nullptr, "MaTileOrcs");
    Verifier(!OrcNecro.empty(), "OrcNecro");
    Verifier(!OrcSquelette.empty(), "OrcSquelette");
    Verifier(!OrcSoigneur.empty(), "OrcSoigneur");
    Verifier(!OrcEclaireur.empty(), "OrcEclaireur");
    Verifier(!OrcLanceur.empty(), "OrcLanceur");
    Verifier(!TasNeige.empty(), "TasNeige");
    Verifier(!TasNeigeGros.empty(), "TasNeigeGros");
    Verifier(MaBossMusique != nullptr, "MaBossMusique");
    Verifier(AnimationNomBoss != nullptr, "AnimationNomBoss");
    Verifier(SonFin != nullptr, "SonFin");
    Verifier(MonShake != nullptr, "MonShake");
    Verifier(MonBossExplo != nullptr, "MonBossExplo");
    Verifier(MusiqueDeFete != nullptr, "MusiqueDeFete");
    Verifier(MonTexte != nullptr, "MonTexte");
    Verifier(DecorsDebut != nullptr, "DecorsDebut");
    Verifier(DecorsFin != nullptr, "DecorsFin");
    Verifier(TileCendorFin != nullptr, "TileCendorFin");
    Verifier(TilePretresseFin != nullptr, "TilePretresseFin");
    Verifier(MonMaskNoir != nullptr, "MonMaskNoir");
    Verifier(engine::SceneObject::Find("Main Camera") != nullptr, "the \"Main Camera\" object");
}

// False before his entrance, while FilsAzuk is still empty, and also while a dead boss's object
// lingers.
bool Campagne1_Bataille_13_script::BossPresent() const {
    const Unit* boss = FilsAzuk.get();
    return boss && !boss->IsDestroyed();
}

// --- the opening -------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_13_script::ArriveeDuTemps() {
    co_await engine::WaitSeconds{0.5f};
    // A hidden object keeps its transform, so the camera can still aim at Cendor below.
    if (Unit* c = Cendor.get()) c->object()->SetActive(false);
    if (Unit* p = Pretresse.get()) p->object()->SetActive(false);
    if (Unit* c = Cendor.get()) CameraSur(c->transform().position(), 2.0f);
    co_await engine::WaitSeconds{1.5f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{3.5f};
    // The second number is the last line told, so this dialogue ends with Ref 3 and leads to
    // EvenementIntro. No turn start is waiting here, hence the empty hold.
    Dialogue(1, 2, GateHold());
}

engine::Routine Campagne1_Bataille_13_script::EvenementIntro() {
    // With the music switched off nothing starts.
    if (SolidPlayerPrefs::GetInt("Musique", 0) == 1)
        if (engine::SceneObject* cam = engine::SceneObject::Find("Main Camera"))
            if (engine::AudioSource* src = cam->GetComponent<engine::AudioSource>()) src->Play();
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{1.5f};
    if (Tile* t = MaTileOrcs.get()) CameraSur(t->GetPos(), 2.0f);
    co_await engine::WaitSeconds{4.0f};
    Montrer(MonPetitMonstre, true);
    if (Tile* t = MaTileMonstre.get()) CameraSur(t->GetPos(), 2.0f);
    co_await engine::WaitSeconds{2.5f};
    engine::SceneObject* petit = MonPetitMonstre.get();
    engine::Animator* a = petit ? petit->GetComponent<engine::Animator>() : nullptr;
    if (a) a->SetBool("Move", true);
    if (petit && MaTileMonstre) engine::Tween::MoveTo(petit, MaTileMonstre->GetPos(), 2.0f, engine::EaseType::linear);
    // As long as the 2 s tween, so the walking animation stops when the monster reaches its tile.
    co_await engine::WaitSeconds{2.0f};
    if (engine::SceneObject* p = MonPetitMonstre.get())
        if (engine::Animator* an = p->GetComponent<engine::Animator>()) an->SetBool("Move", false);
    co_await engine::WaitSeconds{2.5f};
    Dialogue(1, 3, GateHold());
}

engine::Routine Campagne1_Bataille_13_script::EvenementIntro2() {
    CameraControl::CameraOccupe = true;
    if (engine::SceneObject* p = MonPetitMonstre.get()) {
        if (engine::Animator* a = p->GetComponent<engine::Animator>()) a->SetTrigger("Transforme");
        if (!FXTransforme.empty())
            engine::Instantiate(FXTransforme.path, nullptr, p->transform().position(), engine::Quaternion::identity);
    }
    co_await engine::WaitSeconds{1.0f};
    // The big monster appears 1 s after the trigger and the small one is destroyed 0.5 s later;
    // the overlap keeps the spot from standing empty.
    if (SupportBatailles* s = support.get()) s->SpawnUnite(MonGrosMonstre, MaTileMonstre.get(), 1, 240.0f);
    co_await engine::WaitSeconds{0.5f};
    if (engine::SceneObject* p = MonPetitMonstre.get()) engine::Destroy(p);
    co_await engine::WaitSeconds{2.0f};
    // The opening moment: at its end the toolbox starts the battle.
    if (SupportBatailles* s = support.get())
        s->LancementStoryTelling(0, 4);
    else
        GameControl::StartGame();
}

// --- turn starts -------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_13_script::EvenementDeTour(GateHold hold) {
    // Once the boss has fallen a turn start brings nothing and leaves the camera to the finale.
    if (victoire_) return RendreMaintien(std::move(hold));
    // Only turn 3 takes this path; other turns before the victory go on to the ordinary start.
    // Whichever routine receives the hold must complete it or pass it on, or the gate stays held.
    if (TourCourant == kTourDuBoss) return EvenementSortieFilsAzuk(std::move(hold));
    return EvenementPassagedeTour(std::move(hold));
}

// EvenementDeTour has to return a routine even when nothing happens; this one gives the hold back
// and ends at once.
engine::Routine Campagne1_Bataille_13_script::RendreMaintien(GateHold hold) {
    hold.Complete(0);
    co_return;
}

engine::Routine Campagne1_Bataille_13_script::EvenementPassagedeTour(GateHold hold) {
    // Doubling HP avoids a division and counts exactly half as enough: with defaultHP 45, HP 23
    // passes (46) and 22 does not (44). Turn 3 never comes through here, so the first
    // reinforcements can arrive on turn 4. They run beside the turn start and do not delay it.
    if (Unit* boss = FilsAzuk.get(); boss && !boss->IsDestroyed() && 2 * boss->HP >= boss->defaultHP)
        StartRoutine(EvenementSpawnEnnemis());
    return BatailleHistoire::EvenementPassagedeTour(std::move(hold));
}

engine::Routine Campagne1_Bataille_13_script::EvenementSpawnEnnemis() {
    co_await engine::WaitSeconds{0.1f};
    const engine::TemplateRef* kinds[] = {&OrcSoigneur, &OrcEclaireur, &OrcLanceur};
    struct Spot {
        int xmin, xmax, ymin, ymax;
    };
    // Each spot draws its kind, the fourth draw bringing none.
    for (const Spot& spot : {Spot{6, 8, 22, 23}, Spot{20, 27, 22, 23}}) {
        SupportBatailles* s = support.get();
        if (!s) co_return;
        Tile* tile = s->ChoisirUneTile(spot.xmin, spot.xmax, spot.ymin, spot.ymax);
        // Values of k below 3 index kinds and 3 spawns nothing. Adding a kind means raising both
        // this range and the test below.
        const int k = engine::Random::Range(0, 4);
        if (k < 3) s->SpawnUnite(*kinds[k], tile, 1, 180.0f);
    }
}

engine::Routine Campagne1_Bataille_13_script::EvenementSortieFilsAzuk(GateHold hold) {
    FilsAzukSorti = true;
    if (Tile* t = MaTileOrcs.get()) {
        // Kept clear until now, so the boss never lands on a unit.
        t->walkable = true;
        t->SetState(_TileState::Default);
    }
    if (SupportBatailles* s = support.get()) FilsAzuk = s->SpawnUnite(OrcNecro, MaTileOrcs.get(), 1, 180.0f);
    // Runs alongside this routine: its four spawns are spread over 0.3 s, so the group is there
    // before the 2 s wait ends.
    StartRoutine(EvenementSpawnGroupeOrc(15, 19, 16, 17, 180.0f));
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) {
        s->BandesCine(true);
        if (MaBossMusique) s->FadeTo(MaBossMusique);
    }
    if (Tile* t = MaTileOrcs.get()) CameraSur(t->GetPos(), 2.0f);
    co_await engine::WaitSeconds{2.05f};
    Montrer(AnimationNomBoss, true);
    co_await engine::WaitSeconds{5.5f};
    // Its end gives back the turn start's hold and tells line 8.
    Dialogue(1, 7, std::move(hold));
}

// The four numbers go to ChoisirUneTile in the order of Spot above: lowest x, highest x, lowest y,
// highest y. The call with 15, 19, 16, 17 therefore asks for x from 15 to 19 and y from 16 to 17.
engine::Routine Campagne1_Bataille_13_script::EvenementSpawnGroupeOrc(int XX, int YY, int ZZ, int TT,
                                                                      float Orientation) {
    const engine::TemplateRef* groupe[] = {&OrcSoigneur, &OrcLanceur, &OrcEclaireur, &OrcEclaireur};
    for (std::size_t i = 0; i < std::size(groupe); ++i) {
        if (i > 0) co_await engine::WaitSeconds{0.1f};
        if (SupportBatailles* s = support.get())
            s->SpawnUnite(*groupe[i], s->ChoisirUneTile(XX, YY, ZZ, TT), 1, Orientation);
    }
}

engine::Routine Campagne1_Bataille_13_script::DebutDeTourApresBoss(GateHold hold) {
    // The hold now belongs to the turn start. The co_return below only makes this a coroutine, the
    // form the caller's lambda has to return.
    LancerDebutDeTour(std::move(hold));
    co_return;
}

void Campagne1_Bataille_13_script::onFinStoryTelling(int Ref) {
    switch (Ref) {
        case 3: StartRoutine(EvenementIntro()); return;
        case 4: StartRoutine(EvenementIntro2()); return;
        // The boss's lines have given back the turn start's hold: the turn start takes one of its own.
        case 8:
            SequenceAvecMaintien([this](GateHold hold) { return DebutDeTourApresBoss(std::move(hold)); });
            return;
        case 16: StartRoutine(EvenementFinFinale()); return;
        // Ref 5, after the opening, and Ref 11, after the victory lines, are left to the toolbox.
        default: BatailleHistoire::onFinStoryTelling(Ref);
    }
}

// --- deaths and raisings -----------------------------------------------------------------------------------

void Campagne1_Bataille_13_script::onUnitDestroyed(Unit* unit) {
    if (!unit) return;
    if (unit->prefabID == TemplateIds::kBigMonster) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementGrosMonstre);
    BatailleHistoire::onUnitDestroyed(unit);
    // Only the computer's units rise again. The tile is handed over now because the routine waits
    // first, and the fallen unit may no longer exist when it resumes.
    if (unit->isAIUnit && TemplateIds::In(TemplateIds::kSkeletonOnDeath, unit->prefabID))
        StartRoutine(EvenementSortieSquelette(unit->tile));
    if (unit->prefabID == TemplateIds::kOrcNecro) {
        // Stored before the victory begins, since EvenementFIN aims the camera and the explosion
        // at this point.
        posBoss_ = unit->transform().position();
        CommencerVictoire();
    }
}

// Only turns the boss and plays his gesture; the skeleton itself is spawned by
// EvenementSortieSquelette. Without a boss or a tile nothing happens.
void Campagne1_Bataille_13_script::Resurection(Tile* Matile) {
    Unit* boss = FilsAzuk.get();
    if (!boss || !Matile) return;
    engine::Tween::LookTo(boss->object(), Matile->GetPos(), 1.0f);
    if (engine::Animator* a = AnimateurDe(boss)) a->SetTrigger("Resurection");
}

// Several of these can run at once, one for each fallen orc. The first raising gets the full
// presentation, one that finds the boss already in his gesture shares it, and the others trigger a
// new one.
engine::Routine Campagne1_Bataille_13_script::EvenementSortieSquelette(engine::Ref<Tile> Matile) {
    co_await engine::WaitSeconds{0.5f};
    // Before his entrance, or once he is gone, nobody raises the dead.
    if (!FilsAzukSorti || !BossPresent()) co_return;
    // Taken after the test above, so the early exit has no hold to give back.
    GateHold hold = GateHold::Take();
    if (!PremiereResurection) {
        // Set before the first wait, so a second orc dying during this scene does not start the
        // presentation again.
        PremiereResurection = true;
        if (SupportBatailles* s = support.get()) s->BandesCine(true);
        co_await engine::WaitSeconds{1.0f};
        if (Unit* boss = FilsAzuk.get()) CameraSur(boss->transform().position(), 1.0f);
        co_await engine::WaitSeconds{1.05f};
        Resurection(Matile.get());
        co_await engine::WaitSeconds{4.0f};
        if (Tile* t = Matile.get()) CameraSur(t->GetPos(), 1.5f);
        // Runs beside this routine: the skeleton is due after 1.5 s and the bars leave after 4 s,
        // so they stay about 2.5 s longer without keeping the gate held.
        StartRoutine(EvenementDezoom());
        co_await engine::WaitSeconds{1.5f};
    } else if (engine::Animator* a = AnimateurDe(FilsAzuk.get()); a && a->IsInState("Resurection")) {
        // The gesture is already under way for another orc, so it is not triggered again and the
        // wait is shorter.
        co_await engine::WaitSeconds{1.5f};
    } else {
        Resurection(Matile.get());
        // With the next wait this makes 4 s, the same time the first raising leaves between the
        // gesture and the camera's move to the tile.
        co_await engine::WaitSeconds{2.5f};
        co_await engine::WaitSeconds{1.5f};
    }
    // Up to 7.55 s (1 + 1.05 + 4 + 1.5) have passed since the boss was last checked, so he, the
    // victory flag and the tile are tested afresh.
    SupportBatailles* s = support.get();
    // The spell dies with the boss, and the finale clears the board.
    if (s && BossPresent() && !victoire_ && !OrcSquelette.empty()) {
        // A unit may have taken the fallen one's tile meanwhile.
        if (Tile* at = SupportBatailles::PlaceLibre(Matile.get())) {
            SupportBatailles::PoserSur(TasNeige, at);
            s->SpawnUnite(OrcSquelette, at, 1, 180.0f);
        } else {
            engine::Log::Warning("EvenementSortieSquelette: no free tile on or beside the fallen unit's; no skeleton rises");
        }
    }
    // No path leaves the routine between taking the hold and this line, so the gate is given back
    // whether or not a skeleton rose.
    hold.Complete(0);
}

engine::Routine Campagne1_Bataille_13_script::EvenementDezoom() {
    co_await engine::WaitSeconds{4.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(false);
}

void Campagne1_Bataille_13_script::OnSpawnNewUnit(Unit* unit) {
    // Heard for any spawned unit, hence the filter; skeletons raised by the boss get their smaller
    // heap in EvenementSortieSquelette.
    if (unit && unit->prefabID == TemplateIds::kGiantSkeleton) SupportBatailles::PoserSur(TasNeigeGros, unit->tile.get());
}

// --- the boss's death and the finale -----------------------------------------------------------------------

engine::Routine Campagne1_Bataille_13_script::EvenementFIN(GateHold hold) {
    CameraControl::CameraOccupe = true;
    // Uses the stored position, not FilsAzuk, whose object may already be gone.
    CameraSur(posBoss_, 0.5f);
    MusiqueDeFin(support.get(), SonFin);
    ExplosionDuBoss(MonShake, MonBossExplo, posBoss_);
    co_await engine::WaitSeconds{5.0f};
    if (Unit* c = Cendor.get()) CameraSur(c->transform().position(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    Dialogue(1, 10, std::move(hold));
}

void Campagne1_Bataille_13_script::DebarrasserPlateau() {
    // Destroying objects changes the live list: walk a copy.
    const std::vector<engine::Ref<Unit>> units = FactionManager::GetAllUnit();
    for (const auto& ref : units) {
        Unit* u = ref.get();
        // The heroes must survive the clearing, because DepartDuTemps places them and brings them
        // back afterwards. Every other unit goes, whatever its faction.
        if (!u || u == Cendor.get() || u == Pretresse.get()) continue;
        engine::Destroy(u->object());
    }
}

engine::Routine Campagne1_Bataille_13_script::DepartDuTemps() {
    // The form holds the gate and the camera from here to the end.
    if (SupportBatailles* s = support.get()) s->DepartDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{4.0f};
    if (SupportBatailles* s = support.get()) s->EcranNoir(true);
    co_await engine::WaitSeconds{1.0f};
    // The selection is dropped before the board is cleared, so it cannot point to a destroyed
    // unit. The swap of scenery, the clearing and the placing all happen between the two EcranNoir
    // calls, where the player does not see them.
    GameControl::ClearSelectedUnit();
    Montrer(MonTexte, true);
    if (Tile* t = TileCendorFin.get()) CameraSur(t->GetPos(), 1.0f);
    Montrer(DecorsDebut, false);
    Montrer(DecorsFin, true);
    DebarrasserPlateau();
    Placer(Cendor.get(), TileCendorFin.get(), kYawCendorFin);
    Placer(Pretresse.get(), TilePretresseFin.get(), kYawPretresseFin);
    if (SupportBatailles* s = support.get()) {
        if (MusiqueDeFete) s->FadeTo(MusiqueDeFete);
        s->MusiqueLoop(true);
    }
    co_await engine::WaitSeconds{3.0f};
    if (SupportBatailles* s = support.get()) s->EcranNoir(false);
    co_await engine::WaitSeconds{1.5f};
    if (SupportBatailles* s = support.get()) s->ArriveeDuTemps(Cendor.get(), Pretresse.get());
    co_await engine::WaitSeconds{3.5f};
    // A hold of its own, so the dialogue's second release leaves the departure's hold in place.
    Dialogue(1, 15, GateHold::Take());
}

engine::Routine Campagne1_Bataille_13_script::EvenementFinFinale() {
    GateHold hold = GateHold::Take();
    CameraControl::CameraOccupe = true;
    Montrer(MonMaskNoir, true);
    co_await engine::WaitSeconds{2.0f};
    // Faction 0 is the winner here, the same number for which OnGameOver unlocks the achievement.
    GameControl::GameOver(0);
}

void Campagne1_Bataille_13_script::OnGameOver(int factionID) {
    if (factionID == 0) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementVictoire);
}

void Campagne1_Bataille_13_script::EvenementDeveloppeur(int touche) {
    if (touche == 1) {
        // Before the boss's entrance there is no position to copy, and posBoss_ keeps the value it
        // had.
        if (Unit* boss = FilsAzuk.get()) posBoss_ = boss->transform().position();
        CommencerVictoire();
    }
    // The qualified call skips this class's own switch and acts as if the victory lines up to 10
    // had just ended.
    if (touche == 2) BatailleHistoire::onFinStoryTelling(11);
}

}  // namespace norvane
