/*
 * Runs a staged battle as a chain of timed coroutines: a scripted strike on the first turn, a wave
 * of spirits, the boss's entrance with his two pylons, then the victory. Deaths and the end of a
 * side start the stages, and Vague, BossTue and the two pylon states record how far the battle has
 * got, so they are written before the first wait of the routine that owns them. A GateHold
 * received by a stage is moved on to the next stage, a dialogue or LancerDebutDeTour. References
 * are tested again after waits, because units and tiles can go in the meantime.
 */
#include "scripted/battles/Campagne1_Bataille_5_script.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/Animator.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/TemplateIds.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

constexpr int kAchievementBossProtege = 39;
// The floating text in EventBorne spells this amount out as " -2", so the two must change
// together.
constexpr float kArmurePylone = 2.0f;

bool Debout(const engine::Ref<Unit>& u) {
    return u && !u->IsDestroyed();
}

}  // namespace

// The wall's animator is looked up from MonMur, not set in the scene. Without a wall, or an
// animator on it, MonMurAnim stays null, which VerifierScene checks in place of MonMur itself.
void Campagne1_Bataille_5_script::Awake() {
    BatailleHistoire::Awake();
    if (engine::SceneObject* mur = MonMur.get()) MonMurAnim = mur->GetComponent<engine::Animator>();
}

void Campagne1_Bataille_5_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    // Holds only what the scene must supply. MonEspritBoss, BorneGauche and BorneDroite are left
    // out because they are null until the boss wave fills them.
    const std::pair<bool, const char*> champs[] = {
        {MonPretreSacrifie != nullptr, "MonPretreSacrifie"},
        {MonAgresseur1 != nullptr, "MonAgresseur1"},
        {EffetAttack != nullptr, "EffetAttack"},
        {!EspritCC.empty(), "EspritCC"},
        {!EspritDist.empty(), "EspritDist"},
        {!EspritBoss.empty(), "EspritBoss"},
        {MaBossTile != nullptr, "MaBossTile"},
        {MaBossMusique != nullptr, "MaBossMusique"},
        {SonFin != nullptr, "SonFin"},
        {MonMurAnim != nullptr, "the animator of MonMur"},
        {MonEffetDestructionMur != nullptr, "MonEffetDestructionMur"},
        {!MonMurCasse.empty(), "MonMurCasse"},
        {AnimationNomBoss != nullptr, "AnimationNomBoss"},
        {!TypeBorne.empty(), "TypeBorne"},
        {TileBorneGauche != nullptr, "TileBorneGauche"},
        {TileBorneDroite != nullptr, "TileBorneDroite"},
        {ObjetBorneGauche != nullptr, "ObjetBorneGauche"},
        {ObjetBorneDroite != nullptr, "ObjetBorneDroite"},
        {EffetBonusArmure1 != nullptr, "EffetBonusArmure1"},
        {EffetBonusArmure2 != nullptr, "EffetBonusArmure2"},
        {BonusArmure != nullptr, "BonusArmure"},
        {MalusArmure != nullptr, "MalusArmure"},
        {AllumagePylone != nullptr, "AllumagePylone"},
        {Eboulement != nullptr, "Eboulement"},
        {SonResurection != nullptr, "SonResurection"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
    // The table above only checks that the list has entries. Here a hole in it is named by its
    // zero-based index, so a null third entry gives "MonMurCasse tile 2".
    for (std::size_t i = 0; i < MonMurCasse.size(); ++i)
        Verifier(MonMurCasse[i] != nullptr, "MonMurCasse tile " + std::to_string(i));
}

bool Campagne1_Bataille_5_script::BossDebout() const {
    return Debout(MonEspritBoss);
}

void Campagne1_Bataille_5_script::TexteArmure(const char* changement) {
    // The boss's position is read below, so a boss not yet placed or already destroyed ends the
    // call here. Callers may therefore announce a change after a wait without testing him first.
    if (!BossDebout()) return;
    TextOverlay(MonEspritBoss->transform().position(), Localisation::Ltxt[TextSlots::kArmor] + changement,
                engine::Color(1, 1, 1, 1));
}

// Places a unit for side 1, the side whose emptiness the waves test. The result can be null, so
// callers must check it before using the unit.
Unit* Campagne1_Bataille_5_script::Apparition(const engine::TemplateRef& modele, Tile* tile, const char* quoi) {
    SupportBatailles* s = support.get();
    return s ? SpawnSurTileLibre(*s, modele, tile, 1, 180.0f, quoi) : nullptr;
}

// --- turn start ------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_5_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) return EvenementTour1(std::move(hold));
    return EvenementPassagedeTour(std::move(hold));
}

