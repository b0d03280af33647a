/*
 * Binds the battle HUD, panel and menu classes to the string names by which JSON data refers to
 * them, along with the names of their fields and callable methods. One public function does all
 * the work through three private helpers, each a run of chained registrations that differ only in
 * the type they describe. Plain members are bound by member pointer, while those with a nested or
 * unusual JSON shape go through hand-written readers. Such a reader fills the component in place
 * and returns an empty string on success or a message on failure. Nested readers put their
 * position in front of that message, so the final text points to the faulty element.
 */
#include "ui/BattleHudComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/hud/UICurseurs.h"
#include "ui/hud/UIboutonFinTour.h"
#include "ui/menus/AnimationMainMenu.h"
#include "ui/menus/BoutonUniteDispo.h"
#include "ui/menus/BoutonZoomMobile.h"
#include "ui/menus/BoutonsVitesseAI.h"
#include "ui/menus/CanvasScalerAdjust.h"
#include "ui/menus/DragUI.h"
#include "ui/menus/UIApparenceMainMenu.h"
#include "ui/menus/UINbrTuesImmediat.h"
#include "ui/menus/UIfonctionsAnimationEvents.h"
#include "ui/panels/Battle_Recommencer.h"
#include "ui/panels/Localization_help.h"
#include "ui/panels/UIGameOver.h"
#include "ui/panels/UIOptions.h"
#include "ui/panels/UIPauseMenu.h"
#include "ui/panels/UIPerkMenu.h"
#include "ui/panels/UIUnitDeployment.h"
#include "ui/panels/UI_ScriptAnimationFinBataille.h"
#include "ui/panels/IconTBT.h"
#include "ui/panels/UI_TurnBackTime.h"
#include "ui/menus/TestModalWindow.h"
#include "ui/menus/UIBriefingMenu.h"
#include "ui/menus/UICampagne1.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UISceneSelect.h"
#include "ui/menus/UISingleton.h"
#include "ui/menus/Vyrn_UIMainMenu.h"
#include "modes/Campaign.h"
#include "modes/UICampaign.h"

