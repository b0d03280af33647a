/*
 * Ties the option controls to the stored preferences. Awake fills the controls without firing
 * their events and applies the saved language; Start then listens to the two dropdowns. The slider
 * and toggle handlers write their preference unless Garde still blocks them after a scene load. A
 * language change also rebuilds the quality list, because its labels are translated. FinOptions
 * saves and closes the screen, while ResetPrefs wipes the preferences except a kept set and goes
 * back to the splash scene.
 */
#include "ui/panels/UIOptions.h"

#include <optional>
#include <utility>
#include <vector>

#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "text/TextSlots.h"
#include "ui/ModalPanel.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// The position in kLangues is also the dropdown row: "German" gives 1. The match is exact, so
// "English" with a capital finds nothing and gives -1.
int IndexLangue(std::string_view key) {
    for (std::size_t i = 0; i < UIOptions::kLangues.size(); ++i)
        if (UIOptions::kLangues[i] == key) return static_cast<int>(i);
    return -1;
}

bool AvecAideTraduction(std::string_view key) {
    return key == "Italien" || key == "Dutch" || key == "Portugais" || key == "Danois";
}

// Sets the box without an event, so loading a preference does not trigger the handler that writes
// it.
void Coche(const engine::Ref<engine::Toggle>& t, bool on) {
    if (engine::Toggle* p = t.get()) p->SetIsOnWithoutNotify(on);
}

// With inverse set, a ticked box stores 0 and an unticked one 1. Without a toggle the preference
// stays untouched.
void EcritCoche(const engine::Ref<engine::Toggle>& t, std::string_view key, bool inverse = false) {
    if (const engine::Toggle* p = t.get()) SolidPlayerPrefs::SetInt(key, p->isOn() != inverse ? 1 : 0);
}

}  // namespace

bool UIOptions::Garde() {
    // The clock runs from the scene load, not from the opening of this screen, and exactly 0.5
    // seconds still counts as loading.
    return engine::Time::timeSinceLevelLoad() <= kGardeChargement;
}

void UIOptions::Awake() {
    if (engine::Camera* cam = engine::Camera::main())
        MonAudioSource = cam->object()->GetComponent<engine::AudioSource>();
    MonCameraControl = CameraControl::OnMainCameraRig();
    const float volume = SolidPlayerPrefs::GetFloat("Volume", 0.0f);
    const float sons = SolidPlayerPrefs::GetFloat("VolumeSons", 0.0f);
    engine::Log::Info("SolidPlayerPrefs.GetFloat(Volume) " + std::to_string(volume));
    engine::Log::Info("SolidPlayerPrefs.GetFloat(VolumeSons) " + std::to_string(sons));
    // Preferences hold a hundredth of the slider value: a stored 0.35 puts the slider at 35, and
    // the slider handlers divide by 100 again. A missing key gives 0.
    if (engine::Slider* s = sliderMusicVolume.get()) s->SetValueWithoutNotify(volume * 100.0f);
    if (engine::Slider* s = sliderSonsVolume.get()) s->SetValueWithoutNotify(sons * 100.0f);

    Coche(CameraSuivitAI, SolidPlayerPrefs::GetInt("CameraSuiviAI", 0) == 1);
    Coche(ShakeCamera, SolidPlayerPrefs::GetInt("ShakeCamera", 0) == 1);
    Coche(BlurCamera, SolidPlayerPrefs::GetInt("BlurCamera", 0) == 1);
    // Stored the other way round from its neighbours: 1 shows an unticked box, and a missing key a
    // ticked one. OnMouvementsAI writes it with the same inversion.
    Coche(MouvementsAI, SolidPlayerPrefs::GetInt("MouvementsAI", 0) != 1);
    Coche(SurbrillanceAI, SolidPlayerPrefs::GetInt("SurbrillanceAI", 0) == 1);
    Coche(Conseiller, SolidPlayerPrefs::GetInt("Advisor", 0) == 1);

    if (engine::Dropdown* d = LanguageDropdown.get()) {
        // The rows must exist before ChangeLangue below selects one of them.
        d->ClearOptions();
        d->AddOptions(std::vector<std::string>(kNomsLangues.begin(), kNomsLangues.end()));
    }
    if (engine::SceneObject* b = BoutonWantToHelp.get()) b->SetActive(false);
    const std::string langue = SolidPlayerPrefs::GetString("Langue", "");
    const int index = IndexLangue(langue);
    // Without a known saved language, nothing is loaded and the quality list is not rebuilt.
    if (index < 0) return;
    ChangeLangue(index);
    // Has to follow ChangeLangue, which hides this button each time it accepts a language.
    if (AvecAideTraduction(langue))
        if (engine::SceneObject* b = BoutonWantToHelp.get()) b->SetActive(true);
}

