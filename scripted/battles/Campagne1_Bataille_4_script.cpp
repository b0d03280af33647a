/*
 * Scripts a story battle that advances by deaths and by tiles reached, each event being a timed
 * routine that owns a GateHold until it completes it or moves it on. Killing the first jailer
 * opens a door and spawns the second; killing that one opens the next door and then the stables,
 * which release the last enemies. Meanwhile a player's unit that ends a move on a prison trigger
 * frees two prisoners for its side. From the second turn each turn start also waits for a barrage
 * step, and a win reported before the stables open is ignored.
 */
#include "scripted/battles/Campagne1_Bataille_4_script.h"

#include <string>
#include <vector>

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "platform/SceneObject.h"
#include "platform/TweenPath.h"
#include "platform/ui/Text.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/OutilsBataille.h"
#include "scripted/toolbox/DepartPath.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"
#include "units/AudioManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// The animators in this file all share the trigger name "Action". A null one is skipped, so the
// scene goes on with its sounds and waits.
void Action(const engine::Ref<engine::Animator>& anim) {
    if (engine::Animator* a = anim.get()) a->SetTrigger("Action");
}

// A missing scene object or component gives an empty reference, which Action tolerates and
// VerifierScene reports.
engine::Ref<engine::Animator> AnimateurDe(const engine::Ref<engine::SceneObject>& objet) {
    engine::SceneObject* o = objet.get();
    return engine::Ref<engine::Animator>(o ? o->GetComponent<engine::Animator>() : nullptr);
}

// The facing given to prisoners when they are spawned, one value per prison; EvenementPORTEPrison
// chooses between them.
constexpr float kFacePrison1 = 120.0f;
constexpr float kFacePrison2 = 240.0f;

}  // namespace

// Resolves the animators once, so that later events need no component lookup. VerifierScene tests
// these references and needs them filled first.
void Campagne1_Bataille_4_script::Awake() {
    BatailleHistoire::Awake();
    ToitPrison1Anim = AnimateurDe(ToitPrison1);
    ToitPrison2Anim = AnimateurDe(ToitPrison2);
    TriggerPrison1Anim = AnimateurDe(TriggerPrison1);
    TriggerPrison2Anim = AnimateurDe(TriggerPrison2);
    BatantGPortePrison1Anim = AnimateurDe(PortePrison1BatantG);
    BatantDPortePrison1Anim = AnimateurDe(PortePrison1BatantD);
    BatantGPortePrison2Anim = AnimateurDe(PortePrison2BatantG);
    BatantDPortePrison2Anim = AnimateurDe(PortePrison2BatantD);
    PorteCellule1Prison1Anim = AnimateurDe(PorteCellule1Prison1);
    PorteCellule2Prison1Anim = AnimateurDe(PorteCellule2Prison1);
    PorteCellule3Prison1Anim = AnimateurDe(PorteCellule3Prison1);
    PorteCellule1Prison2Anim = AnimateurDe(PorteCellule1Prison2);
    PorteCellule2Prison2Anim = AnimateurDe(PorteCellule2Prison2);
    PorteEcurie1Anim = AnimateurDe(PorteEcurie1);
    PorteEcurie2Anim = AnimateurDe(PorteEcurie2);
    PorteEcurie3Anim = AnimateurDe(PorteEcurie3);
}

// The event belongs to the class SupportBatailles and not to an instance, so the handler stays
// registered until OnDisable removes it. Each Add needs its matching Remove.
void Campagne1_Bataille_4_script::OnEnable() {
    BatailleHistoire::OnEnable();
    SupportBatailles::onUnitReveilleeE.Add(this, &Campagne1_Bataille_4_script::onUnitReveillee);
}

void Campagne1_Bataille_4_script::OnDisable() {
    BatailleHistoire::OnDisable();
    SupportBatailles::onUnitReveilleeE.Remove(this, &Campagne1_Bataille_4_script::onUnitReveillee);
}

