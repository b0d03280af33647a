// The options screen of the main menu and of battles: every control writes its setting at once; it also
// switches language and graphics quality, links to the translation help and erases the settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/panels/Localization_help.h"

namespace norvane {

class CameraControl;

class UIOptions : public engine::Component {
  public:
    engine::Ref<engine::Slider> sliderMusicVolume;
    engine::Ref<engine::Slider> sliderSonsVolume;
    engine::Ref<engine::Toggle> CameraSuivitAI;
    engine::Ref<engine::Toggle> ShakeCamera;
    engine::Ref<engine::Toggle> BlurCamera;
    engine::Ref<engine::Toggle> MouvementsAI;
    engine::Ref<engine::Toggle> SurbrillanceAI;
    engine::Ref<engine::Toggle> Conseiller;
    engine::Ref<engine::Dropdown> LanguageDropdown;
    engine::Ref<engine::Dropdown> QualityDropdown;
    engine::Ref<engine::SceneObject> BoutonWantToHelp;
    engine::Ref<engine::AudioSource> MonAudioSource;
    engine::Ref<CameraControl> MonCameraControl;
    engine::Ref<engine::SceneObject> BlockDeco;
    engine::Ref<engine::Image> Image_GameService;
    std::string Sprite_GooglePlay;
    FeuillesTraduction Feuilles;

    // Dropdown order of the languages, and how each names itself in the list.
    static constexpr std::array<std::string_view, 11> kLangues = {
        "english", "German", "francais", "Espanol", "Chinois", "Russe",
        "Turque",  "Italien", "Dutch",   "Portugais", "Danois"};
    static constexpr std::array<std::string_view, 11> kNomsLangues = {
        "English", "Deutsch", "Français", "Español", "中文", "Русский",
        "Türkçe",  "Italiano", "Nederlands", "Português", "Dansk"};
    // Values set while the screen is created are not written back by the controls' own events.
    static constexpr float kGardeChargement = 0.5f;

    void OnMusicVolumeSlider();
    void OnSonsVolumeSlider();
    void OnCameraSuivitAI();
    void OnShakeCamera();
    void OnBlurCamera();
    void OnMouvementsAI();
    void OnSurbrillanceAI();
    void OnConseiller();
    void FinOptions();
    // Asks in the yes/no panel first: a single click never erases the progress.
    void OnResetButton();
    void ResetPrefs();
    void ClickLangue(std::string Lang);
    void ClickLangueHelp();
    void Destroy();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    void ChangeLangue(int index);
    void ChangeQualite(int index);
    static bool Garde();

    int languageListener_ = 0;
    int qualityListener_ = 0;
};

}  // namespace norvane
