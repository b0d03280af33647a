// The main menu's shell: the version label, the leftover skirmish settings, and the daily-challenge button
// and banner kept in step with the day's record, the sign-in and the language.
#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "text/TextSlots.h"

namespace norvane {

class InitialisationMainMenu : public engine::Component {
  public:
    static constexpr const char* kSceneDailyrun = "Dailyrun_Parametres";
    // Any of these may be missing from the scene.
    engine::Ref<engine::Text> Text_Version;
    engine::Ref<engine::Button> Button_Dailyrun;
    engine::Ref<engine::Text> Text_Button_Dailyrun;
    engine::Ref<engine::Text> Text_AnnonceSpeciale;
    engine::Ref<engine::Text> Text_ScoreDefi;
    engine::Ref<engine::SceneObject> Soleil_Dailyrun;
    engine::Ref<engine::Animator> Animator_Dailyrun;
    engine::Ref<engine::SceneObject> Panel_multiplicateur_Couronnes;
    engine::Ref<engine::SceneObject> Panel_multiplicateur_Prestige;
    engine::Ref<engine::Text> Text_multiplicateur;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // Usable unless a platform sign-in is expected and has not happened yet.
    void Button_Dailyrun_State();
    void OnConnexionImpossible();
    void OnDefiLoaded();
    void OnPlayerConnected();
    // Rebuilds the button, score, banner, highlight and badges from the stored record.
    void SetUpDailyRunBlock();

    // "saison_date" as the language shows it: day and month swapped outside English and Chinese.
    static std::string DateSaison(const std::string& date, const std::string& langue);

  private:
    void Banniere(std::string text);

    // The slot of the connection text that Start or OnConnexionImpossible put in the banner: the season line
    // is appended to it, so rebuilding never stacks lines and a failed connection's text stays.
    int texteConnexion_ = TextSlots::kConnectingToServers;
};

}  // namespace norvane