void Campagne1_Bataille_4_script::VerifierScene() {
    BatailleHistoire::VerifierScene();
    // ManquesBarrage returns only the names of what is lacking, so each one is reported as a
    // failure without a further test.
    for (const char* champ : ManquesBarrage()) Verifier(false, champ);
    // Fields that serve together share a row: a single missing tile among the five of the second
    // prison is reported under the name of the whole group.
    const std::pair<bool, const char*> champs[] = {
        {SonPorte != nullptr, "SonPorte"},
        {SonDeclencheur != nullptr, "SonDeclencheur"},
        {SonDeclencheurReussite != nullptr, "SonDeclencheurReussite"},
        {SonFin != nullptr, "SonFin"},
        {CibleCatapulteTour1 != nullptr, "CibleCatapulteTour1"},
        {Geolier1 != nullptr, "Geolier1"},
        {!MonGeolier.empty(), "MonGeolier"},
        {TilePrison2_1 && TilePrison2_2 && TilePrison2_3 && TilePrison2_4 && TilePrison2_5, "TilePrison2_1 to _5"},
        {Porte1TileA && Porte1TileB, "Porte1TileA and B"},
        {Porte2TileA && Porte2TileB, "Porte2TileA and B"},
        {PortePrison1_Trigger != nullptr, "PortePrison1_Trigger"},
        {PortePrison2_Trigger != nullptr, "PortePrison2_Trigger"},
        {HexClignoPortePrison1 && HexClignoPortePrison2, "HexClignoPortePrison1 and 2"},
        {Porte1PrisonTileA && Porte1PrisonTileB && Porte1PrisonTileC, "Porte1PrisonTileA to C"},
        {Porte2PrisonTileA && Porte2PrisonTileB, "Porte2PrisonTileA and B"},
        {MonPrisonnier1 && MonPrisonnier2 && MonPrisonnier3 && MonPrisonnier4, "MonPrisonnier1 to 4"},
        {TileMonPrisonnier1 && TileMonPrisonnier2 && TileMonPrisonnier3 && TileMonPrisonnier4,
         "TileMonPrisonnier1 to 4"},
        {!UnitPrisonnier1.empty() && !UnitPrisonnier2.empty() && !UnitPrisonnier3.empty() &&
             !UnitPrisonnier4.empty(),
         "UnitPrisonnier1 to 4"},
        {TileEcurieDroite1 && TileEcurieDroite2 && TileEcurieCentre1 && TileEcurieCentre2 && TileEcurieCentre3 &&
             TileEcurieGauche1 && TileEcurieGauche2 && TileEcurieGauche3,
         "the stable tiles"},
        {!MonOrcMarteau.empty(), "MonOrcMarteau"},
        {!MonGoblinChamane.empty(), "MonGoblinChamane"},
        {cheval != nullptr, "cheval"},
        {ToitPrison1Anim && ToitPrison2Anim, "the roofs' animators"},
        {TriggerPrison1Anim && TriggerPrison2Anim, "the trigger mechanisms' animators"},
        {BatantGPortePrison1Anim && BatantDPortePrison1Anim && BatantGPortePrison2Anim && BatantDPortePrison2Anim,
         "the door leaves' animators"},
        {PorteCellule1Prison1Anim && PorteCellule2Prison1Anim && PorteCellule3Prison1Anim &&
             PorteCellule1Prison2Anim && PorteCellule2Prison2Anim,
         "the cell doors' animators"},
        {PorteEcurie1Anim && PorteEcurie2Anim && PorteEcurie3Anim, "the stable doors' animators"},
    };
    for (const auto& [present, champ] : champs) Verifier(present, champ);
    // The stable enemies receive their path by name, PathEnnemi1 to PathEnnemi8, and
    // EvenementEcurie uses all eight. Looking them up here reports a renamed path before any enemy
    // needs it.
    for (int k = 1; k <= 8; ++k) {
        const std::string chemin = "PathEnnemi" + std::to_string(k);
        Verifier(engine::TweenPath::Find(chemin) != nullptr, "the path " + chemin);
    }
}

void Campagne1_Bataille_4_script::ApresArrivee() {
    // Only the first prison's roof moves at the arrival. The second one waits for EvenementPORTE1.
    Action(ToitPrison1Anim);
    BatailleHistoire::ApresArrivee();
}

// --- turn starts -----------------------------------------------------------------------------------------

