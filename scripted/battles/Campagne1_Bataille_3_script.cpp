/*
 * Drives a story battle by answering turn starts, moves, deaths and dialogue ends with timed
 * routines that move the camera, play animations, spawn units and launch lines. Declencheurs and
 * onUnitDestroyed mostly set flags, and EvenementDeTour reads them at a later turn start, so
 * crossing an area can show its effect only then. The GateHold a routine receives must be
 * completed or moved on to a dialogue, another routine or LancerDebutDeTour; routines started from
 * a move take a hold of their own. Setting both valve flags leads through CommencerVictoire to the
 * flood, which is this battle's victory sequence.
 */
#include "scripted/battles/Campagne1_Bataille_3_script.h"

#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "foundation/Localisation.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/Unit.h"

namespace norvane {

namespace {

constexpr int kAchievementPorteFermee = 37;
// The flood takes this many units of the computer's list.
constexpr std::size_t kVictimesInnondation = 4;

// An empty reference gives null instead of failing, so a missing scene object stays harmless until
// VerifierScene names it.
engine::Animator* AnimatorDe(const engine::Ref<engine::SceneObject>& objet, bool dansLesEnfants) {
    engine::SceneObject* o = objet.get();
    if (!o) return nullptr;
    return dansLesEnfants ? o->GetComponentInChildren<engine::Animator>(true) : o->GetComponent<engine::Animator>();
}

}  // namespace

// Looks up the animators once, after the base class has done its own Awake. A lookup that finds
// nothing leaves a null reference, which Declencher skips.
void Campagne1_Bataille_3_script::Awake() {
    BatailleHistoire::Awake();
    EauAnim = AnimatorDe(Eau, false);
    TriggerPorte1Animator = AnimatorDe(TriggerPorte1, false);
    TriggerClapetGaucheAnimator = AnimatorDe(TriggerClapetGauche, false);
    TriggerClapetDroitAnimator = AnimatorDe(TriggerClapetDroit, false);
    Batant1Porte1Animator = AnimatorDe(Batant1Porte1, false);
    Batant2Porte1Animator = AnimatorDe(Batant2Porte1, false);
    PlaqueGaucheAnimator = AnimatorDe(PlaqueGauche, false);
    PlaqueDroitAnimator = AnimatorDe(PlaqueDroit, false);
    // Door 2's leaves carry their animator on themselves or on a child.
    Batant1Porte2Animator = AnimatorDe(Batant1Porte2, true);
    Batant2Porte2Animator = AnimatorDe(Batant2Porte2, true);
}

// Pairs each scene field with the name to report, then hands the pairs to Verifier. The animator
// rows test the references Awake fills, not the scene objects behind them, so they mean something
// only after Awake has run.
void Campagne1_Bataille_3_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    const std::pair<bool, const char*> champs[] = {
        {SonDeclencheur != nullptr, "SonDeclencheur"},
        {SonPorteBois != nullptr, "SonPorteBois"},
        {SonPorteMetal != nullptr, "SonPorteMetal"},
        {SonCaisse != nullptr, "SonCaisse"},
        {SonDeclencheurReussite != nullptr, "SonDeclencheurReussite"},
        {SonInnondation != nullptr, "SonInnondation"},
        {SonPshit != nullptr, "SonPshit"},
        {MaMusiqueDeFin != nullptr, "MaMusiqueDeFin"},
        {TriggerPorte1Animator != nullptr, "the animator of TriggerPorte1"},
        {TriggerClapetGaucheAnimator != nullptr, "the animator of TriggerClapetGauche"},
        {TriggerClapetDroitAnimator != nullptr, "the animator of TriggerClapetDroit"},
        {Porte1_Trigger != nullptr, "Porte1_Trigger"},
        {Porte1TileA != nullptr, "Porte1TileA"},
        {Porte1TileB != nullptr, "Porte1TileB"},
        {HexClignoPorte1 != nullptr, "HexClignoPorte1"},
        {HexClignoClapetG != nullptr, "HexClignoClapetG"},
        {HexClignoClapetD != nullptr, "HexClignoClapetD"},
        {Batant1Porte1Animator != nullptr, "the animator of Batant1Porte1"},
        {Batant2Porte1Animator != nullptr, "the animator of Batant2Porte1"},
        {Batant1Porte2Animator != nullptr, "the animator of Batant1Porte2"},
        {Batant2Porte2Animator != nullptr, "the animator of Batant2Porte2"},
        {MaPremiereBalliste != nullptr, "MaPremiereBalliste"},
        {SelectronMaPremiereBalliste != nullptr, "SelectronMaPremiereBalliste"},
        {!UniteBaliste.empty(), "UniteBaliste"},
        {TileBaliste1 != nullptr, "TileBaliste1"},
        {TileBaliste2 != nullptr, "TileBaliste2"},
        {Caisse1 != nullptr, "Caisse1"},
        {Caisse2 != nullptr, "Caisse2"},
        {EffetCaisse1 != nullptr, "EffetCaisse1"},
        {EffetCaisse2 != nullptr, "EffetCaisse2"},
        {TileClapets != nullptr, "TileClapets"},
        {TileClapetG != nullptr, "TileClapetG"},
        {TileClapetD != nullptr, "TileClapetD"},
        {PlaqueGaucheAnimator != nullptr, "the animator of PlaqueGauche"},
        {PlaqueDroitAnimator != nullptr, "the animator of PlaqueDroit"},
        {!TrollPorteBaliste.empty(), "TrollPorteBaliste"},
        {TileEquipeCachee1 != nullptr, "TileEquipeCachee1"},
        {TileEquipeCachee2 != nullptr, "TileEquipeCachee2"},
        {TileObservationEquipeCachee != nullptr, "TileObservationEquipeCachee"},
        {EauAnim != nullptr, "the animator of Eau"},
        {Feux != nullptr, "Feux"},
        {Fumees != nullptr, "Fumees"},
        {!MonOrcMarteau.empty(), "MonOrcMarteau"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
}

// Without an animator the trigger is skipped, and the calling routine keeps its waits and its
// later steps.
void Campagne1_Bataille_3_script::Declencher(engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

// Makes a blocked tile usable: walkable again and back to the default state. The event routines
// call it before they spawn a unit on the tile or once a door's leaves have swung.
void Campagne1_Bataille_3_script::Ouvrir(Tile* tile) {
    if (!tile) return;
    tile->walkable = true;
    tile->SetState(_TileState::Default);
}

// Spawns a unit of faction 1 through SpawnSurTileLibre. The result can be null, and the unit can
// stand on another tile than the one asked for, so callers that depend on the exact tile must
// compare it.
Unit* Campagne1_Bataille_3_script::Apparition(const engine::TemplateRef& modele, Tile* tile, float angle,
                                              const char* quoi) {
    SupportBatailles* s = support.get();
    Unit* u = s ? SpawnSurTileLibre(*s, modele, tile, 1, angle, quoi) : nullptr;
    if (u) u->trigger = true;
    return u;
}

// --- turn start ------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_3_script::EvenementDeTour(GateHold hold) {
    // The first turn has its own introduction and returns before Renforts, so neither
    // reinforcements nor pending ballista events are looked at on it.
    if (TourCourant == 1) {
        if (SupportBatailles* s = support.get()) {
            s->SelectronOff(1);
            s->SelectronOff(2);
        }
        return Evenement1(std::move(hold));
    }
    // Runs before the choice below, so orcs arrive on ordinary turns as well as on the turn that
    // announces them.
    Tile* regard = Renforts();
    // Only the value 0 leads to the announcement. Entering the area turns -1 into 0, the next turn
    // start shows the orcs and stores 1, and later turns take the ordinary path. The announcing
    // turn skips EvenementPassagedeTour, so a pending ballista event keeps its flag and waits one
    // more turn.
    if (annoncerenforts != 0) return EvenementPassagedeTour(std::move(hold));
    annoncerenforts = 1;
    return RegardespawnRenforts(regard, std::move(hold));
}

Tile* Campagne1_Bataille_3_script::Renforts() {
    // Every turn start begins from the door trigger.
    Tile* regard = Porte1_Trigger.get();
    SupportBatailles* s = support.get();
    // Orcs need both the area to have been entered and door 1 to have begun to open. Until then
    // the caller gets the door trigger to look at.
    if (!s || !renforts || !Porte1) return regard;
    for (int i = 0; i < NbrRenforts; ++i) {
        Tile* tile = s->ChoisirUneTile(0, 2, 5, 8);
        // No tile found means one orc fewer this turn; there is no second try.
        if (!tile) continue;
        if (Unit* orc = s->SpawnUnite(MonOrcMarteau, tile, 1, 90.0f)) {
            orc->trigger = true;
            // The last orc placed wins: with NbrRenforts at 2 and both placed, the camera later
            // goes to the second one.
            regard = tile;
        }
    }
    return regard;
}

// Wraps LancerDebutDeTour in a routine, the form SequenceAvecMaintien is given in
// onFinStoryTelling. The co_return is what makes the function a coroutine, as its body waits for
// nothing.
engine::Routine Campagne1_Bataille_3_script::DebutDeTour(GateHold hold) {
    LancerDebutDeTour(std::move(hold));
    co_return;
}

engine::Routine Campagne1_Bataille_3_script::Evenement1(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveOpenTheDoors], 0.1f);
    LancerDebutDeTour(std::move(hold));
}

