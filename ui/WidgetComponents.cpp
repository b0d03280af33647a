/*
 * Publishes the interface widgets to the component registry under string names, together with the
 * fields and methods that can be reached by name. Each chain ties a string to a member pointer, so
 * the string is the outside contract and the C++ member can be renamed freely behind it. A second
 * pass gives three of the widgets a copier, which object cloning needs in order to carry their
 * settings over. Registration and copying are separate lists: a field added to one is not picked
 * up by the other.
 */
#include "ui/WidgetComponents.h"

#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"
#include "ui/widgets/AudioClipImmediat.h"
#include "ui/widgets/BoutonStandard.h"
#include "ui/widgets/BoutonToolTip.h"
#include "ui/widgets/Hover.h"
#include "ui/widgets/TooltipObject.h"
#include "ui/widgets/UIDestroyMe.h"
#include "ui/widgets/UIscale.h"
#include "ui/widgets/UIsonImmediat.h"
#include "ui/widgets/UIsons.h"
#include "ui/widgets/BoutonSceneAttendue.h"
#include "ui/widgets/UItexteImmediat.h"
#include "ui/widgets/UItexteSurvol.h"
#include "ui/widgets/UItoggleImmediat.h"
#include "ui/widgets/UItooltipsGeneral.h"

namespace norvane {

void RegisterWidgetComponents() {
    using engine::ComponentRegistry;
    // The references to the title, the text and the top canvas are filled by name, and
    // FermerToolTip becomes callable by name.
    ComponentRegistry::Register<TooltipObject>("TooltipObject")
        .Field("MonChampTitre", &TooltipObject::MonChampTitre)
        .Field("MonChampText", &TooltipObject::MonChampText)
        .Field("MonTopCanvas", &TooltipObject::MonTopCanvas)
        .Method("FermerToolTip", &TooltipObject::FermerToolTip);
    ComponentRegistry::Register<UItooltipsGeneral>("UItooltipsGeneral")
        .Field("ToolTipObject", &UItooltipsGeneral::ToolTipObject)
        .Field("ToolTipText", &UItooltipsGeneral::ToolTipText)
        .Method("Cache", &UItooltipsGeneral::Cache);
    ComponentRegistry::Register<UItexteImmediat>("UItexteImmediat").Field("RefTexte", &UItexteImmediat::RefTexte);
    ComponentRegistry::Register<UItexteSurvol>("UItexteSurvol")
        .Field("MonChampsTexte", &UItexteSurvol::MonChampsTexte)
        .Method("AfficheTexte", &UItexteSurvol::AfficheTexte);
    // Son appears twice in this function, here for loading by name and again in the copier below.
    // A new field that cloned buttons must keep needs both entries.
    ComponentRegistry::Register<BoutonStandard>("BoutonStandard")
        .Field("Son", &BoutonStandard::Son)
        .Method("OnSurvolBouton", &BoutonStandard::OnSurvolBouton)
        .Method("OnClickBouton", &BoutonStandard::OnClickBouton);
    ComponentRegistry::Register<BoutonToolTip>("BoutonToolTip")
        .Field("RefTexte", &BoutonToolTip::RefTexte)
        .Field("MonTooltipObject", &BoutonToolTip::MonTooltipObject)
        .Method("SurvolMoi", &BoutonToolTip::SurvolMoi)
        .Method("QuitteMoi", &BoutonToolTip::QuitteMoi);
    ComponentRegistry::Register<UItoggleImmediat>("UItoggleImmediat").Field("MaPref", &UItoggleImmediat::MaPref);
    ComponentRegistry::Register<UIscale>("UIscale").Field("GainMobile", &UIscale::GainMobile);
    ComponentRegistry::Register<Hover>("Hover")
        .Field("magnitude", &Hover::magnitude)
        .Field("frequency", &Hover::frequency)
        .Field("offset", &Hover::offset)
        .Field("anchor", &Hover::anchor);
    // The published name PlayMySound differs from the member it calls, PlayMySoundPath. Keep the
    // string as it is when touching the member, since callers look up the string.
    ComponentRegistry::Register<UIDestroyMe>("UIDestroyMe")
        .Method("PlayMySound", &UIDestroyMe::PlayMySoundPath)
        .Method("HeuredeMourir", &UIDestroyMe::HeuredeMourir);
    ComponentRegistry::Register<AudioClipImmediat>("AudioClipImmediat")
        .Field("Son", &AudioClipImmediat::Son)
        .Field("Delai", &AudioClipImmediat::Delai);
    ComponentRegistry::Register<BoutonSceneAttendue>("BoutonSceneAttendue")
        .Field("Scenes", &BoutonSceneAttendue::Scenes)
        .Field("Badge", &BoutonSceneAttendue::Badge);
    ComponentRegistry::Register<UIsons>("UIsons").Field("Son", &UIsons::Son).Method("SonInterface",
                                                                                    &UIsons::SonInterface);
    ComponentRegistry::Register<UIsonImmediat>("UIsonImmediat").Field("RefSon", &UIsonImmediat::RefSon);

    // What a button template may carry, so that cloned buttons keep their sounds, tooltips and labels.
    engine::ObjectCopy::Register<BoutonStandard>([](const BoutonStandard& s, BoutonStandard& d) { d.Son = s.Son; });
    // Two steps: the first callback copies the plain text reference, the second runs with the copy
    // map for the link to another object.
    engine::ObjectCopy::Register<BoutonToolTip>(
        [](const BoutonToolTip& s, BoutonToolTip& d) { d.RefTexte = s.RefTexte; },
        [](const BoutonToolTip& s, BoutonToolTip& d, const engine::CopyMap& map) {
            // The tooltip link goes through the map instead of being assigned directly, because a
            // plain assignment would leave the cloned button pointing at the template's own
            // tooltip object.
            d.MonTooltipObject = map.Remap(s.MonTooltipObject);
        });
    engine::ObjectCopy::Register<UItexteImmediat>(
        [](const UItexteImmediat& s, UItexteImmediat& d) { d.RefTexte = s.RefTexte; });
}

}  // namespace norvane
