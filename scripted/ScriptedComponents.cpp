#include "scripted/ScriptedComponents.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "campaign/COUNTER_script.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scripted/BattleTestScript.h"
#include "scripted/Campagne1_Bataille_7_script.h"
#include "scripted/SupportBatailles.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "units/Unit.h"

namespace norvane {

void RegisterScriptedComponents() {
    using engine::ComponentRegistry;
    using S = SupportBatailles;
    ComponentRegistry::Register<S>("SupportBatailles")
        .Field("MonCOUNTER_script", &S::MonCOUNTER_script)
        .Field("MonEcranNoir", &S::MonEcranNoir)
        .Field("BandeCine", &S::BandeCine)
        .Field("Selectron", &S::Selectron)
        .Field("MonAudioSource", &S::MonAudioSource)
        .Field("EffetVoyage", &S::EffetVoyage)
        .Field("TextStoryTelling", &S::TextStoryTelling)
        .Field("VignettesStoryTelling", &S::VignettesStoryTelling)
        .Field("TileStoryTelling", &S::TileStoryTelling)
        .Field("SelectronStoryTelling", &S::SelectronStoryTelling)
        .Field("PanelStoryTelling", &S::PanelStoryTelling)
        .Field("ChampsTexte", &S::ChampsTexte)
        .Field("Vignette", &S::Vignette)
        .Field("BipDialogue", &S::BipDialogue)
        .Field("PanelAdvisorGlobal", &S::PanelAdvisorGlobal)
        .Field("PanelAdvisor", &S::PanelAdvisor)
        .Field("ChampsTexteAdvisor", &S::ChampsTexteAdvisor)
        .Field("ChampsTexteCompteurAdvisor", &S::ChampsTexteCompteurAdvisor)
        .Field("ImageAdvisor", &S::ImageAdvisor)
        .Field("TextAdvisor", &S::TextAdvisor)
        .Field("SpritesAdvisor", &S::SpritesAdvisor)
        .Field("OuvertureAdvisorDemarrage", &S::OuvertureAdvisorDemarrage)
        .Field("MaPhase", &S::MaPhase)
        .Field("NoSommeil", &S::NoSommeil)
        .Field("ParticulesReveil", &S::ParticulesReveil)
        .Field("SonFeuPapaisant", &S::SonFeuPapaisant)
        .Field("FXTransforme", &S::FXTransforme)
        .Field("MonGrosMonstre", &S::MonGrosMonstre)
        .Field("GobExploEffet", &S::GobExploEffet)
        .Field("GobExploSon", &S::GobExploSon)
        .Method("FinPhraseStoryTelling", &S::FinPhraseStoryTelling)
        .Method("ChangeTextAdvisor", &S::ChangeTextAdvisor)
        .Method("SwitchAdvisorPref", &S::SwitchAdvisorPref)
        .Method("AffichePanelAdvisor", &S::AffichePanelAdvisor)
        .Method("MasquePanelAdvisor", &S::MasquePanelAdvisor)
        .Method("LancementPanelAdvisor", &S::LancementPanelAdvisor);
    ComponentRegistry::Register<Campagne1_Bataille_7_script>("Campagne1_Bataille_7_script");
    ComponentRegistry::Register<Campagne1_Bataille_vierge_script>("Campagne1_Bataille_vierge_script")
        .Field("Cendor", &Campagne1_Bataille_vierge_script::Cendor);
    ComponentRegistry::Register<Campagne1_Bataille_12_script>("Campagne1_Bataille_12_script")
        .Inherit("Campagne1_Bataille_vierge_script");
    ComponentRegistry::Register<BattleTestScript>("BattleTestScript");
    using T = Tutorial_script;
    ComponentRegistry::Register<T>("Tutorial_script")
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("ListeTilesAutorisees", &T::ListeTilesAutorisees)
        .Field("Allie1", &T::Allie1)
        .Field("UniteType1", &T::UniteType1)
        .Field("UniteType2", &T::UniteType2)
        .Field("UniteType3", &T::UniteType3)
        .Field("UniteType4", &T::UniteType4)
        .Field("UniteCendor", &T::UniteCendor)
        .Field("TileChevalier", &T::TileChevalier)
        .Field("TileLancier", &T::TileLancier)
        .Field("TileCharge", &T::TileCharge)
        .Field("TileChevalierFin", &T::TileChevalierFin)
        .Field("TileCendor", &T::TileCendor)
        .Field("FenetreTuto", &T::FenetreTuto)
        .Field("TitreTuto", &T::TitreTuto)
        .Field("TexteTuto", &T::TexteTuto)
        .Field("BoutonTutoObj", &T::BoutonTutoObj)
        .Field("BlocClick", &T::BlocClick)
        .Field("Cache_ButtonEnd", &T::Cache_ButtonEnd)
        .Field("Cache_ButtonsCompetences", &T::Cache_ButtonsCompetences)
        .Field("HexsChargeTuto", &T::HexsChargeTuto)
        .Field("fleche1", &T::fleche1)
        .Field("fleche2", &T::fleche2)
        .Field("fleche3", &T::fleche3)
        .Field("fleche4", &T::fleche4)
        .Field("fleche5", &T::fleche5)
        .Field("fleche6", &T::fleche6)
        .Field("fleche7", &T::fleche7)
        .Field("fleche8", &T::fleche8)
        .Field("fleche9", &T::fleche9)
        .Field("SonReussite", &T::SonReussite)
        .Field("SonVictoire", &T::SonVictoire)
        .Method("ClickMoi", &T::ClickMoi);
}

}  // namespace norvane
