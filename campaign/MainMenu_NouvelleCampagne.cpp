/*
 * Clicking goes through ClickMoi, which either starts the new campaign at once or leaves the
 * decision to the dialog opened by YNC. In the second case the reset happens only when the panel
 * calls YesFunction. Both routes meet in LancementNouvelleCampagne, which rewrites the stored
 * progress, saves it and then changes scene.
 */
#include "campaign/MainMenu_NouvelleCampagne.h"

#include "campaign/BatailleCampagne.h"
#include "campaign/Gestion_Personnage.h"
#include "foundation/Initialisation.h"
#include "foundation/Localisation.h"
#include "foundation/ScenesDuJeu.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "text/TextSlots.h"
#include "ui/ModalPanel.h"

namespace norvane {

void MainMenu_NouvelleCampagne::Awake() {
    if (!modalPanel) modalPanel = ModalPanel::Instance();
}

void MainMenu_NouvelleCampagne::ClickMoi() {
    if (LireCampagne1() != 0) {
        // With no dialog available nothing has been changed, so the click ends before the save.
        if (!YNC()) return;
    } else {
        if (Gestion_Personnage* hero = MaGestion_Personnage.get()) hero->Reset_Pts_Dev();
        LancementNouvelleCampagne();
    }
    SolidPlayerPrefs::Save();
}

bool MainMenu_NouvelleCampagne::YNC() {
    ModalPanel* panel = modalPanel.get();
    // Looks the panel up again at click time, in case Awake found none.
    if (!panel) panel = ModalPanel::Instance();
    if (!panel) {
        engine::Log::Error(
            "MainMenu_NouvelleCampagne: no dialog to ask before replacing the campaign; nothing done");
        return false;
    }
    // The callbacks capture this component itself, so it has to be alive when the panel runs one
    // of them.
    panel->Choice(
        Localisation::Ltxt[TextSlots::kReplaceCampaignQuestion], [this] { YesFunction(); },
        [this] { NoFunction(); });
    return true;
}

void MainMenu_NouvelleCampagne::YesFunction() {
    LancementNouvelleCampagne();
}

void MainMenu_NouvelleCampagne::NoFunction() {
    engine::Log::Info("Démarrage de campagne annulé");
}

void MainMenu_NouvelleCampagne::LancementNouvelleCampagne() {
    // The hero is checked before the first write, so a missing one leaves the stored campaign as
    // it was.
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (!hero) {
        engine::Log::Error("MainMenu_NouvelleCampagne: no hero component; the campaign is not started");
        return;
    }
    hero->Reset_Pts_Dev();
    hero->ResetCampagne1();
    SolidPlayerPrefs::SetInt("Campagne1", kPremiereBatailleHistoire);
    SolidPlayerPrefs::SetInt("TypeJeu", 0);
    SolidPlayerPrefs::SetInt("Personnage_TypeJeu0", 1);
    SolidPlayerPrefs::SetInt("DerniereBatailleJoueeCampagne1", 0);
    for (int n = kPremiereBatailleHistoire; n <= kDerniereBatailleHistoire; ++n)
        SolidPlayerPrefs::SetInt(CleBataille(n, "_Etoile"), 0);
    // Each call covers thirteen consecutive battles, so the story and bonus ranges need one call
    // each.
    EcrireRecordsBatailles(kPremiereBatailleHistoire);
    EcrireRecordsBatailles(kPremiereBatailleBonus);
    SolidPlayerPrefs::Save();
    // The introduction leads to the map; while it is not yet a scene of the game the map opens at once.
    engine::SceneManager::LoadScene(SceneDuJeu(kIntroduction) ? kIntroduction : kCarte);
}

}  // namespace norvane
