/*
 * Ties the HUD's component types to the text names by which scene data sets their fields and calls
 * their methods. RegisterHudServices does this in one pass: plain members go through Field, and
 * lists of records go through Custom readers. ReadPassiveList is the reader for passive records,
 * shared by two types through ReadPassives, and reports failure as text. Two types also register
 * copy rules, so that a duplicated object gets its references through the copy map.
 */
#include "ui/HudComponents.h"

#include "platform/ComponentRegistry.h"
#include "ui/ModalPanel.h"
#include "ui/UI.h"
#include "ui/UnitOverlay.h"
#include "platform/ObjectCopy.h"
#include "ui/hud/UIGameMessage.h"
#include "ui/hud/UIInteractionTooltip.h"
#include "ui/hud/UIOverlay.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/hud/UnitEffectIcon.h"
#include "ui/hud/UIAbilityButtonFaction.h"
#include "ui/hud/UIAbilityButtonUnit.h"
#include "platform/Assets.h"

namespace norvane {

namespace {

// [{"ID", "Icone", "RefTexteNom", "RefTexteDescription", "RefTexteDescriptionEffet"}, ...], or the resource
// path of such a list, so that the unit card and the ability bar share one set of records.
std::string ReadPassiveList(std::vector<Competences_Passives>& out, const nlohmann::json& value,
                            engine::LoadContext& ctx) {
    // A pointer, so that it can move from the value itself to a loaded document without copying
    // either list.
    const nlohmann::json* list = &value;
    if (value.is_string()) {
        list = engine::Assets::Json(value.get<std::string>());
        // From here on list is not null, which the dereference below relies on. A loaded document
        // that is itself a string is not followed further; it fails the array test.
        if (!list) return "no passive list '" + value.get<std::string>() + "'";
    }
    const nlohmann::json& v = *list;
    if (!v.is_array()) return "expected a list";
    // Drops whatever out held and sizes it once, so the reference p stays valid through the loop.
    // An empty list succeeds with an empty vector. An error later leaves out partly filled: if the
    // second of three records fails, the first is read and the third still has its defaults.
    out.assign(v.size(), {});
    for (std::size_t i = 0; i < v.size(); ++i) {
        const nlohmann::json& e = v[i];
        Competences_Passives& p = out[i];
        if (!e.is_object()) return "[" + std::to_string(i) + "]: expected an object";
        // Walks the keys that are present instead of asking for the expected ones, so a misspelled
        // key is an error, while a key left out keeps its default.
        for (auto it = e.begin(); it != e.end(); ++it) {
            std::string err;
            if (it.key() == "ID") err = engine::FieldCodec<int>::Read(*it, p.ID, ctx);
            else if (it.key() == "Icone") err = engine::FieldCodec<std::string>::Read(*it, p.Icone, ctx);
            else if (it.key() == "RefTexteNom") err = engine::FieldCodec<int>::Read(*it, p.RefTexteNom, ctx);
            else if (it.key() == "RefTexteDescription")
                err = engine::FieldCodec<int>::Read(*it, p.RefTexteDescription, ctx);
            else if (it.key() == "RefTexteDescriptionEffet")
                err = engine::FieldCodec<int>::Read(*it, p.RefTexteDescriptionEffet, ctx);
            else err = "unknown key";
            // The first problem ends the read, prefixed with the zero-based index and the key: an
            // unknown key "Nom" in the second record gives "[1].Nom: unknown key".
            if (!err.empty()) return "[" + std::to_string(i) + "]." + it.key() + ": " + err;
        }
    }
    return "";
}

// Gives the shared reader the form that a Custom entry takes. It fits a class whose record vector
// is called Mes_Competences_Passives.
template <class C>
std::string ReadPassives(C& c, const nlohmann::json& v, engine::LoadContext& ctx) {
    return ReadPassiveList(c.Mes_Competences_Passives, v, ctx);
}

}  // namespace

// The strings are what data refers to: a C++ member can be renamed if its string stays, but
// changing a string cuts off the data that uses it.
void RegisterHudServices() {
    engine::ComponentRegistry::Register<ModalPanel>("ModalPanel")
        .Field("question", &ModalPanel::question)
        .Field("yesButton", &ModalPanel::yesButton)
        .Field("noButton", &ModalPanel::noButton)
        .Field("modalPanelObject", &ModalPanel::modalPanelObject)
        .Method("ClosePanel", &ModalPanel::ClosePanel);
    // BarreCompetences, TooltipCompetence, MonUIPauseMenu and MonCameraControl are left out
    // because UI::Awake looks them up, and Locbanniere because UI::Start records it.
    engine::ComponentRegistry::Register<UI>("UI")
        .Field("HUDbuttons", &UI::HUDbuttons)
        .Field("banniere", &UI::banniere)
        .Field("compteurTour", &UI::compteurTour)
        .Field("LoccompteurTour", &UI::LoccompteurTour)
        .Field("disablePerkMenu", &UI::disablePerkMenu)
        .Field("MaBarreAction", &UI::MaBarreAction)
        .Field("TooltipEffect", &UI::TooltipEffect)
        .Method("OnEndTurnButton", &UI::OnEndTurnButton)
        .Method("MaNextUnit", &UI::MaNextUnit)
        .Method("SurvolPourBarreAction", &UI::SurvolPourBarreAction);
    // The overlay's parts are bound from its named children; only the optional extras come from data.
    engine::ComponentRegistry::Register<UnitOverlay>("UnitOverlay")
        .Field("lbText", &UnitOverlay::lbText)
        .Field("lbTextShadow", &UnitOverlay::lbTextShadow)
        .Field("barHP", &UnitOverlay::barHP)
        .Method("EffacageDegats", &UnitOverlay::EffacageDegats);
    // Parts found by child name need no rule, since UnitOverlay::Clone runs Init on the copy and
    // finds them under the copy's own root. The unit is not carried over here either. The first
    // argument is empty because there is no plain value to copy.
    engine::ObjectCopy::Register<UnitOverlay>(
        {}, [](const UnitOverlay& s, UnitOverlay& d, const engine::CopyMap& map) {
            // Plain assignment would leave the copy pointing at the source's label, and both
            // overlays would then write to the same text.
            d.lbText = map.Remap(s.lbText);
            d.lbTextShadow = map.Remap(s.lbTextShadow);
            d.barHP = map.Remap(s.barHP);
        });
    engine::ComponentRegistry::Register<UnitEffectIcon>("UnitEffectIcon")
        .Field("TT", &UnitEffectIcon::TT)
        .Field("TTtitre", &UnitEffectIcon::TTtitre)
        .Field("TTdesc", &UnitEffectIcon::TTdesc)
        .Field("TTicone", &UnitEffectIcon::TTicone)
        .Method("AfficheToolTipEffect", &UnitEffectIcon::AfficheToolTipEffect)
        .Method("CacheToolTipEffect", &UnitEffectIcon::CacheToolTipEffect);
    // The first function carries MonEffet over unchanged; the second handles the references, which
    // need the copy map. MonEffet is not a registered field, so this rule is where a copy gets it.
    engine::ObjectCopy::Register<UnitEffectIcon>(
        [](const UnitEffectIcon& s, UnitEffectIcon& d) { d.MonEffet = s.MonEffet; },
        [](const UnitEffectIcon& s, UnitEffectIcon& d, const engine::CopyMap& map) {
            d.TT = map.Remap(s.TT);
            d.TTtitre = map.Remap(s.TTtitre);
            d.TTdesc = map.Remap(s.TTdesc);
            d.TTicone = map.Remap(s.TTicone);
        });
    engine::ComponentRegistry::Register<UIOverlay>("UIOverlay")
        .Field("unitOverlayList", &UIOverlay::unitOverlayList)
        .Field("textOverlayList", &UIOverlay::textOverlayList)
        .Field("ImageFondJoueurHumain", &UIOverlay::ImageFondJoueurHumain)
        .Field("ImageFondJoueurAI", &UIOverlay::ImageFondJoueurAI)
        .Field("ImageFondJoueurAIPuissant", &UIOverlay::ImageFondJoueurAIPuissant)
        .Field("ImageFondJoueurAIBoss", &UIOverlay::ImageFondJoueurAIBoss)
        .Method("OnRefreshMainCamera", &UIOverlay::OnRefreshMainCamera);
    engine::ComponentRegistry::Register<UIGameMessage>("UIGameMessage")
        .Field("txtGameMessage", &UIGameMessage::txtGameMessage);
    engine::ComponentRegistry::Register<UIInteractionTooltip>("UIInteractionTooltip")
        .Field("MaBarreAction", &UIInteractionTooltip::MaBarreAction);
    using T = UIUnitInfoTooltip;
    // ReadButtons takes the member pointer as a template argument, so one reader serves lists with
    // different names: abilityButtonList here and buttonList in UIAbilityButtonUnit. ReadPassives
    // needs no such argument because both types use the same member name.
    engine::ComponentRegistry::Register<T>("UIUnitInfoTooltip")
        .Custom("Mes_Competences_Passives", ReadPassives<T>)
        .Custom("abilityButtonList", ReadButtons<T, &T::abilityButtonList>)
        .Field("TTvignette", &T::TTvignette)
        .Field("TTnom", &T::TTnom)
        .Field("TTpv", &T::TTpv)
        .Field("TTpvmax", &T::TTpvmax)
        .Field("TTarmure", &T::TTarmure)
        .Field("TTarmureMagique", &T::TTarmureMagique)
        .Field("TTmvt", &T::TTmvt)
        .Field("TTforceCC", &T::TTforceCC)
        .Field("TTarmeMagique", &T::TTarmeMagique)
        .Field("Fondportee", &T::Fondportee)
        .Field("TTportee", &T::TTportee)
        .Field("Fondatt", &T::Fondatt)
        .Field("TTatt", &T::TTatt)
        .Field("FondcontreAtt", &T::FondcontreAtt)
        .Field("TTcontreAtt", &T::TTcontreAtt)
        .Field("Fondregeneration", &T::Fondregeneration)
        .Field("TTregeneration", &T::TTregeneration)
        .Field("FondArmeMagique", &T::FondArmeMagique)
        .Field("FondArmureMagique", &T::FondArmureMagique)
        .Field("TTdescription", &T::TTdescription)
        .Field("lbName", &T::lbName)
        .Field("lbLevel", &T::lbLevel)
        .Field("lbBasic", &T::lbBasic)
        .Field("lbBasicAlt", &T::lbBasicAlt)
        .Field("lbOffense", &T::lbOffense)
        .Field("lbOffenseAlt", &T::lbOffenseAlt)
        .Field("lbDesp", &T::lbDesp);
    using B = UIAbilityButtonUnit;
    // Uses the same passive reader as the tooltip, so both entries can name one resource path and
    // follow the same edits.
    engine::ComponentRegistry::Register<B>("UIAbilityButtonUnit")
        .Custom("Mes_Competences_Passives", ReadPassives<B>)
        .Field("anchor", &B::anchor)
        .Custom("buttonList", ReadButtons<B, &B::buttonList>)
        .Field("tooltipObj", &B::tooltipObj)
        .Field("lbTooltipName", &B::lbTooltipName)
        .Field("lbTooltipDesp", &B::lbTooltipDesp)
        .Field("TTabilityPortee", &B::TTabilityPortee)
        .Field("TTabilityDuree", &B::TTabilityDuree)
        .Field("TTabilityCooldown", &B::TTabilityCooldown)
        .Field("TTabilityvignette", &B::TTabilityvignette)
        .Field("colorNormal", &B::colorNormal)
        .Field("colorSelected", &B::colorSelected)
        .Method("OnHoverAbilityButton", &B::OnHoverAbilityButton)
        .Method("OnExitHoverAbilityButton", &B::OnExitHoverAbilityButton)
        .Method("OnAbilityButton", &B::OnAbilityButton);
    using F = UIAbilityButtonFaction;
    // The cast on OnRefreshButtons spells out the signature, so the form without parameters is the
    // one bound even when the name is overloaded.
    engine::ComponentRegistry::Register<F>("UIAbilityButtonFaction")
        .Field("anchor", &F::anchor)
        .Field("ImageBanniere", &F::ImageBanniere)
        .Field("tooltipObj", &F::tooltipObj)
        .Field("lbTooltipName", &F::lbTooltipName)
        .Field("lbTooltipDesp", &F::lbTooltipDesp)
        .Field("lbTooltipType", &F::lbTooltipType)
        .Field("lbTooltipDuree", &F::lbTooltipDuree)
        .Field("lbTooltipCooldown", &F::lbTooltipCooldown)
        .Field("lbTooltipvignette", &F::lbTooltipvignette)
        .Field("colorNormal", &F::colorNormal)
        .Field("colorSelected", &F::colorSelected)
        .Field("MonBouton", &F::MonBouton)
        .Field("imageIcon", &F::imageIcon)
        .Field("coolDown", &F::coolDown)
        .Field("label", &F::label)
        .Field("Catapulte", &F::Catapulte)
        .Field("Baliste", &F::Baliste)
        .Field("Ref", &F::Ref)
        .Method("OnAbilityButton", &F::OnAbilityButton)
        .Method("OnHoverAbilityButton", &F::OnHoverAbilityButton)
        .Method("OnExitHoverAbilityButton", &F::OnExitHoverAbilityButton)
        .Method("OnRefreshButtons", static_cast<void (F::*)()>(&F::OnRefreshButtons));
}

}  // namespace norvane
