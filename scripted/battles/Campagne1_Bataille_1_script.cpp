/*
 * Runs a fight in two phases, tied together by vague1. Clearing the board makes onFIN mark the
 * wave as due and end the turn; EvenementDeTour reads the mark at a player turn start and launches
 * Evenement4, which spawns the boss and closes the mark. The dialogue's end then leads through
 * Evenement4Bis to the delayed turn start. The boss's death stores his position and begins the
 * victory sequence.
 */
#include "scripted/battles/Campagne1_Bataille_1_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/GameControl.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

constexpr int kAchievementAzuk = 35;

}  // namespace

void Campagne1_Bataille_1_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    Verifier(!Orc_Boss.empty(), "Orc_Boss");
    Verifier(!Troll_PorteBaliste.empty(), "Troll_PorteBaliste");
    Verifier(TileInitiale != nullptr, "TileInitiale");
    Verifier(TileBoss != nullptr, "TileBoss");
    Verifier(TileAltBoss1 != nullptr, "TileAltBoss1");
    Verifier(TileAltBoss2 != nullptr, "TileAltBoss2");
    Verifier(AnimationNomBoss != nullptr, "AnimationNomBoss");
    Verifier(Encourageurs != nullptr, "Encourageurs");
    Verifier(MonBossExplo != nullptr, "MonBossExplo");
    Verifier(MonShake != nullptr, "MonShake");
    Verifier(MaBossMusique != nullptr, "MaBossMusique");
    Verifier(SonFin != nullptr, "SonFin");
}

engine::Routine Campagne1_Bataille_1_script::Evenement1() {
    co_await engine::WaitSeconds{3.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    if (MonCameraControl && TileInitiale) MonCameraControl->MouvementCamera(TileInitiale->GetPos(), 1.0f);
    co_await engine::WaitSeconds{2.5f};
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(0, 2);
}

// If the board is cleared in turn 3, vague1 is 1 and the wave comes on turn 4; if it is never
// cleared, vague1 is still 0 on turn 5 and the wave comes anyway. Afterwards vague1 is -1, both
// tests fail and later turns start normally.
engine::Routine Campagne1_Bataille_1_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) StartRoutine(Objectif(2.0f, TextSlots::kObjectiveExterminate));
    // Never on turn 2: a clearing in turn 1 brings the boss at turn 3.
    if (TourCourant != 2 && (vague1 == 1 || (vague1 == 0 && TourCourant == 5))) return Evenement4(std::move(hold));
    return EvenementPassagedeTour(std::move(hold));
}

void Campagne1_Bataille_1_script::Ouvrir(Tile* tile) {
    if (!tile) return;
    tile->walkable = true;
    tile->SetState(_TileState::Default);
}

