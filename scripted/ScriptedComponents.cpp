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
#include "scripted/Tutorial_script.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "scripted/battles/Campagne1_Bataille_1_script.h"
#include "scripted/battles/Campagne1_Bataille_2_script.h"
#include "scripted/props/CameraHelpers.h"
#include "scripted/props/ScenicProps.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// A story-battle script: the skeleton's fields, and the priestess beside the hero.
template <class S>
engine::ComponentRegistry::Builder<S> RegisterHistoire(const char* name) {
    return engine::ComponentRegistry::Register<S>(name)
        .Inherit("Campagne1_Bataille_vierge_script")
        .Field("Pretresse", static_cast<engine::Ref<Unit> S::*>(&BatailleHistoire::Pretresse));
}

}  // namespace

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
    ComponentRegistry::Register<Tutorial_script>("Tutorial_script")
        .Field("ListeTilesAutorisees", &Tutorial_script::ListeTilesAutorisees);
    ComponentRegistry::Register<Campagne1_Bataille_7_script>("Campagne1_Bataille_7_script");
    ComponentRegistry::Register<Campagne1_Bataille_vierge_script>("Campagne1_Bataille_vierge_script")
        .Field("Cendor", &Campagne1_Bataille_vierge_script::Cendor);
    RegisterHistoire<Campagne1_Bataille_12_script>("Campagne1_Bataille_12_script");
    ComponentRegistry::Register<BattleTestScript>("BattleTestScript");
    using B1 = Campagne1_Bataille_1_script;
    RegisterHistoire<B1>("Campagne1_Bataille_1_script")
        .Field("Orc_Boss", &B1::Orc_Boss)
        .Field("Troll_PorteBaliste", &B1::Troll_PorteBaliste)
        .Field("TileInitiale", &B1::TileInitiale)
        .Field("TileBoss", &B1::TileBoss)
        .Field("TileAltBoss1", &B1::TileAltBoss1)
        .Field("TileAltBoss2", &B1::TileAltBoss2)
        .Field("AnimationNomBoss", &B1::AnimationNomBoss)
        .Field("Encourageurs", &B1::Encourageurs)
        .Field("MonBossExplo", &B1::MonBossExplo)
        .Field("MonShake", &B1::MonShake)
        .Field("MaBossMusique", &B1::MaBossMusique)
        .Field("SonFin", &B1::SonFin);
    using B2 = Campagne1_Bataille_2_script;
    RegisterHistoire<B2>("Campagne1_Bataille_2_script").Field("MonEclaireur", &B2::MonEclaireur);
    ComponentRegistry::Register<AutoShakeCamera>("AutoShakeCamera")
        .Field("Duree", &AutoShakeCamera::Duree)
        .Field("Delay", &AutoShakeCamera::Delay);
    ComponentRegistry::Register<ShakeCamera>("ShakeCamera").Method("TremblementCamera", &ShakeCamera::TremblementCamera);
    ComponentRegistry::Register<RandomRotate_Turret>("RandomRotate_Turret")
        .Field("rotateAxis", &RandomRotate_Turret::rotateAxis)
        .Field("min", &RandomRotate_Turret::min)
        .Field("max", &RandomRotate_Turret::max);
    ComponentRegistry::Register<Rotate>("Rotate").Field("speed", &Rotate::speed);
    ComponentRegistry::Register<MouseLookk>("MouseLookk")
        .Field("axes", &MouseLookk::axes)
        .Field("sensitivityX", &MouseLookk::sensitivityX)
        .Field("sensitivityY", &MouseLookk::sensitivityY)
        .Field("minimumY", &MouseLookk::minimumY)
        .Field("maximumY", &MouseLookk::maximumY);
    ComponentRegistry::Register<CameraController>("CameraController")
        .Field("moveSpeed", &CameraController::moveSpeed)
        .Field("zoomSpeed", &CameraController::zoomSpeed);
    ComponentRegistry::Register<CombineMesh>("CombineMesh");
    ComponentRegistry::Register<CaisseDestructible>("CaisseDestructible");
    using CPD = ClasseProjectileDecors;
    ComponentRegistry::Register<CPD>("ClasseProjectileDecors")
        .Field("MonProjectileDecors", &CPD::MonProjectileDecors)
        .Field("MaFrequenceMin", &CPD::MaFrequenceMin)
        .Field("MaFrequenceMax", &CPD::MaFrequenceMax)
        .Field("XMin", &CPD::XMin)
        .Field("XMax", &CPD::XMax)
        .Field("YMin", &CPD::YMin)
        .Field("YMax", &CPD::YMax)
        .Field("ZMin", &CPD::ZMin)
        .Field("ZMax", &CPD::ZMax)
        .Field("AngleMin", &CPD::AngleMin)
        .Field("AngleMax", &CPD::AngleMax);
    ComponentRegistry::Register<GenerateurVent>("GenerateurVent")
        .Field("MaHauteurMoyenne", &GenerateurVent::MaHauteurMoyenne)
        .Field("FrequenceMax", &GenerateurVent::FrequenceMax)
        .Field("ventBoucle", &GenerateurVent::ventBoucle)
        .Field("ventDroit", &GenerateurVent::ventDroit);
    ComponentRegistry::Register<GoblinEffetExplosion>("GoblinEffetExplosion")
        .Field("MonEffet", &GoblinEffetExplosion::MonEffet)
        .Field("MonProjector", &GoblinEffetExplosion::MonProjector)
        .Field("MonSon", &GoblinEffetExplosion::MonSon);
}

}  // namespace norvane