engine::Routine Campagne1_Bataille_4_script::EvenementDeTour(GateHold hold) {
    if (TourCourant == 1) {
        // The introduction starts with no unit selected; onFinStoryTelling selects Cendor later,
        // when the objective appears.
        GameControl::ClearSelectedUnit();
        return EvenementTOUR1(std::move(hold));
    }
    // Set on the second turn and not cleared in this file, so it stays on for the turns that
    // follow.
    if (TourCourant == 2) CataOn = true;
    return EvenementPassagedeTour(std::move(hold));
}

engine::Routine Campagne1_Bataille_4_script::EvenementTOUR1(GateHold hold) {
    CameraControl::CameraOccupe = true;
    co_await engine::WaitSeconds{2.0f};
    if (CibleCatapulteTour1) {
        // The target goes into the list before the routine that works on that list starts. That
        // routine is started and not awaited, so the introduction keeps its own pace and reaches
        // the dialogue 3 s after it began, with or without a target.
        TileCibleCatapultes.push_back(CibleCatapulteTour1);
        StartRoutine(CibleCatapultes());
    }
    co_await engine::WaitSeconds{1.0f};
    Dialogue(1, 5, std::move(hold));
}

// The victory flag is read after the 2 s wait, so a victory that begins during the wait also stops
// the barrage. The step is awaited, so the turn starts only when it has finished, and
// LancerDebutDeTour receives the hold in both cases.
engine::Routine Campagne1_Bataille_4_script::EvenementPassagedeTour(GateHold hold) {
    co_await engine::WaitSeconds{2.0f};
    // Once the victory has begun the catapults fire no more.
    if (!victoire_) co_await EtapeBarrage();
    LancerDebutDeTour(std::move(hold));
}

void Campagne1_Bataille_4_script::onFinStoryTelling(int Ref) {
    // Refs 6 and 7 are handled entirely here and return without reaching the base class; the
    // others go on to it.
    if (Ref == 6) {
        if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 0.5f);
        if (SupportBatailles* s = support.get()) {
            s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveHelpPrisoners], 0.1f);
            s->InitialisePanelAdvisor();
        }
        if (Cendor) GameControl::SelectUnit(Cendor.get());
        return;
    }
    if (Ref == 7) {
        if (MonCameraControl && Cendor) MonCameraControl->MouvementCamera(Cendor->transform().position(), 0.5f);
        if (SupportBatailles* s = support.get())
            s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveHelpSecondPrison], 0.1f);
        return;
    }
    BatailleHistoire::onFinStoryTelling(Ref);
}

// --- the jailers and the stables -------------------------------------------------------------------------

void Campagne1_Bataille_4_script::onUnitDestroyed(Unit* unit) {
    // The null test on unit matters: Geolier2 is empty until the first door's routine spawns it,
    // and a null unit would match it. The porte1_ and porte2_ flags keep a door from opening
    // twice, for example when a developer key has already played the first. The base class hears
    // of the death in every case, after the sequence has been requested.
    if (unit && unit == Geolier1.get() && !porte1_) {
        NbrCatapultes += 1;
        SequenceAvecMaintien([this](GateHold hold) { return EvenementPORTE1(std::move(hold)); });
    } else if (unit && unit == Geolier2.get() && !porte2_) {
        NbrCatapultes += 1;
        SequenceAvecMaintien([this](GateHold hold) { return EvenementPORTE2(std::move(hold)); });
    }
    BatailleHistoire::onUnitDestroyed(unit);
}

engine::Routine Campagne1_Bataille_4_script::EvenementPORTE1(GateHold hold) {
    // Set before the first wait, so that no other request can start this door while it is opening.
    porte1_ = true;
    CameraControl::CameraOccupe = true;
    SupportBatailles* s = support.get();
    if (s) {
        for (const auto* t : {&TilePrison2_1, &TilePrison2_2, &TilePrison2_3, &TilePrison2_4, &TilePrison2_5})
            s->allumeTile(t->get());
        // The new jailer must be stored in Geolier2, since onUnitDestroyed opens the second door
        // by comparing against that reference.
        if (!MonGeolier.empty() && TilePrison2_3) Geolier2 = s->SpawnUnite(MonGeolier, TilePrison2_3.get(), 1, 150.0f);
    }
    co_await OuvrirPorte(Porte1TileA, Porte1TileB, BatantGPortePrison1Anim, BatantDPortePrison1Anim, false);
    // The hold now belongs to the dialogue and must not be used again below. The remaining steps
    // run while the dialogue is in progress.
    Dialogue(1, 6, std::move(hold));
    co_await engine::WaitSeconds{0.5f};
    Action(ToitPrison2Anim);
    // Sets the flag on the horsemen of faction 1 that are on the board at this moment; units
    // spawned later are not touched by it.
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(1))
        if (u && u->prefabID == TemplateIds::kHorseman) u->trigger = true;
}

