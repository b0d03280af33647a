// Scene helpers for menu and battle scenes, and two values that last the whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Support_Scenes : public engine::Component {
  public:
    // The music source of the scene's main camera.
    engine::Ref<engine::AudioSource> MonAudioSource;
    // Portrait frames by sprite name, one per hero level from level 1.
    std::vector<std::string> MesCendor;

    // True in the store-free edition, which has no platform game services; set before the main menu.
    static inline bool DRM_Free = false;
    // The local player's display name; empty until something writes it.
    static inline std::string PlayerName;

    // Music from "Volume", every other sound from "VolumeSons".
    void Awake() override;

    void LoadScene(std::string Scene);
    // Saves the store first, so nothing written since the last save is lost.
    void QuitGame();
    // Erases every setting; the scene stays, and the next start-up writes the first-launch defaults.
    void ResetPrefs();
    // The frame of hero level lvl (1 for the first); "" with a log line for a level the scene has no frame
    // for.
    std::string GetMaVignetteCendor(int lvl) const;
    // The grade the player reaches with Medailles medals: one above the stored grade; 0 when the medals do not
    // reach it or the stored grade is already the last, 6, or more.
    static int GetDailyrunGrade(int Medailles);
};

}  // namespace norvane