void UIOptions::Start() {
    // The returned ids are kept because listeners are removed by id in Destroy.
    if (engine::Dropdown* d = LanguageDropdown.get())
        languageListener_ = d->onValueChanged.AddListener([this](int i) {
            engine::Log::Info("LanguageDropdown selected: " + std::to_string(i));
            ChangeLangue(i);
        });
    if (engine::Dropdown* d = QualityDropdown.get())
        qualityListener_ = d->onValueChanged.AddListener([this](int q) {
            engine::Log::Info("QualityDropdown selected: " + std::to_string(q));
            ChangeQualite(q);
        });
}

void UIOptions::OnEnable() {
    // Testing DRM_Free first means the game services are not asked at all when it is set.
    if (engine::SceneObject* b = BlockDeco.get())
        if (!Support_Scenes::DRM_Free && engine::GameServices::IsAuthenticated()) b->SetActive(true);
    if (engine::Image* i = Image_GameService.get()) i->SetSprite(Sprite_GooglePlay);
}

void UIOptions::Destroy() {
    if (engine::Dropdown* d = LanguageDropdown.get()) d->onValueChanged.RemoveListener(languageListener_);
    if (engine::Dropdown* d = QualityDropdown.get()) d->onValueChanged.RemoveListener(qualityListener_);
}

void UIOptions::OnMusicVolumeSlider() {
    const engine::Slider* s = sliderMusicVolume.get();
    if (Garde() || !s) return;
    // Slider 35 is stored as 0.35. The preference is written even when the camera has no music
    // source to apply it to.
    const float v = s->value() / 100.0f;
    SolidPlayerPrefs::SetFloat("Volume", v);
    if (engine::AudioSource* music = MonAudioSource.get()) music->SetVolume(v);
}

void UIOptions::OnSonsVolumeSlider() {
    const engine::Slider* s = sliderSonsVolume.get();
    if (Garde() || !s) return;
    const float v = s->value() / 100.0f;
    SolidPlayerPrefs::SetFloat("VolumeSons", v);
    // Sound volume goes to the listener, whereas music volume is set on the single source found in
    // Awake.
    engine::AudioListener::SetVolume(v);
}

void UIOptions::OnCameraSuivitAI() {
    if (!Garde()) EcritCoche(CameraSuivitAI, "CameraSuiviAI");
}

void UIOptions::OnShakeCamera() {
    if (!Garde()) EcritCoche(ShakeCamera, "ShakeCamera");
}

void UIOptions::OnBlurCamera() {
    if (!Garde()) EcritCoche(BlurCamera, "BlurCamera");
}

void UIOptions::OnMouvementsAI() {
    // Shown as "fast opponent": on means the computer's units skip their normal-speed moves.
    if (!Garde()) EcritCoche(MouvementsAI, "MouvementsAI", true);
}

void UIOptions::OnSurbrillanceAI() {
    if (Garde()) return;
    EcritCoche(SurbrillanceAI, "SurbrillanceAI");
    // The setting is already written at this point; the main menu just skips the pass over battle
    // units.
    if (engine::SceneManager::ActiveSceneName() == "MainMenu") return;
    const auto& units = FactionManager::GetAllUnitsOfFaction(1);
    // Refreshes the computer-run units of faction 1 at once, so the change does not wait for their
    // next highlight.
    for (std::size_t i = 0; i < units.size(); ++i)
        if (Unit* u = units[i].get(); u && u->isAIUnit) u->HighlightUnit();
}

void UIOptions::OnConseiller() {
    if (!Garde()) EcritCoche(Conseiller, "Advisor");
}