engine::Routine Campagne1_Bataille_1_script::Evenement4(GateHold hold) {
    // Closed before the first wait, so neither onFIN nor the developer key can bring the wave a
    // second time.
    vague1 = -1;
    vague2 = -1;
    // The tiles are opened before the spawns below, which need them to be usable.
    Ouvrir(TileBoss.get());
    Ouvrir(TileAltBoss1.get());
    Ouvrir(TileAltBoss2.get());
    if (SupportBatailles* s = support.get()) {
        // If the template or the tile is missing, BOBOSS stays empty and the victory pose below is
        // skipped.
        if (!Orc_Boss.empty() && TileBoss) BOBOSS = s->SpawnUnite(Orc_Boss, TileBoss.get(), 1, 180.0f);
        if (!Troll_PorteBaliste.empty()) {
            if (TileAltBoss1) s->SpawnUnite(Troll_PorteBaliste, TileAltBoss1.get(), 1, 180.0f);
            if (TileAltBoss2) s->SpawnUnite(Troll_PorteBaliste, TileAltBoss2.get(), 1, 180.0f);
        }
    }
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get()) {
        s->BandesCine(true);
        if (MaBossMusique) s->FadeTo(MaBossMusique);
    }
    if (MonCameraControl && TileBoss) MonCameraControl->MouvementCamera(TileBoss->GetPos(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    if (Unit* boss = BOBOSS.get())
        if (UnitAnimation* a = boss->unitAnim.get()) a->AnimationSpecial("Victory");
    co_await engine::WaitSeconds{0.05f};
    Montrer(AnimationNomBoss, true);
    co_await engine::WaitSeconds{2.0f};
    Montrer(Encourageurs, true);
    co_await engine::WaitSeconds{2.5f};
    co_await engine::WaitSeconds{1.0f};
    // Ends with Ref 7, which onFinStoryTelling turns into Evenement4Bis.
    Dialogue(1, 6, std::move(hold));
}

engine::Routine Campagne1_Bataille_1_script::Evenement4Bis(GateHold hold) {
    // The banner runs beside this routine, and the 3 s wait gives it time before the turn start
    // goes on.
    StartRoutine(Objectif(0.0f, TextSlots::kObjectiveKillAzuk));
    co_await engine::WaitSeconds{3.0f};
    LancerDebutDeTour(std::move(hold));
}

void Campagne1_Bataille_1_script::onFinStoryTelling(int Ref) {
    // After the boss's lines; the dialogue has given back the turn start's hold, so the banner takes one.
    if (Ref == 7) {
        SequenceAvecMaintien([this](GateHold hold) { return Evenement4Bis(std::move(hold)); });
        return;
    }
    BatailleHistoire::onFinStoryTelling(Ref);
}

void Campagne1_Bataille_1_script::onFIN(int IDFaction) {
    if (IDFaction != 0) {
        BatailleHistoire::onFIN(IDFaction);
        return;
    }
    // The board cleared before the wave: the wave comes at the next player turn start.
    if (vague1 == 0) {
        vague1 = 1;
        GameControl::EndTurn();
    } else if (vague2 == 0) {
        // A second clearing reported while the wave is still due, such as on turn 2, ends that
        // turn too. Once both marks are -1, a cleared board does nothing here and only the boss's
        // death wins.
        vague2 = 1;
        GameControl::EndTurn();
    }
}

void Campagne1_Bataille_1_script::onUnitDestroyed(Unit* unit) {
    BatailleHistoire::onUnitDestroyed(unit);
    if (!unit || unit->prefabID != TemplateIds::kOrcBoss) return;
    Norvane_GameServices::Unlock_Simple_Achievement(kAchievementAzuk);
    // Must come before CommencerVictoire, since SequenceVictoire passes this position on to
    // EvenementFIN.
    posBoss_ = unit->transform().position();
    CommencerVictoire();
}

engine::Routine Campagne1_Bataille_1_script::EvenementFIN(engine::Vector3 posBoss, GateHold hold) {
    if (MonCameraControl) MonCameraControl->MouvementCamera(posBoss, 0.5f);
    MusiqueDeFin(support.get(), SonFin);
    co_await engine::WaitSeconds{0.5f};
    ExplosionDuBoss(MonShake, MonBossExplo, posBoss);
    Montrer(Encourageurs, false);
    co_await engine::WaitSeconds{5.0f};
    if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 1.0f);
    co_await engine::WaitSeconds{1.5f};
    // Ends with Ref 10, which this class leaves to the toolbox.
    Dialogue(1, 9, std::move(hold));
}

void Campagne1_Bataille_1_script::EvenementDeveloppeur(int touche) {
    // Works only while the wave has not come, so the boss cannot be spawned twice.
    if (touche == 1 && vague1 != -1)
        SequenceAvecMaintien([this](GateHold hold) { return Evenement4(std::move(hold)); });
    // Only on a boss that is there.
    if (touche == 2)
        if (Unit* boss = BOBOSS.get(); boss && !boss->IsDestroyed()) boss->ApplyDamage(100, false);
}

}  // namespace norvane