// Awaits the door first and the stables after it, so the camera finishes with one before going to
// the other. The hold passes to EvenementEcurie, which hands it to LancerDebutDeTour.
engine::Routine Campagne1_Bataille_4_script::EvenementPORTE2(GateHold hold) {
    porte2_ = true;
    CameraControl::CameraOccupe = true;
    co_await OuvrirPorte(Porte2TileA, Porte2TileB, BatantGPortePrison2Anim, BatantDPortePrison2Anim, true);
    co_await EvenementEcurie(std::move(hold));
}

// Shared by both doors and takes 3 s: one for the camera, one for the leaves, one after the
// success sound. The parameters are references that are read again after the waits, so callers
// must pass objects that outlive the routine, as the script's own fields do. The objective banner
// is hidden only for the second door.
engine::Routine Campagne1_Bataille_4_script::OuvrirPorte(const engine::Ref<Tile>& a, const engine::Ref<Tile>& b,
                                                         const engine::Ref<engine::Animator>& gauche,
                                                         const engine::Ref<engine::Animator>& droite,
                                                         bool masquerObjectif) {
    CameraSur(a.get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    AudioManager::PlaySound(SonPorte);
    Action(gauche);
    Action(droite);
    co_await engine::WaitSeconds{1.0f};
    if (SupportBatailles* s = support.get()) {
        // The door's tiles are lit only after the leaves have had a second to move.
        s->allumeTile(a.get());
        s->allumeTile(b.get());
        if (masquerObjectif)
            if (engine::Text* banner = s->MaPhase.get()) banner->object()->SetActive(false);
    }
    AudioManager::PlaySound(SonDeclencheurReussite);
    co_await engine::WaitSeconds{1.0f};
}

// Brings out one enemy of faction 1 and attaches its path by name. Without a support, template,
// tile or spawned unit it returns quietly, and the stable scene goes on to the next enemy.
void Campagne1_Bataille_4_script::Sortie(const engine::TemplateRef& modele, const engine::Ref<Tile>& tile,
                                         const char* chemin) {
    SupportBatailles* s = support.get();
    if (!s || modele.empty() || !tile) return;
    Unit* unit = s->SpawnUnite(modele, tile.get(), 1, 180.0f);
    if (!unit) return;
    unit->trigger = true;
    unit->object()->AddComponent<DepartPath>()->NomPath = chemin;
}

engine::Routine Campagne1_Bataille_4_script::EvenementEcurie(GateHold hold) {
    // The rows point at the script's own fields and copy nothing, so the table is valid only as
    // long as the script is.
    struct Sortant {
        const engine::TemplateRef* modele;
        const engine::Ref<Tile>* tile;
        const char* chemin;
        float attente;
    };
    // Right, centre and left: the camera, the door's sound and leaves, then its enemies one by one.
    struct Ecurie {
        const engine::Ref<Tile>* camera;
        float dureeCamera;
        float attenteSon;
        const engine::Ref<engine::Animator>* porte;
        float attentePorte;
        std::vector<Sortant> sortants;
    };
    // The waits add up to 4.5 s for the right stable, 4.25 s for the centre and 3.25 s for the
    // left, 12 s in all for eight enemies. The right one, for instance, is 1 + 0.5 + 2 + 0.5 +
    // 0.5. Path numbers need not follow the order of exit: in the centre, PathEnnemi5 leaves
    // before PathEnnemi4. When changing a row, keep its tile and path together.
    const Ecurie ecuries[] = {
        {&TileEcurieDroite1, 1.0f, 0.5f, &PorteEcurie3Anim, 2.0f,
         {{&MonOrcMarteau, &TileEcurieDroite2, "PathEnnemi1", 0.5f},
          {&MonOrcMarteau, &TileEcurieDroite1, "PathEnnemi2", 0.5f}}},
        {&TileEcurieCentre1, 0.25f, 0.5f, &PorteEcurie1Anim, 2.0f,
         {{&MonOrcMarteau, &TileEcurieCentre1, "PathEnnemi3", 0.5f},
          {&MonGoblinChamane, &TileEcurieCentre3, "PathEnnemi5", 0.5f},
          {&MonOrcMarteau, &TileEcurieCentre2, "PathEnnemi4", 0.5f}}},
        {&TileEcurieGauche1, 0.25f, 0.0f, &PorteEcurie2Anim, 1.0f,
         {{&MonOrcMarteau, &TileEcurieGauche3, "PathEnnemi6", 0.5f},
          {&MonOrcMarteau, &TileEcurieGauche2, "PathEnnemi8", 0.5f},
          {&MonGoblinChamane, &TileEcurieGauche1, "PathEnnemi7", 1.0f}}},
    };
    // From here on onFIN lets a win through to the base class, and the developer key for the
    // stables does nothing.
    PortesEcurie = true;
    CameraControl::CameraOccupe = true;
    for (const Ecurie& e : ecuries) {
        CameraSur(e.camera->get(), e.dureeCamera);
        co_await engine::WaitSeconds{e.dureeCamera};
        AudioManager::PlaySound(SonPorte);
        // The left stable has 0 here: the wait is skipped altogether, and its door moves together
        // with its sound.
        if (e.attenteSon > 0) co_await engine::WaitSeconds{e.attenteSon};
        Action(*e.porte);
        co_await engine::WaitSeconds{e.attentePorte};
        for (const Sortant& u : e.sortants) {
            Sortie(*u.modele, *u.tile, u.chemin);
            co_await engine::WaitSeconds{u.attente};
        }
    }
    if (SupportBatailles* s = support.get())
        s->NouveauTextedePhase(Localisation::Ltxt[TextSlots::kObjectiveExterminateLast], 0.1f);
    co_await engine::WaitSeconds{2.0f};
    // This routine ends in the start of a turn, not in a dialogue, so the hold goes to
    // LancerDebutDeTour.
    LancerDebutDeTour(std::move(hold));
}

// --- the prisons -----------------------------------------------------------------------------------------

void Campagne1_Bataille_4_script::onUnitFinDeMVT(Unit* unit) {
    // Only the player's units free prisoners; a computer unit that stops on a trigger changes
    // nothing. The unit must still stand on a tile, because the tile decides which prison opens.
    if (!unit || unit->isAIUnit || !unit->tile) return;
    Tile* tile = unit->tile.get();
    if (tile == PortePrison1_Trigger.get() && !PortePrison1) {
        SequenceAvecMaintien([this](GateHold hold) { return EvenementPORTEPrison1(std::move(hold)); });
    } else if (tile == PortePrison2_Trigger.get() && !PortePrison2) {
        SequenceAvecMaintien([this](GateHold hold) { return EvenementPORTEPrison2(std::move(hold)); });
    }
}

// One routine serves both prisons: 1 selects the first, and another value is treated as the
// second. The flag is set before the first wait, so a second unit on the trigger does not free the
// same prisoners again.
engine::Routine Campagne1_Bataille_4_script::EvenementPORTEPrison(int prison, GateHold hold) {
    const bool un = prison == 1;
    (un ? PortePrison1 : PortePrison2) = true;
    // Three tiles for the first prison, two for the second. The list is never empty, which the use
    // of front() for the camera relies on.
    const std::vector<engine::Ref<Tile>> libres =
        un ? std::vector<engine::Ref<Tile>>{Porte1PrisonTileA, Porte1PrisonTileB, Porte1PrisonTileC}
           : std::vector<engine::Ref<Tile>>{Porte2PrisonTileA, Porte2PrisonTileB};
    struct Prisonnier {
        engine::Ref<engine::SceneObject>* figure;
        engine::Ref<Tile>* tile;
        engine::TemplateRef* unite;
    };
    // Prison 1 frees prisoners 1 and 2, prison 2 frees 3 and 4. Each row ties the figure in the
    // scene to the tile and template of the unit that replaces it, so the three numbers must
    // agree.
    const Prisonnier prisonniers[2] = {
        un ? Prisonnier{&MonPrisonnier1, &TileMonPrisonnier1, &UnitPrisonnier1}
           : Prisonnier{&MonPrisonnier3, &TileMonPrisonnier3, &UnitPrisonnier3},
        un ? Prisonnier{&MonPrisonnier2, &TileMonPrisonnier2, &UnitPrisonnier2}
           : Prisonnier{&MonPrisonnier4, &TileMonPrisonnier4, &UnitPrisonnier4}};
    CameraControl::CameraOccupe = true;
    CameraSur(libres.front().get(), 1.0f);
    co_await engine::WaitSeconds{1.0f};
    Action(un ? TriggerPrison1Anim : TriggerPrison2Anim);
    co_await engine::WaitSeconds{0.5f};
    AudioManager::PlaySound(SonDeclencheur);
    co_await engine::WaitSeconds{1.0f};
    Montrer(un ? HexClignoPortePrison1 : HexClignoPortePrison2, false);
    AudioManager::PlaySound(SonPorte);
    if (un) {
        for (const auto* a : {&PorteCellule1Prison1Anim, &PorteCellule2Prison1Anim, &PorteCellule3Prison1Anim})
            Action(*a);
    } else {
        Action(PorteCellule1Prison2Anim);
        Action(PorteCellule2Prison2Anim);
    }
    co_await engine::WaitSeconds{1.0f};
    // The passage and the prisoners' own tiles are lit before the units are spawned on them.
    if (SupportBatailles* s = support.get()) {
        for (const auto& t : libres) s->allumeTile(t.get());
        for (const Prisonnier& p : prisonniers) s->allumeTile(p.tile->get());
    }
    AudioManager::PlaySound(SonDeclencheurReussite);
    // Each figure is hidden and its unit of faction 0 spawned with no wait between, so the player
    // sees an exchange and not an empty cell.
    for (const Prisonnier& p : prisonniers) {
        Montrer(*p.figure, false);
        if (SupportBatailles* s = support.get(); s && *p.tile)
            s->SpawnUnite(*p.unite, p.tile->get(), 0, un ? kFacePrison1 : kFacePrison2);
    }
    CameraControl::CameraOccupe = false;
    hold.Complete(0);
}

// --- the end ---------------------------------------------------------------------------------------------

void Campagne1_Bataille_4_script::onFIN(int IDFaction) {
    // More enemies are still to come until the stables have opened.
    if (IDFaction == 0 && !PortesEcurie) return;
    // Reached by a win of faction 0 once PortesEcurie is set, and by an end for another faction at
    // once. An earlier win is dropped, and the battle goes on.
    BatailleHistoire::onFIN(IDFaction);
}

engine::Routine Campagne1_Bataille_4_script::EvenementCheval(GateHold hold) {
    if (SupportBatailles* s = support.get(); s && SonFin) s->FadeTo(SonFin);
    // The camera sets off 2 s before the horse is shown, so the horse appears when the view has
    // had time to reach it.
    if (MonCameraControl && cheval) MonCameraControl->MouvementCamera(cheval->transform().position(), 0.5f);
    co_await engine::WaitSeconds{2.0f};
    Montrer(cheval, true);
    co_await engine::WaitSeconds{1.0f};
    Dialogue(1, 9, std::move(hold));
}

// Unlocks without a condition of its own, so whoever calls it must already have decided that the
// achievement is earned.
void Campagne1_Bataille_4_script::ValidationAchievementB4() {
    Norvane_GameServices::Unlock_Simple_Achievement(kAchievementCatapulte);
}

// The keys use the same flags as the real events, so a scene that has already started is not
// played again. Key 2 goes directly to the stables without the second door, and key 3 begins the
// victory.
void Campagne1_Bataille_4_script::EvenementDeveloppeur(int touche) {
    if (touche == 1 && !porte1_)
        SequenceAvecMaintien([this](GateHold hold) { return EvenementPORTE1(std::move(hold)); });
    if (touche == 2 && !PortesEcurie)
        SequenceAvecMaintien([this](GateHold hold) { return EvenementEcurie(std::move(hold)); });
    if (touche == 3) CommencerVictoire();
}

}  // namespace norvane
