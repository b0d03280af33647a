/*
 * Ties text names to component classes and, through pointers to members, to the fields and methods
 * each class exposes. The strings are the contract with the scene files, so renaming a C++ member
 * is harmless while its string stays, but changing a string breaks the scenes that use it.
 */
#include "foundation/FoundationComponents.h"

#include "foundation/Initialisation.h"
#include "foundation/InitialisationMainMenu.h"
#include "foundation/MainMenu_LiensExternes.h"
#include "foundation/MainMenu_Quitter.h"
#include "foundation/VersionTravail.h"
#include "platform/ComponentRegistry.h"

namespace norvane {

// Has to run before a scene naming one of these components is loaded.
void RegisterFoundationComponents() {
    using engine::ComponentRegistry;
    // No field or method is exposed here; the component's work starts from its own Awake.
    ComponentRegistry::Register<Initialisation>("Initialisation");
    ComponentRegistry::Register<VersionTravail>("VersionTravail");
    // Fields only: these are the members a scene can fill in by name, and no method is offered to
    // its buttons.
    ComponentRegistry::Register<InitialisationMainMenu>("InitialisationMainMenu")
        .Field("Text_Version", &InitialisationMainMenu::Text_Version)
        .Field("Button_Dailyrun", &InitialisationMainMenu::Button_Dailyrun)
        .Field("Text_Button_Dailyrun", &InitialisationMainMenu::Text_Button_Dailyrun)
        .Field("Text_AnnonceSpeciale", &InitialisationMainMenu::Text_AnnonceSpeciale)
        .Field("Text_ScoreDefi", &InitialisationMainMenu::Text_ScoreDefi)
        .Field("Soleil_Dailyrun", &InitialisationMainMenu::Soleil_Dailyrun)
        .Field("Animator_Dailyrun", &InitialisationMainMenu::Animator_Dailyrun)
        .Field("Panel_multiplicateur_Couronnes", &InitialisationMainMenu::Panel_multiplicateur_Couronnes)
        .Field("Panel_multiplicateur_Prestige", &InitialisationMainMenu::Panel_multiplicateur_Prestige)
        .Field("Text_multiplicateur", &InitialisationMainMenu::Text_multiplicateur);
    // A method entry lets a scene refer to the handler by name.
    ComponentRegistry::Register<MainMenu_Quitter>("MainMenu_Quitter")
        .Method("BoutonQuitter", &MainMenu_Quitter::BoutonQuitter);
    // Exposes both kinds: the two link fields are data that a scene can set, and the two click
    // handlers are actions it can call.
    ComponentRegistry::Register<MainMenu_LiensExternes>("MainMenu_LiensExternes")
        .Field("LienDiscord", &MainMenu_LiensExternes::LienDiscord)
        .Field("LienTouchArcade", &MainMenu_LiensExternes::LienTouchArcade)
        .Method("Click_Bouton_Discord", &MainMenu_LiensExternes::Click_Bouton_Discord)
        .Method("Click_Bouton_TouchArcade", &MainMenu_LiensExternes::Click_Bouton_TouchArcade);
}

}  // namespace norvane
