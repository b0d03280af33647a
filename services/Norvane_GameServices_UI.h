// The main menu's connection block: whether the player is signed in to the game services, with the connect
// and disconnect buttons, the badge, and the leaderboard and daily-challenge buttons that depend on it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Norvane_GameServices_UI : public engine::Component {
  public:
    using OnPlayerConnectedHandler = engine::Event<>::Function;
    // Raised at every signed-in look.
    static inline engine::Event<> OnPlayerConnectedE;

    engine::Ref<engine::SceneObject> Block_GameServices;
    engine::Ref<engine::Text> Text_GameService;
    engine::Ref<engine::SceneObject> Button_GameServiceConnexion;
    engine::Ref<engine::SceneObject> Button_GameServices_Deconnexion;
    engine::Ref<engine::Button> Bouton_Leaderboard;
    // Diagnostic lines, newest first; hidden, as it shows the player's description.
    engine::Ref<engine::Text> Text_Consol;
    bool try_to_connect = true;
    engine::Ref<engine::Button> Button_Dailyrun;
    engine::Ref<engine::Image> Image_GameService;
    std::string Sprite_GameCenter;
    std::string Sprite_GooglePlay;

    static constexpr std::size_t kConsolKept = 4000;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Check_GameServices_Update(std::string message);
    void _Check_GameServices_Update(const std::string& message);
    void Tentative_Reco();
    void Click_Button_GameServiceConnexion();
    void Click_Button_GameServiceDeconnexion();
    void Click_Button_GameServiceAchievements();
    void Click_Button_Achievements();
    void Click_Button_Name();
    void Click_Button_Leaderboards(std::string GlobalID);

    bool isAuthenticated() const { return _isAuthenticated; }
    float NextTime() const { return nexttime; }

  private:
    void Prepend(const std::string& text);
    void SignedIn();
    void SignedOut();

    bool _isAuthenticated = false;
    float interval = 5.0f;
    float nexttime = 0.0f;
};

}  // namespace norvane