namespace norvane {

namespace {

using engine::LoadContext;

// {"Russe": url, ...}
template <class T>
std::string ReadFeuilles(T& c, const nlohmann::json& v, LoadContext&) {
    // Anything but an object is rejected before the table is touched, so this kind of failure
    // leaves the earlier entries in place. An empty object is accepted and gives an empty table.
    if (!v.is_object()) return "expected an object of language keys and addresses";
    // Clearing first makes the JSON replace the table rather than merge into it: a language absent
    // from the new object does not survive from earlier contents.
    c.Feuilles.clear();
    // The explicit iterator is needed because key() belongs to it; a range-based loop over the
    // JSON value would yield only the addresses.
    for (auto it = v.begin(); it != v.end(); ++it) {
        // The type is tested before get<std::string>(), which throws on a non-string. With
        // {"Russe": 5} the result is "Russe: expected an address", and entries stored before the
        // bad one stay in the table.
        if (!it->is_string()) return it.key() + ": expected an address";
        // The key is stored exactly as written, with no check against a list of known languages,
        // so a misspelt language becomes an entry of its own.
        c.Feuilles[it.key()] = it->get<std::string>();
    }
    // The empty string is the success value shared by all the readers here; callers test it with
    // empty().
    return "";
}

// A button is written in JSON as a bare reference to a scene object, not as an object with keys.
// Only rootObj is filled from it, the other members of the button keep what they had, and the
// codec's message is passed back unchanged so that the caller can add the position.
std::string ReadButton(WidgetButton& b, const nlohmann::json& v, LoadContext& ctx) {
    return engine::FieldCodec<engine::Ref<engine::SceneObject>>::Read(v, b.rootObj, ctx);
}

// Manual banner items: [{"button": path, "perkID": n, "linkObj": path}, ...].
std::string ReadPerkItems(UIPerkMenu& c, const nlohmann::json& v, LoadContext& ctx) {
    // An object or a single item is refused here, before the existing list is replaced.
    if (!v.is_array()) return "expected a list";
    // The list gets its final length at once, filled with default items. Old items are therefore
    // dropped, a key missing from the JSON leaves its member at the default, and the reference
    // taken inside the loop stays valid because the list is not resized again.
    c.itemList.assign(v.size(), {});
    for (std::size_t i = 0; i < v.size(); ++i) {
        // This test must come before the key loop, since key() throws on iterators of non-objects.
        // It also turns away a null element, which would otherwise pass as an item with no keys.
        if (!v[i].is_object()) return "[" + std::to_string(i) + "]: expected an object";
        PerkItem& item = c.itemList[i];
        // Keys are optional and their order does not matter; each one present is sent to the
        // reader for its type, and an unrecognised one is an error, so a typing mistake is
        // reported instead of leaving a default unnoticed.
        for (auto it = v[i].begin(); it != v[i].end(); ++it) {
            std::string err;
            if (it.key() == "button") err = ReadButton(item.button, *it, ctx);
            else if (it.key() == "perkID") err = engine::FieldCodec<int>::Read(*it, item.perkID, ctx);
            else if (it.key() == "linkObj")
                err = engine::FieldCodec<engine::Ref<engine::SceneObject>>::Read(*it, item.linkObj, ctx);
            else err = "unknown key";
            // Builds the path from index and key, counting from zero: an unknown key "perk" in the
            // second item gives "[1].perk: unknown key". Reading stops at the first error, with
            // the list at full length and the items after that point still at their defaults.
            if (!err.empty()) return "[" + std::to_string(i) + "]." + it.key() + ": " + err;
        }
    }
    // Reached for an empty list too, which is valid and leaves no items.
    return "";
}

// The quoted names are what the JSON must match, while the member pointers are checked by the
// compiler. Renaming a C++ member therefore needs only its pointer updated; changing the quoted
// name as well would break the data that uses it.
void RegisterPanels() {
    engine::ComponentRegistry::Register<UIGameOver>("UIGameOver")
        .Field("PanelVictoire", &UIGameOver::PanelVictoire)
        .Field("PanelConclusion", &UIGameOver::PanelConclusion)
        .Field("PanelDefaite", &UIGameOver::PanelDefaite)
        .Field("PanelConclusionDefaite", &UIGameOver::PanelConclusionDefaite)
        .Field("CameraSons", &UIGameOver::CameraSons)
        .Field("MonLevelSuivant", &UIGameOver::MonLevelSuivant)
        .Field("MonLevelSuivantDefaite", &UIGameOver::MonLevelSuivantDefaite)
        .Field("EffetRewind", &UIGameOver::EffetRewind)
        .Field("MonEffetRewind", &UIGameOver::MonEffetRewind)
        .Method("ClickVictoire", &UIGameOver::ClickVictoire)
        .Method("ClickDefaite", &UIGameOver::ClickDefaite);
    engine::ComponentRegistry::Register<UI_ScriptAnimationFinBataille>("UI_ScriptAnimationFinBataille")
        .Field("MonTourText", &UI_ScriptAnimationFinBataille::MonTourText)
        .Field("Foreground", &UI_ScriptAnimationFinBataille::Foreground)
        .Method("StepMonTour", &UI_ScriptAnimationFinBataille::StepMonTour);
    // A separate component from the one above although the two names differ only in the ending;
    // each has its own registered name, fields and method, so data for one does not fit the other.
    engine::ComponentRegistry::Register<UI_ScriptAnimationFinBatailleBack>("UI_ScriptAnimationFinBatailleBack")
        .Field("MonLevelSuivant", &UI_ScriptAnimationFinBatailleBack::MonLevelSuivant)
        .Method("FinAnimation", &UI_ScriptAnimationFinBatailleBack::FinAnimation);
    // Has no fields to fill from JSON, only a method that can be called by name.
    engine::ComponentRegistry::Register<Battle_Recommencer>("Battle_Recommencer")
        .Method("ClickMoi", &Battle_Recommencer::ClickMoi);
    engine::ComponentRegistry::Register<UIUnitDeployment>("UIUnitDeployment")
        .Field("anchor", &UIUnitDeployment::anchor)
        .Custom("unitIconList",
                [](UIUnitDeployment& d, const nlohmann::json& v, LoadContext& ctx) -> std::string {
                    // The check precedes the assignment, so a value of the wrong type leaves the
                    // icon list as it was.
                    if (!v.is_array()) return "expected a list of object paths";
                    // Sizes the list to the JSON array first, so that each path can be read
                    // straight into the button of the same index; an empty array empties the list.
                    d.unitIconList.assign(v.size(), {});
                    // Stops at the first path that fails and adds its index, so a bad third entry
                    // is reported as "[2]: " followed by the codec's message.
                    for (std::size_t i = 0; i < v.size(); ++i)
                        if (std::string err = ReadButton(d.unitIconList[i], v[i], ctx); !err.empty())
                            return "[" + std::to_string(i) + "]: " + err;
                    // The lambda spells out its std::string return type because its returns mix
                    // string literals with a std::string, which return type deduction would not
                    // accept.
                    return "";
                })
        .Custom("buttonAutoDoneObject",
                [](UIUnitDeployment& d, const nlohmann::json& v, LoadContext& ctx) {
                    // A single button needs no index in front of its error, so the result of the
                    // shared reader is returned as it is.
                    return ReadButton(d.buttonAutoDoneObject, v, ctx);
                })
        .Field("lbUndeployedCount", &UIUnitDeployment::lbUndeployedCount)
        .Method("OnNextButton", &UIUnitDeployment::OnNextButton)
        .Method("OnPrevButton", &UIUnitDeployment::OnPrevButton)
        .Method("OnCompleteButton", &UIUnitDeployment::OnCompleteButton);
    // The last two methods are exposed without the leading underscore of their C++ names, so data
    // must ask for "Show" and "Hide", not "_Show" and "_Hide".
    engine::ComponentRegistry::Register<UIPauseMenu>("UIPauseMenu")
        .Field("pauseMenuObj", &UIPauseMenu::pauseMenuObj)
        .Field("optionMenuObj", &UIPauseMenu::optionMenuObj)
        .Field("boiteQuitter", &UIPauseMenu::boiteQuitter)
        .Method("OnPauseButton", &UIPauseMenu::OnPauseButton)
        .Method("OnResumeButton", &UIPauseMenu::OnResumeButton)
        .Method("OnOptionButton", &UIPauseMenu::OnOptionButton)
        .Method("OnMainMenuButton", &UIPauseMenu::OnMainMenuButton)
        .Method("Show", &UIPauseMenu::_Show)
        .Method("Hide", &UIPauseMenu::_Hide);
    using O = UIOptions;
    // Feuilles is the one member here that needs a custom reader, because it is a table of
    // language keys and addresses; the same template serves Localization_help, which has a member
    // of that name.
    engine::ComponentRegistry::Register<O>("UIOptions")
        .Field("sliderMusicVolume", &O::sliderMusicVolume)
        .Field("sliderSonsVolume", &O::sliderSonsVolume)
        .Field("CameraSuivitAI", &O::CameraSuivitAI)
        .Field("ShakeCamera", &O::ShakeCamera)
        .Field("BlurCamera", &O::BlurCamera)
        .Field("MouvementsAI", &O::MouvementsAI)
        .Field("SurbrillanceAI", &O::SurbrillanceAI)
        .Field("Conseiller", &O::Conseiller)
        .Field("LanguageDropdown", &O::LanguageDropdown)
        .Field("QualityDropdown", &O::QualityDropdown)
        .Field("BoutonWantToHelp", &O::BoutonWantToHelp)
        .Field("BlockDeco", &O::BlockDeco)
        .Field("Image_GameService", &O::Image_GameService)
        .Field("Sprite_GooglePlay", &O::Sprite_GooglePlay)
        .Custom("Feuilles", ReadFeuilles<O>)
        .Method("OnMusicVolumeSlider", &O::OnMusicVolumeSlider)
        .Method("OnSonsVolumeSlider", &O::OnSonsVolumeSlider)
        .Method("OnCameraSuivitAI", &O::OnCameraSuivitAI)
        .Method("OnShakeCamera", &O::OnShakeCamera)
        .Method("OnBlurCamera", &O::OnBlurCamera)
        .Method("OnMouvementsAI", &O::OnMouvementsAI)
        .Method("OnSurbrillanceAI", &O::OnSurbrillanceAI)
        .Method("OnConseiller", &O::OnConseiller)
        .Method("FinOptions", &O::FinOptions)
        .Method("OnResetButton", &O::OnResetButton)
        .Method("ResetPrefs", &O::ResetPrefs)
        .Method("ClickLangue", &O::ClickLangue)
        .Method("ClickLangueHelp", &O::ClickLangueHelp);
    // Uses its own instantiation of the address reader, so this component and UIOptions accept the
    // same JSON shape but each fills its own table.
    engine::ComponentRegistry::Register<Localization_help>("Localization_help")
        .Custom("Feuilles", ReadFeuilles<Localization_help>)
        .Field("AdresseContact", &Localization_help::AdresseContact)
        .Method("ChargementGoogleDoc", &Localization_help::ChargementGoogleDoc)
        .Method("LangueSuggess", &Localization_help::LangueSuggess);
    using P = UIPerkMenu;
    // Two members bypass the plain field binding: itemList, whose elements are objects with their
    // own keys, and butPurchase, which is a button given by its root object. The same button form
    // is used inside each list item.
    engine::ComponentRegistry::Register<P>("UIPerkMenu")
        .Field("BoutonBanniereActif", &P::BoutonBanniereActif)
        .Field("perkButtonObj", &P::perkButtonObj)
        .Field("menuObj", &P::menuObj)
        .Field("lbPerkPoint", &P::lbPerkPoint)
        .Field("scrollViewContent", &P::scrollViewContent)
        .Field("assignItemManually", &P::assignItemManually)
        .Custom("itemList", ReadPerkItems)
        .Field("backupItemObj", &P::backupItemObj)
        .Field("selectHighlightT", &P::selectHighlightT)
        .Field("lbName", &P::lbName)
        .Field("lbtype", &P::lbtype)
        .Field("lbDesp", &P::lbDesp)
        .Field("lbReq", &P::lbReq)
        .Field("lbicone", &P::lbicone)
        .Field("lbPurchased", &P::lbPurchased)
        .Custom("butPurchase", [](P& c, const nlohmann::json& v, LoadContext& ctx) {
            // Reads the reference into the button's root object; returning the std::string
            // directly lets the lambda do without a declared return type.
            return ReadButton(c.butPurchase, v, ctx);
        })
        .Field("colorSelected", &P::colorSelected)
        .Field("colorNormal", &P::colorNormal)
        .Field("colorUnavailable", &P::colorUnavailable)
        .Method("OnItemButton", &P::OnItemButton)
        .Method("OnPurchaseButton", &P::OnPurchaseButton)
        .Method("OnPerkButton", &P::OnPerkButton)
        .Method("OnCloseButton", &P::OnCloseButton);
    // The IconTBT bound here is a member of this class. It shares its name with the component type
    // registered next, and the class qualifier is what tells them apart.
    engine::ComponentRegistry::Register<UI_TurnBackTime>("UI_TurnBackTime")
        .Field("ConteneurTBT", &UI_TurnBackTime::ConteneurTBT)
        .Field("IconTBT", &UI_TurnBackTime::IconTBT);
    engine::ComponentRegistry::Register<IconTBT>("IconTBT")
        .Field("IconPV", &IconTBT::IconPV)
        .Field("IconMVT", &IconTBT::IconMVT)
        .Field("IconAtt", &IconTBT::IconAtt)
        .Field("IconSommeil", &IconTBT::IconSommeil)
        .Field("IconMonstre", &IconTBT::IconMonstre)
        .Field("IconSkill", &IconTBT::IconSkill)
        .Field("FlecheHaut", &IconTBT::FlecheHaut)
        .Field("FlecheBas", &IconTBT::FlecheBas)
        .Field("Croix", &IconTBT::Croix)
        .Field("Text_Principal", &IconTBT::Text_Principal)
        .Field("Text_Secondaire", &IconTBT::Text_Secondaire);
}

// Two of the classes registered here are both called UIMainMenu and differ only by namespace, so
// the local aliases and the registered names have to keep them distinct.
void RegisterDemoMenus() {
    using S = UISceneSelect;
    engine::ComponentRegistry::Register<S>("UISceneSelect")
        .Field("campaign", &S::campaign)
        .Field("uiCampaign", &S::uiCampaign)
        .Field("loadStandAloneLevels", &S::loadStandAloneLevels)
        .Field("buttonList", &S::buttonList)
        .Field("lbDesp", &S::lbDesp)
        .Field("colorSelected", &S::colorSelected)
        .Field("colorNormal", &S::colorNormal)
        .Method("OnSceneButton", &S::OnSceneButton)
        .Method("OnPlayButton", &S::OnPlayButton)
        .Method("OnBackButton", &S::OnBackButton);
    using M = ::UIMainMenu;
    // The alias starts with :: so that lookup begins at global scope rather than in the enclosing
    // namespace. This class takes the unqualified registered name.
    engine::ComponentRegistry::Register<M>("UIMainMenu")
        .Field("lbNoteCampaign", &M::lbNoteCampaign)
        .Field("lbNoteSingle", &M::lbNoteSingle)
        .Method("OnCampaignButton", &M::OnCampaignButton)
        .Method("OnStandAlonesButton", &M::OnStandAlonesButton)
        .Method("OnCampaignButtonEnter", &M::OnCampaignButtonEnter)
        .Method("OnCampaignButtonExit", &M::OnCampaignButtonExit)
        .Method("OnStandAlonesButtonEnter", &M::OnStandAlonesButtonEnter)
        .Method("OnStandAlonesButtonExit", &M::OnStandAlonesButtonExit);
    using V = Vyrn::UIMainMenu;
    // The namespace is part of the registered name, written with a dot instead of the C++ ::,
    // which keeps this entry from colliding with the plain "UIMainMenu" above.
    engine::ComponentRegistry::Register<V>("Vyrn.UIMainMenu")
        .Field("MenuDefis", &V::MenuDefis)
        .Field("MenuCampagne1", &V::MenuCampagne1)
        .Method("BoutonDefis", &V::BoutonDefis)
        .Method("BoutonCampagne1", &V::BoutonCampagne1)
        .Method("BoutonDefisRetourMenu", &V::BoutonDefisRetourMenu)
        .Method("BoutonCampagne1RetourMenu", &V::BoutonCampagne1RetourMenu)
        .Method("CacheMainMenu", &V::CacheMainMenu);
    engine::ComponentRegistry::Register<UISingleton>("UISingleton")
        .Method("LoadScene", &UISingleton::LoadScene)
        .Method("QuitGame", &UISingleton::QuitGame)
        .Method("AfficherMenuBanniere", &UISingleton::AfficherMenuBanniere);
    engine::ComponentRegistry::Register<UIBriefingMenu>("UIBriefingMenu")
        .Method("OnBriefingButton", &UIBriefingMenu::OnBriefingButton)
        .Method("OnBriefingBackButton", &UIBriefingMenu::OnBriefingBackButton);
    engine::ComponentRegistry::Register<UICampagne1>("UICampagne1")
        .Field("MainMenu", &UICampagne1::MainMenu)
        .Field("Bataille2", &UICampagne1::Bataille2)
        .Method("CacheCampagne1Menu", &UICampagne1::CacheCampagne1Menu);
    engine::ComponentRegistry::Register<TestModalWindow>("TestModalWindow")
        .Method("TestYNC", &TestModalWindow::TestYNC)
        .Method("TestCancelFunction", &TestModalWindow::TestCancelFunction);
}

// Ends by running the demo menu registrations, so one call from the public function covers both
// groups.
void RegisterMenus() {
    using A = UIfonctionsAnimationEvents;
    // The names ending in Objet are separate methods from the shorter Desactivation and
    // AutoDestruction; data that calls one of them must use the full name.
    engine::ComponentRegistry::Register<A>("UIfonctionsAnimationEvents")
        .Field("MonObjet1", &A::MonObjet1)
        .Field("MonObjet2", &A::MonObjet2)
        .Field("MonObjet3", &A::MonObjet3)
        .Field("MonObjet4", &A::MonObjet4)
        .Method("DemandeSonInterface", &A::DemandeSonInterface)
        .Method("Desactivation", &A::Desactivation)
        .Method("AutoDestruction", &A::AutoDestruction)
        .Method("DesactivationObjet", &A::DesactivationObjet)
        .Method("DestructionObjet", &A::DestructionObjet)
        .Method("ActivationObjet", &A::ActivationObjet)
        .Method("SpawnEffect", &A::SpawnEffect);
    engine::ComponentRegistry::Register<UIApparenceMainMenu>("UIApparenceMainMenu")
        .Field("Ciel", &UIApparenceMainMenu::Ciel)
        .Field("Apparence_Defaut", &UIApparenceMainMenu::Apparence_Defaut)
        .Field("Apparence_Campagne", &UIApparenceMainMenu::Apparence_Campagne)
        .Field("Apparence_Tout", &UIApparenceMainMenu::Apparence_Tout);
    engine::ComponentRegistry::Register<DragUI>("DragUI")
        .Field("VitesseMax", &DragUI::VitesseMax)
        .Field("Ralentissement", &DragUI::Ralentissement)
        .Field("ParentRT", &DragUI::ParentRT)
        .Field("MyRect", &DragUI::MyRect);
    engine::ComponentRegistry::Register<CanvasScalerAdjust>("CanvasScalerAdjust")
        .Field("inGameScene", &CanvasScalerAdjust::inGameScene)
        .Field("PcForce1280", &CanvasScalerAdjust::PcForce1280);
    engine::ComponentRegistry::Register<BoutonZoomMobile>("BoutonZoomMobile")
        .Field("ImageZoomPlus", &BoutonZoomMobile::ImageZoomPlus)
        .Field("ImageZoomMoins", &BoutonZoomMobile::ImageZoomMoins)
        .Field("SwitchZoom", &BoutonZoomMobile::SwitchZoom)
        .Field("ZoomFalse", &BoutonZoomMobile::ZoomFalse)
        .Field("ZoomTrue", &BoutonZoomMobile::ZoomTrue)
        .Method("ClickMe", &BoutonZoomMobile::ClickMe);
    // ClickMoi is also the method name of Battle_Recommencer and BoutonUniteDispo. Each is bound
    // to its own class in its own chain, so a call needs the right component as well as the name.
    engine::ComponentRegistry::Register<BoutonsVitesseAI>("BoutonsVitesseAI")
        .Field("BoutonVN", &BoutonsVitesseAI::BoutonVN)
        .Field("BoutonVA", &BoutonsVitesseAI::BoutonVA)
        .Field("Selectron", &BoutonsVitesseAI::Selectron)
        .Method("ClickMoi", &BoutonsVitesseAI::ClickMoi);
    engine::ComponentRegistry::Register<BoutonUniteDispo>("BoutonUniteDispo")
        .Method("ClickMoi", &BoutonUniteDispo::ClickMoi);
    // Here the leading underscores are kept in the registered method names, unlike those of
    // UIPauseMenu, so data must include them.
    engine::ComponentRegistry::Register<AnimationMainMenu>("AnimationMainMenu")
        .Field("SonSort", &AnimationMainMenu::SonSort)
        .Field("SonRewind", &AnimationMainMenu::SonRewind)
        .Method("_MainMenu_Sort", &AnimationMainMenu::_MainMenu_Sort)
        .Method("_MainMenu_Rewind", &AnimationMainMenu::_MainMenu_Rewind);
    // Exposes four panels and no method, so nothing on this component can be called by name
    // through this registration.
    engine::ComponentRegistry::Register<UINbrTuesImmediat>("UINbrTuesImmediat")
        .Field("PanelTues", &UINbrTuesImmediat::PanelTues)
        .Field("PanelRecordTues", &UINbrTuesImmediat::PanelRecordTues)
        .Field("PanelPerdus", &UINbrTuesImmediat::PanelPerdus)
        .Field("PanelRecordPerdus", &UINbrTuesImmediat::PanelRecordPerdus);
    // The demo menus are reached only through this call; removing it would drop their
    // registrations without any compile error beyond a possible unused-function warning.
    RegisterDemoMenus();
}

}  // namespace

// The only function here visible outside the file, since the readers and helpers sit in an unnamed
// namespace. A new component must be added to this function or to a helper it reaches, otherwise
// its name is not registered from here.
void RegisterBattleHudComponents() {
    engine::ComponentRegistry::Register<UIboutonFinTour>("UIboutonFinTour")
        .Field("MonBoutonFinTour", &UIboutonFinTour::MonBoutonFinTour);
    engine::ComponentRegistry::Register<UICurseurs>("UICurseurs")
        .Field("curseurMVT", &UICurseurs::curseurMVT)
        .Field("curseurCBT", &UICurseurs::curseurCBT)
        .Field("curseurCOMP", &UICurseurs::curseurCOMP)
        .Field("curseurDEFAUT", &UICurseurs::curseurDEFAUT)
        .Field("cursorMode", &UICurseurs::cursorMode)
        .Field("hotSpot", &UICurseurs::hotSpot);
    // The helpers take no arguments and pass nothing to each other, so a component can be moved
    // between them without changing its registered name or bindings.
    RegisterPanels();
    RegisterMenus();
}

}  // namespace norvane
