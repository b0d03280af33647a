// The launch scene's start-up: language, quality, per-run flags, first-launch defaults, texts, main menu.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Device.h"

namespace norvane {

// A battle's records at first launch: no kill, and losses and turns no victory can reach, so a first one is kept.
inline constexpr int kRecordTueesInitial = 0;
inline constexpr int kRecordPerduesInitial = 30;
inline constexpr int kRecordToursInitial = 50;
// Those records of the 13 battles from `premiere` on (1 for the story battles, 101 for the bonus ones).
void EcrireRecordsBatailles(int premiere);

class Initialisation : public engine::Component {
  public:
    // The scene loaded once the start-up is done; the command line's --scene puts a battle here.
    static inline std::string SceneSuivante = "MainMenu";

    // "FirstTime" as read at start-up; "" means a first launch.
    std::string DejaLance;

    // The "Langue" key for a system language; "english" for one the game has no table for.
    static std::string_view LangueDuSysteme(engine::SystemLanguage language);

    // Runs the whole start-up at once when the launch scene is created.
    void Awake() override;
    // Per-run flags, first-launch defaults, texts and the main menu.
    void InitialisationPrefs();

  private:
    static void EcrireValeursPremierLancement();
};

}  // namespace norvane