// Replaces the ordinary turn start on turn 1. The priest loses 4 points at once and 6 more when
// the blow lands, 10 in all, provided he is still standing at the second.
engine::Routine Campagne1_Bataille_5_script::EvenementTour1(GateHold hold) {
    engine::Ref<Unit> pretre = MonPretreSacrifie;
    engine::Ref<Unit> agresseur = MonAgresseur1;
    if (Unit* p = pretre.get()) p->ApplyDamage(4, false);
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    CameraControl::CameraOccupe = true;
    // This second hold covers just the scripted strike and is completed once the camera is
    // released. The one received as a parameter must stay unused until the end, where the dialogue
    // takes it over.
    GateHold propre = GateHold::Take();
    co_await engine::WaitSeconds{2.0f};
    if (Unit* a = agresseur.get(); a && !a->IsDestroyed())
        if (UnitAnimation* anim = a->unitAnim.get()) anim->Attack();
    co_await engine::WaitSeconds{0.8f};
    Montrer(EffetAttack, true);
    co_await engine::WaitSeconds{0.2f};
    // Three seconds have passed since the first damage (2.0 + 0.8 + 0.2), so the priest is looked
    // up again and spared the blow if he is already destroyed.
    if (Unit* p = pretre.get(); p && !p->IsDestroyed()) {
        if (UnitAnimation* anim = p->unitAnim.get()) anim->Hit();
        p->ApplyDamage(6, false);
    }
    co_await engine::WaitSeconds{6.0f};
    CameraControl::CameraOccupe = false;
    propre.Complete(1.0f);
    // Line 1 gives back the turn start's hold; its end opens the advisor block.
    Dialogue(1, 1, std::move(hold));
}

// --- deaths ----------------------------------------------------------------------------------------------

void Campagne1_Bataille_5_script::onUnitDestroyed(Unit* unit) {
    if (!unit) return;
    // Player deaths are the only ones handed to the base class; those of computer units are dealt
    // with entirely below. The tile is read now because the rising happens seconds later, when the
    // unit may no longer exist.
    if (!unit->isAIUnit) {
        StartRoutine(ResurectionEnEsprit(unit->tile));
        BatailleHistoire::onUnitDestroyed(unit);
        return;
    }
    if (unit == MonAgresseur1.get()) {
        SequenceAvecMaintien([this](GateHold hold) { return EvenementVague(std::move(hold)); });
    } else if (unit->prefabID == TemplateIds::kBossSpirit) {
        // Needs at least one pylon standing when the boss falls. States 0 and 1 unlock it; states
        // 0 and 0, or -1 and -1 when he dies before the pylons are placed, do not.
        if (EtatBorneGauche == 1 || EtatBorneDroite == 1)
            Norvane_GameServices::Unlock_Simple_Achievement(kAchievementBossProtege);
        BossTue = 1;
        // Must be stored before the victory starts, since MortBoss points the camera at it and
        // cannot ask the dead unit.
        posBoss_ = unit->transform().position();
        CommencerVictoire();
    } else if (unit == BorneGauche.get()) {
        StartRoutine(EventBorne(false));
    } else if (unit == BorneDroite.get()) {
        StartRoutine(EventBorne(true));
    }
}

// Takes a hold of its own, so several deaths close together each keep theirs until their spirit
// has been handled. The tile is kept as a Ref and looked up again after 3.5 seconds of waiting.
engine::Routine Campagne1_Bataille_5_script::ResurectionEnEsprit(engine::Ref<Tile> Matile) {
    GateHold hold = GateHold::Take();
    if (Tile* t = Matile.get()) CameraSur(t->GetPos(), 0.5f);
    co_await engine::WaitSeconds{0.5f};
    Jouer(SonResurection);
    co_await engine::WaitSeconds{3.0f};
    // Nothing rises once the battle is over.
    if (GameControl::GetGamePhase() != _GamePhase::Over) Apparition(EspritCC, Matile.get(), "a risen spirit");
    hold.Complete(0.15f);
}

// --- the spirit wave and the boss wave -------------------------------------------------------------------