// Chooses one follow-up per turn, and the first ballista's dialogue goes before the crates. If
// both are due, the dialogue takes this turn and the crates the next, because Activebalistes stays
// 0. Each branch moves the hold on exactly once.
engine::Routine Campagne1_Bataille_3_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    if (AttaquerMaBaliste) {
        // Cleared before the dialogue so that it plays for one turn start only.
        AttaquerMaBaliste = false;
        Montrer(SelectronMaPremiereBalliste, true);
        Dialogue(1, 6, std::move(hold));
    } else if (Activebalistes == 0) {
        StartRoutine(EvenementSpawnBalistes(std::move(hold)));
    } else {
        LancerDebutDeTour(std::move(hold));
    }
}

engine::Routine Campagne1_Bataille_3_script::RegardespawnRenforts(Tile* Matile, GateHold hold) {
    // The tile is carried across the waits as a Ref and read again with get() when the camera
    // moves, not kept as a raw pointer.
    engine::Ref<Tile> regard = Matile;
    co_await engine::WaitSeconds{2.0f};
    CameraSur(regard.get(), 1.0f);
    co_await engine::WaitSeconds{2.0f};
    // Line 9 holds the gate on its own; the turn start's hold goes back at once.
    if (SupportBatailles* s = support.get()) s->LancementStoryTelling(1, 9);
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

// --- moves and teleports ---------------------------------------------------------------------------------

void Campagne1_Bataille_3_script::Declencheurs(Unit* unit) {
    if (!unit || !unit->tile) return;
    Tile* tile = unit->tile.get();
    // Tested before the isAIUnit check, so a unit of the computer that ends on this tile opens the
    // door too.
    if (tile == Porte1_Trigger.get() && !Porte1) {
        StartRoutine(EvenementPORTE1());
        return;
    }
    // From here on only the player's units count. The chain below starts at most one event per
    // arrival: a tile that fits several areas sets off the first one whose conditions still hold,
    // and a later arrival can set off the next.
    if (unit->isAIUnit) return;
    const SupportBatailles* s = support.get();
    if (tile == TileClapetG.get() && !ClapetG) {
        StartRoutine(EvenementClapet(false));
    } else if (tile == TileClapetD.get() && !ClapetD) {
        StartRoutine(EvenementClapet(true));
    } else if (!s) {
        return;
    } else if (s->TileIncluse(tile, 3, 13, 16, 22) && !EquipeCachee) {
        // Set before the routine starts, so another arrival during the scene cannot bring the team
        // out twice.
        EquipeCachee = true;
        StartRoutine(EvenementEquipeCachee(unit));
    } else if (s->TileIncluse(tile, 3, 19, 19, 23) && !renforts) {
        // Nothing is spawned here. The two values tell the next turn start to place orcs, if door
        // 1 is open, and to announce them.
        annoncerenforts = 0;
        renforts = true;
    } else if (s->TileIncluse(tile, 3, 13, 10, 17) && !renforts && Activebalistes < 0) {
        // Moves the crates from not due to due, as the death of the first ballista does; whichever
        // comes first counts.
        Activebalistes = 0;
    }
}

engine::Routine Campagne1_Bataille_3_script::EvenementPORTE1() {
    // A move starts this routine without passing it a hold, so it takes one and gives it back at
    // the end.
    GateHold hold = GateHold::Take();
    // Set ahead of the first wait, so a second arrival on the trigger is ignored while the door is
    // still moving. Renforts and OnGameOver read the same flag.
    Porte1 = true;
    co_await engine::WaitSeconds{0.5f};
    Declencher(TriggerPorte1Animator, "Action");
    co_await engine::WaitSeconds{0.5f};
    Jouer(SonDeclencheur);
    CameraSur(Porte1TileA.get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    Montrer(HexClignoPorte1, false);
    Jouer(SonPorteBois);
    co_await engine::WaitSeconds{0.25f};
    Declencher(Batant1Porte1Animator, "Action1");
    Declencher(Batant2Porte1Animator, "Action2");
    co_await engine::WaitSeconds{1.0f};
    // The tiles open only after the leaves have had their second to swing: 0.5 + 0.5 + 1 + 0.25 +
    // 1 makes 3.25 s from the start.
    Ouvrir(Porte1TileA.get());
    Ouvrir(Porte1TileB.get());
    Jouer(SonDeclencheurReussite);
    co_await engine::WaitSeconds{1.0f};
    // Leaves the dialogue about the first ballista to the next EvenementPassagedeTour.
    AttaquerMaBaliste = true;
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

engine::Routine Campagne1_Bataille_3_script::EvenementSpawnBalistes(GateHold hold) {
    // Two holds are in play: this one covers the crate scene and is completed just before the
    // dialogue, while the turn start's hold goes on to that dialogue.
    GateHold propre = GateHold::Take();
    // With the value at 1, later turn starts do not replay the scene, and the death of the first
    // ballista no longer makes it due.
    Activebalistes = 1;
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    CameraSur(TileBaliste1.get(), 1.0f);
    co_await engine::WaitSeconds{1.5f};
    Jouer(SonCaisse);
    co_await engine::WaitSeconds{0.25f};
    Montrer(Caisse1, false);
    Montrer(EffetCaisse1, true);
    // The crate no longer stands on its tile.
    Ouvrir(TileBaliste1.get());
    // The reference is kept because onUnitDestroyed recognises the two crate ballistas by it when
    // it counts their deaths.
    UniteBaliste1 = Apparition(UniteBaliste, TileBaliste1.get(), 300.0f, "the first crate ballista");
    co_await engine::WaitSeconds{0.5f};
    CameraSur(TileBaliste2.get(), 0.5f);
    co_await engine::WaitSeconds{1.0f};
    Jouer(SonCaisse);
    co_await engine::WaitSeconds{0.25f};
    Montrer(Caisse2, false);
    Montrer(EffetCaisse2, true);
    Ouvrir(TileBaliste2.get());
    UniteBaliste2 = Apparition(UniteBaliste, TileBaliste2.get(), 240.0f, "the second crate ballista");
    co_await engine::WaitSeconds{1.0f};
    propre.Complete(0);
    Dialogue(1, 8, std::move(hold));
}

// The unit is passed as a Ref because it may be gone by the end of the scene. The camera goes back
// to it only if it still exists and is not destroyed.
engine::Routine Campagne1_Bataille_3_script::EvenementEquipeCachee(engine::Ref<Unit> MaUnit) {
    CameraControl::CameraOccupe = true;
    GateHold hold = GateHold::Take();
    if (SupportBatailles* s = support.get()) s->BandesCine(true);
    Ouvrir(TileEquipeCachee1.get());
    Ouvrir(TileEquipeCachee2.get());
    CameraSur(TileObservationEquipeCachee.get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    Jouer(SonPorteBois);
    co_await engine::WaitSeconds{0.25f};
    Declencher(Batant1Porte2Animator, "Action1");
    Declencher(Batant2Porte2Animator, "Action1");
    co_await engine::WaitSeconds{1.0f};
    // One row per troll; attente is the pause after its spawn. The first is followed by 0.5 s and
    // the second by 1.5 s, which leaves it in view before the camera is released.
    const struct {
        engine::Ref<Tile>& tile;
        float angle;
        const char* path;
        float attente;
    } equipe[] = {{TileEquipeCachee1, 120.0f, "PathEnnemi1", 0.5f}, {TileEquipeCachee2, 60.0f, "PathEnnemi2", 1.5f}};
    for (const auto& membre : equipe) {
        Unit* troll = Apparition(TrollPorteBaliste, membre.tile.get(), membre.angle, "a troll of the hidden team");
        // The path ends on the team's tile: a troll moved next to it appears there.
        if (troll && troll->tile.get() == membre.tile.get()) troll->object()->AddComponent<DepartPath>()->NomPath = membre.path;
        co_await engine::WaitSeconds{membre.attente};
    }
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
    if (SupportBatailles* s = support.get()) s->BandesCine(false);
    if (Unit* u = MaUnit.get(); u && !u->IsDestroyed()) CameraSur(u->tile.get(), 1.0f);
}

// Serves both valves: false is the left one, true the right. The flag is set first, so the same
// lever cannot start the routine again and the test near the end sees this valve as closed.
engine::Routine Campagne1_Bataille_3_script::EvenementClapet(bool droit) {
    (droit ? ClapetD : ClapetG) = true;
    CameraControl::CameraOccupe = true;
    GateHold hold = GateHold::Take();
    CameraSur(TileClapets.get(), 0.5f);
    Montrer(droit ? HexClignoClapetD : HexClignoClapetG, false);
    Jouer(SonDeclencheur);
    Declencher(droit ? TriggerClapetDroitAnimator : TriggerClapetGaucheAnimator, "Action");
    co_await engine::WaitSeconds{1.0f};
    Jouer(SonPorteMetal);
    // The plates answer to different triggers, Action2 on the right and Action on the left, so the
    // branches cannot share one name.
    if (droit)
        Declencher(PlaqueDroitAnimator, "Action2");
    else
        Declencher(PlaqueGaucheAnimator, "Action");
    co_await engine::WaitSeconds{1.5f};
    // The second valve's hold passes to the flood, which takes its own before this one goes.
    if (ClapetG && ClapetD && CommencerVictoire()) {
        // CameraOccupe stays true on this path because the victory sequence follows. If
        // CommencerVictoire returns false, the routine ends as it does for a single valve.
        hold.Complete(0);
        co_return;
    }
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

// --- the flood -------------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_3_script::EvenementInnondation(GateHold hold) {
    // Runs on fixed waits: the water, its sound 0.5 s later, the fires out after 3 s more, and the
    // first victim 3.5 s after that, 7 s in all. Missing scene objects drop an effect but leave
    // the timing alone.
    engine::Log::Info("EvenementInnondation");
    SupportBatailles* s = support.get();
    if (s && MaMusiqueDeFin) s->FadeTo(MaMusiqueDeFin);
    Declencher(EauAnim, "plouf");
    co_await engine::WaitSeconds{0.5f};
    Jouer(SonInnondation);
    co_await engine::WaitSeconds{3.0f};
    Montrer(Feux, false);
    Montrer(Fumees, true);
    Jouer(SonPshit);
    co_await engine::WaitSeconds{3.5f};
    // The list as it stands now: the live one shrinks as the victims die.
    const std::vector<engine::Ref<Unit>> liste = FactionManager::GetAllUnitsOfFaction(1);
    // Bounded by both the list and the limit: of six units the first four are hit, of three all
    // three.
    for (std::size_t i = 0; i < liste.size() && i < kVictimesInnondation; ++i) {
        // The damage equals the health the unit has left. A unit already gone is skipped but still
        // uses up its place and its quarter second.
        if (Unit* u = liste[i].get(); u && !u->IsDestroyed()) u->ApplyDamage(u->HP, false);
        co_await engine::WaitSeconds{0.25f};
    }
    co_await engine::WaitSeconds{1.0f};
    engine::Log::Info("LancementStoryTelling");
    Dialogue(1, kDerniereLigne, std::move(hold));
}

// --- deaths, dialogue ends, the end ----------------------------------------------------------------------

void Campagne1_Bataille_3_script::onUnitDestroyed(Unit* unit) {
    BatailleHistoire::onUnitDestroyed(unit);
    // The crate ballista references are null until they are spawned, so a null unit would match
    // them in the tests below.
    if (!unit) return;
    if (unit == MaPremiereBalliste.get()) {
        if (SupportBatailles* s = support.get())
            if (s->MaPhase) s->MaPhase->object()->SetActive(false);
        Montrer(SelectronMaPremiereBalliste, false);
        // Only -1 becomes 0, so crates that have already broken open are not made due again.
        if (Activebalistes < 0) Activebalistes = 0;
    } else if (unit == UniteBaliste1.get() || unit == UniteBaliste2.get()) {
        // Counts the crate ballistas alone. The objective changes when the count is exactly 2,
        // whichever of the two falls first.
        NbrBalistesTuees += 1;
        if (NbrBalistesTuees == 2)
            if (SupportBatailles* s = support.get())
                s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveFloodTheCity], 0.1f);
    }
}

void Campagne1_Bataille_3_script::onFinStoryTelling(int Ref) {
    SupportBatailles* s = support.get();
    // The objective about the first ballista appears once the dialogue that presented it is over.
    if (Ref == 7 && s) {
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveDestroyBallista], 0.1f);
    } else if (Ref == 9) {
        // Both holds of this turn start are back: the routine gets one of its own.
        SequenceAvecMaintien([this](GateHold hold) { return DebutDeTour(std::move(hold)); });
        if (s) s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveDestroyTwoBallistas], 0.5f);
    }
    // The base class is called for every Ref, but it receives the value LigneDeFin returns, not
    // Ref itself.
    BatailleHistoire::onFinStoryTelling(LigneDeFin(support.get(), Ref, kDerniereLigne, Victoire()));
}

// Porte1 is set as soon as the door's routine starts and is never reset here, so even an opening
// by a computer unit rules out the achievement.
void Campagne1_Bataille_3_script::OnGameOver(int factionID) {
    engine::Log::Info("OnGameOver");
    // A feat of the victory alone.
    if (factionID == 0 && !Porte1) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementPorteFermee);
}

// Key 1 uses the same flag as the real event, so the hidden team comes out once either way; Cendor
// stands in for the unit the camera returns to. Key 2 goes straight to the victory.
void Campagne1_Bataille_3_script::EvenementDeveloppeur(int touche) {
    if (touche == 1 && !EquipeCachee) {
        EquipeCachee = true;
        StartRoutine(EvenementEquipeCachee(Cendor));
    }
    if (touche == 2) CommencerVictoire();
}

}  // namespace norvane