void UIOptions::ChangeLangue(int index) {
    // Guards the array access below: with 11 languages, rows 0 to 10 pass, while -1 and 11 are
    // ignored.
    if (index < 0 || index >= static_cast<int>(kLangues.size())) return;
    if (engine::Dropdown* d = LanguageDropdown.get()) d->SetValueWithoutNotify(index);
    if (engine::SceneObject* b = BoutonWantToHelp.get()) b->SetActive(false);
    // ChargementLangue takes no language argument, so the key is stored before the call. The
    // quality labels are read from Ltxt only afterwards.
    SolidPlayerPrefs::SetString("Langue", kLangues[static_cast<std::size_t>(index)]);
    Localisation::ChargementLangue();
    const int niveau = engine::Device::GetQualityLevel();
    if (engine::Dropdown* d = QualityDropdown.get()) {
        // The rows hold text in the previous language, so they are replaced, and the device's
        // current level is selected again without an event.
        d->ClearOptions();
        d->AddOptions({Localisation::Ltxt[TextSlots::kQualityLow], Localisation::Ltxt[TextSlots::kQualityMedium],
                       Localisation::Ltxt[TextSlots::kQualityHigh]});
        d->SetValueWithoutNotify(niveau);
        d->RefreshShownValue();
    }
    ChangeQualite(niveau);
}

// One number serves as dropdown row, stored preference and device level, so the rows low, medium,
// high must stay in the order of levels 0, 1, 2.
void UIOptions::ChangeQualite(int index) {
    engine::Log::Info("index qualité = " + std::to_string(index));
    if (engine::Dropdown* d = QualityDropdown.get()) d->SetValueWithoutNotify(index);
    SolidPlayerPrefs::SetInt("Qualite", index);
    engine::Device::SetQualityLevel(index);
}

// Lang should be spelled as in kLangues, otherwise the next Awake finds no row for it and stops
// early.
void UIOptions::ClickLangue(std::string Lang) {
    SolidPlayerPrefs::SetString("Langue", Lang);
    Localisation::ChargementLangue();
}

void UIOptions::ClickLangueHelp() {
    Localization_help::OuvrirFeuille(Feuilles, SolidPlayerPrefs::GetString("Langue", ""));
}

void UIOptions::FinOptions() {
    // The handlers only set values; this single save on closing covers all of them.
    SolidPlayerPrefs::Save();
    if (CameraControl* cam = MonCameraControl.get()) cam->CameraBlur();
    object()->SetActive(false);
}

void UIOptions::OnResetButton() {
    // Only the first callback erases anything; the second is empty, so declining changes nothing.
    // Without a modal panel the click has no effect.
    if (ModalPanel* panel = ModalPanel::Instance())
        panel->Choice(Localisation::Ltxt[TextSlots::kResetProgressQuestion], [this] { ResetPrefs(); }, [] {});
}

void UIOptions::ResetPrefs() {
    // Both values are part of the key names below, so they are read before the wipe. With P "p1"
    // and N "3", the points key is "Dailyrun_pointsp1_3".
    const std::string P = SolidPlayerPrefs::GetString("PlayerUniqueID", "");
    const std::string N = std::to_string(SolidPlayerPrefs::GetInt("numero_bataille", 0));
    const std::string gardees[] = {"PlayerUniqueID",
                                   "numero_bataille",
                                   "Dailyrun_saison" + P,
                                   "Dailyrun_lastID" + P,
                                   "Dailyrun_couronne_recupuree" + P + "_" + N,
                                   "Dailyrun_points" + P + "_" + N,
                                   "Dailyrun_points_saison" + P,
                                   "Dailyrun_grade" + P,
                                   "Dailyrun_medailles" + P,
                                   "Dailyrun_Rang" + P,
                                   "Dailyrun_plateforme"};
    // Only what is there, with its own type: a missing key stays missing for the launch defaults.
    std::vector<std::pair<std::string, engine::PrefStore::AnyValue>> valeurs;
    // Everything to keep is copied into memory before DeleteAll; reading it afterwards would find
    // nothing.
    for (const std::string& key : gardees)
        if (std::optional<engine::PrefStore::AnyValue> v = SolidPlayerPrefs::GetValue(key))
            valeurs.emplace_back(key, std::move(*v));
    SolidPlayerPrefs::DeleteAll();
    for (const auto& [key, value] : valeurs) SolidPlayerPrefs::SetValue(key, value);
    // DeleteAll is durable at once; the standing must be too, before the game restarts.
    SolidPlayerPrefs::Save();
    // Time may be slowed or stopped when the reset is confirmed, and the splash scene should start
    // at normal speed.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(Support_Scenes::DRM_Free ? "_SplashDRMfree" : "_SplashMobile");
}

}  // namespace norvane