engine::Routine Campagne1_Bataille_5_script::EvenementVague(GateHold hold) {
    // Set before any wait: from here on onFIN treats an emptied side as the cue for the boss, no
    // longer as something that comes before the spirits.
    Vague = true;
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    co_await engine::WaitSeconds{1.0f};
    for (int k = 1; k <= NbrEspritsVague; ++k) {
        SupportBatailles* s = support.get();
        Tile* tile = s ? s->ChoisirUneTile(3, 16, 11, 11) : nullptr;
        // A turn without a tile is lost, not retried, and k still advances. With six spirits, odd
        // k gives three EspritCC and even k three EspritDist; if k = 2 finds no tile, one
        // EspritDist is missing.
        if (!tile) continue;
        engine::Ref<Tile> ici = tile;
        CameraSur(tile->GetPos(), 1.0f);
        co_await engine::WaitSeconds{0.5f};
        if (SupportBatailles* s2 = support.get(); s2 && ici)
            s2->SpawnUnite(k % 2 == 1 ? EspritCC : EspritDist, ici.get(), 1, 180.0f);
    }
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(false);
    // No spirit found a tile and the side is empty: no end of a side will come again, so the god comes now.
    if (BossTue == -1 && FactionManager::GetAllUnitsOfFaction(1).empty() && !Victoire()) {
        // The hold moves to the boss wave, which resumes the turn start in its place. The return
        // that follows keeps this routine from passing on a hold it has already given away.
        StartRoutine(EvenementVagueBoss(std::move(hold)));
        co_return;
    }
    LancerDebutDeTour(std::move(hold));
}

// Common entry for onFIN and the developer key. The wave sets BossTue to 0 as it begins, so later
// calls do nothing; EvenementVague starts the wave directly because it already has a hold to give.
void Campagne1_Bataille_5_script::LancerVagueBoss() {
    if (BossTue != -1) return;
    SequenceAvecMaintien([this](GateHold hold) { return EvenementVagueBoss(std::move(hold)); });
}

engine::Routine Campagne1_Bataille_5_script::EvenementVagueBoss(GateHold hold) {
    BossTue = 0;
    CameraControl::CameraOccupe = true;
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    Jouer(Eboulement);
    if (Tile* t = MaBossTile.get()) CameraSur(t->GetPos(), 1.5f);
    co_await engine::WaitSeconds{1.5f};
    if (SupportBatailles* s = support.get()) {
        if (MaBossMusique) s->FadeTo(MaBossMusique);
        for (const auto& t : MonMurCasse) s->allumeTile(t.get());
    }
    if (engine::Animator* a = MonMurAnim.get()) a->SetTrigger("Action");
    Montrer(MonEffetDestructionMur, true);
    co_await engine::WaitSeconds{4.0f};
    MonEspritBoss = Apparition(EspritBoss, MaBossTile.get(), "the Ancient God");
    // Set whether or not the god found a place. For the 5.5 seconds before this (1.5 + 4.0) a null
    // MonEspritBoss only means he has not come yet, and onFIN must not take that for a failed
    // placement and declare victory.
    apparitionDuDieu_ = true;
    co_await engine::WaitSeconds{3.0f};
    if (BossDebout())
        if (UnitAnimation* anim = MonEspritBoss->unitAnim.get()) anim->AnimationSpecial("Victory");
    co_await engine::WaitSeconds{0.5f};
    Montrer(AnimationNomBoss, true);
    co_await engine::WaitSeconds{4.0f};
    co_await engine::WaitSeconds{1.0f};
    // Awaited one after the other, so the second pylon starts when the first has finished. Each
    // takes 6 seconds (1 + 2 + 1 + 2), and the new objective appears only after both.
    co_await Pylone(TileBorneGauche, BorneGauche, EtatBorneGauche, EffetBonusArmure1);
    co_await Pylone(TileBorneDroite, BorneDroite, EtatBorneDroite, EffetBonusArmure2);
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveKillAncientGod], 0.1f);
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get()) s->BandesCine(false);
    // Neither the god nor a pylon could be placed and the side is empty: nothing is left to fight.
    if (!MonEspritBoss && FactionManager::GetAllUnitsOfFaction(1).empty()) CommencerVictoire();
    // A god fallen already has begun the victory, which frames its own scenes.
    if (Victoire()) co_return;
    LancerDebutDeTour(std::move(hold));
}

