/*
 * Makes the online-service components known to the engine's registry under the names that scene
 * files use. Some are registered here directly, with or without a list of fields and methods;
 * others bring their own registration function, which is called from here. The name strings are
 * the link to the scenes, so they have to stay the same even when a class is renamed.
 */
#include "services/ServicesComponents.h"

#include "platform/ComponentRegistry.h"
#include "services/Analytics_Norvane.h"
#include "services/Announcement.h"
#include "services/FenetreReviewSteam.h"
#include "services/Norvane_DRM_Free.h"
#include "services/MyGameServicesSingleton.h"
#include "services/Norvane_GameServices.h"
#include "services/Norvane_GameServices_UI.h"
#include "services/MossvikNewsWindow.h"
#include "services/Norvane_SaisonLeaderboard.h"
#include "services/ShareButtons.h"
#include "services/Steam_NORVANE_Leaderboards.h"
#include "services/Steam_NORVANE_StatsAndAchievements.h"

namespace norvane {

// A scene can only use components that are already registered, so this has to run before such a
// scene is loaded.
void RegisterServicesComponents() {
    // These four are registered by name alone, so the registration exposes no field or method of
    // theirs.
    engine::ComponentRegistry::Register<Norvane_DRM_Free>("Norvane_DRM_Free");
    engine::ComponentRegistry::Register<Norvane_GameServices>("Norvane_GameServices");
    engine::ComponentRegistry::Register<Analytics_Norvane>("Analytics_Norvane");
    engine::ComponentRegistry::Register<MyGameServicesSingleton>("MyGameServicesSingleton");
    using UI = Norvane_GameServices_UI;
    // Each row pairs a text name with a member pointer. The compiler checks the pointer but not
    // the text, so a mistyped name still builds.
    engine::ComponentRegistry::Register<UI>("Norvane_GameServices_UI")
        .Field("Block_GameServices", &UI::Block_GameServices)
        .Field("Text_GameService", &UI::Text_GameService)
        .Field("Button_GameServiceConnexion", &UI::Button_GameServiceConnexion)
        .Field("Button_GameServices_Deconnexion", &UI::Button_GameServices_Deconnexion)
        .Field("Bouton_Leaderboard", &UI::Bouton_Leaderboard)
        .Field("Text_Consol", &UI::Text_Consol)
        .Field("try_to_connect", &UI::try_to_connect)
        .Field("Button_Dailyrun", &UI::Button_Dailyrun)
        .Field("Image_GameService", &UI::Image_GameService)
        .Field("Sprite_GameCenter", &UI::Sprite_GameCenter)
        .Field("Sprite_GooglePlay", &UI::Sprite_GooglePlay)
        .Method("Click_Button_GameServiceConnexion", &UI::Click_Button_GameServiceConnexion)
        .Method("Click_Button_GameServiceDeconnexion", &UI::Click_Button_GameServiceDeconnexion)
        .Method("Click_Button_GameServiceAchievements", &UI::Click_Button_GameServiceAchievements)
        .Method("Click_Button_Achievements", &UI::Click_Button_Achievements)
        .Method("Click_Button_Name", &UI::Click_Button_Name)
        .Method("Click_Button_Leaderboards", &UI::Click_Button_Leaderboards);
    // The bindings of this class are listed in its own Register function, so a new field or button
    // handler is added there.
    Norvane_SaisonLeaderboard::Register();
    Announcement::Register();
    engine::ComponentRegistry::Register<Steam_NORVANE_StatsAndAchievements>("Steam_NORVANE_StatsAndAchievements");
    engine::ComponentRegistry::Register<Steam_NORVANE_Leaderboards>("Steam_NORVANE_Leaderboards");
    engine::ComponentRegistry::Register<FenetreReviewSteam>("FenetreReviewSteam");
    // Adds TwitterButton, FacebookButton, BoutonFacebook and BoutonTwitter, whose handlers are
    // bound in ShareButtons.cpp.
    RegisterShareButtons();
    MossvikNewsWindow::Register();
}

}  // namespace norvane
