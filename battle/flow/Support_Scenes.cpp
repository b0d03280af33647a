/*
 * Applies the stored volumes when a scene wakes and gives menus their scene, quit, settings,
 * portrait and grade helpers. Settings go through SolidPlayerPrefs, which the functions share as
 * their only store.
 */
#include "battle/flow/Support_Scenes.h"

#include <algorithm>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioListener.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace norvane {

void Support_Scenes::Awake() {
    engine::Camera* camera = engine::Camera::main();
    MonAudioSource = camera ? camera->GetComponent<engine::AudioSource>() : nullptr;
    if (engine::AudioSource* music = MonAudioSource.get())
        music->SetVolume(SolidPlayerPrefs::GetFloat("Volume", 0));
    else
        engine::Log::Warning(
            std::string("Support_Scenes: ") +
            (camera ? "the main camera has no audio source" : "the scene has no main camera") +
            ", the music volume is left as it is");
    // Applied even when no music source was found. Without a stored value the volume is 0, which
    // is silence.
    engine::AudioListener::SetVolume(SolidPlayerPrefs::GetFloat("VolumeSons", 0));
}

void Support_Scenes::LoadScene(std::string Scene) {
    engine::SceneManager::LoadScene(Scene);
}

void Support_Scenes::QuitGame() {
    SolidPlayerPrefs::Save();
    engine::Device::Quit();
}

void Support_Scenes::ResetPrefs() {
    SolidPlayerPrefs::DeleteAll();
}

// Levels count from 1 and the list from 0: with three frames, level 3 gives index 2, while 0 and 4
// give "".
std::string Support_Scenes::GetMaVignetteCendor(int lvl) const {
    if (lvl < 1 || lvl > static_cast<int>(MesCendor.size())) {
        engine::Log::Warning("Support_Scenes: no portrait frame for level " + std::to_string(lvl) +
                             " (the scene has " + std::to_string(MesCendor.size()) + ")");
        return "";
    }
    return MesCendor[static_cast<std::size_t>(lvl - 1)];
}

// The grade is stored per player ID and only read here. With grade 2 stored, 2 medals give 0, 3
// give 3, and 10 still give 3, as one call climbs a single step.
int Support_Scenes::GetDailyrunGrade(int Medailles) {
    const int g =
        SolidPlayerPrefs::GetInt("Dailyrun_grade" + SolidPlayerPrefs::GetString("PlayerUniqueID", ""), 0);
    // Grade 6 is the last: no promotion from it, so crowns beyond it are never taken for nothing.
    if (g + 1 > Medailles || g >= 6) return 0;
    return g + 1;
}

}  // namespace norvane