// The reference parameters are not copied into the coroutine and are used across its waits, so
// callers must pass members of the script, never locals. That is also how the new pylon and its
// state get back to the script.
engine::Routine Campagne1_Bataille_5_script::Pylone(engine::Ref<Tile>& tile, engine::Ref<Unit>& borne, int& etat,
                                                     engine::Ref<engine::SceneObject>& effet) {
    if (Tile* t = tile.get()) CameraSur(t->GetPos(), 0.5f);
    co_await engine::WaitSeconds{1.0f};
    Jouer(AllumagePylone);
    if (SupportBatailles* s = support.get()) s->allumeTile(tile.get());
    borne = Apparition(TypeBorne, tile.get(), "a pylon");
    // A pylon that could not be placed keeps state -1, so it counts neither as standing for the
    // achievement nor as destroyed in EventBorne.
    if (borne) etat = 1;
    co_await engine::WaitSeconds{2.0f};
    if (BossDebout()) CameraSur(MonEspritBoss->transform().position(), 0.5f);
    co_await engine::WaitSeconds{1.0f};
    Jouer(BonusArmure);
    Montrer(effet, true);
    // Only the announcement: the god's armour is his template's.
    TexteArmure(" +2");
    co_await engine::WaitSeconds{2.0f};
}

// The state and the armour change at once, while the sound and text follow a second later. Losing
// both pylons takes 4 off the god's armour in total.
engine::Routine Campagne1_Bataille_5_script::EventBorne(bool droite) {
    Montrer(droite ? ObjetBorneDroite : ObjetBorneGauche, false);
    (droite ? EtatBorneDroite : EtatBorneGauche) = 0;
    if (BossDebout()) {
        MonEspritBoss->Armure -= kArmurePylone;
        CameraSur(MonEspritBoss->transform().position(), 0.5f);
    }
    co_await engine::WaitSeconds{1.0f};
    Jouer(MalusArmure);
    TexteArmure(" -2");
    // Both pylons must have been placed and destroyed: with states -1 and 0 his range is
    // unchanged. If both fall within the same second, both routines may get here, and setting the
    // same value twice does no harm.
    if (EtatBorneGauche == 0 && EtatBorneDroite == 0 && BossDebout()) MonEspritBoss->attackRange = 1;
}

engine::Routine Campagne1_Bataille_5_script::MortBoss(GateHold hold) {
    CameraSur(posBoss_, 1.0f);
    co_await engine::WaitSeconds{2.0f};
    MusiqueDeFin(support.get(), SonFin);
    co_await engine::WaitSeconds{5.0f};
    if (Unit* p = Pretresse.get()) CameraSur(p->transform().position(), 1.0f);
    co_await engine::WaitSeconds{1.5f};
    Dialogue(1, kDerniereLigne, std::move(hold));
}

// --- the end, dialogue ends, keys ------------------------------------------------------------------------

void Campagne1_Bataille_5_script::onFIN(int IDFaction) {
    // A value of 0 stands for the computer's side being emptied, which in this battle leads to the
    // next stage instead of ending it. Other values keep the base class's handling.
    if (IDFaction != 0) {
        BatailleHistoire::onFIN(IDFaction);
        return;
    }
    if (Victoire()) return;
    if (!Vague) {
        // Without an aggressor in the scene the spirits rise when the side is first wiped out.
        if (!MonAgresseur1) SequenceAvecMaintien([this](GateHold hold) { return EvenementVague(std::move(hold)); });
        return;
    }
    // With -1 the boss wave starts. With 0 the side's end counts only if the god was tried and is
    // absent; otherwise his own death, in onUnitDestroyed, brings the victory.
    if (BossTue == -1) {
        LancerVagueBoss();
    } else if (BossTue == 0 && apparitionDuDieu_ && !MonEspritBoss) {
        // The scene could not place the god: the side's end is the victory.
        CommencerVictoire();
    }
}

void Campagne1_Bataille_5_script::onFinStoryTelling(int Ref) {
    if (Ref == 2)
        if (SupportBatailles* s = support.get()) {
            s->InitialisePanelAdvisor();
            s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveExterminateGods], 0.1f);
        }
    BatailleHistoire::onFinStoryTelling(LigneDeFin(support.get(), Ref, kDerniereLigne, Victoire()));
}

void Campagne1_Bataille_5_script::EvenementDeveloppeur(int touche) {
    // Jumps to the boss without waiting for the spirits, through the same guard as normal play, so
    // pressing it again once the wave has begun has no effect.
    if (touche == 1 && !Victoire()) LancerVagueBoss();
    // Only on a god that is there.
    if (touche == 2 && BossDebout()) MonEspritBoss->ApplyDamage(200, false);
}

}  // namespace norvane
