/*
 * Sounds are requested by number through SonInterface, while the music is an AudioSource on the
 * same object. Start sets its volume and may play it; the game over event raises FadeOut, and
 * Update then lowers the volume frame by frame.
 */
#include "ui/widgets/UIsons.h"

#include <string>

#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "units/AudioManager.h"

namespace norvane {

void UIsons::SonInterface(int RefSon) {
    if (RefSon < 0 || RefSon >= static_cast<int>(Son.size())) {
        engine::Log::Error("UIsons: no interface sound " + std::to_string(RefSon));
        return;
    }
    AudioManager::PlaySound(Son[static_cast<std::size_t>(RefSon)]);
}

void UIsons::OnGameOver(int) { FadeOut = true; }

void UIsons::Start() {
    auto* music = GetComponent<engine::AudioSource>();
    if (!music) return;
    // An unsaved volume reads as 0, which is silence.
    music->SetVolume(SolidPlayerPrefs::GetFloat("Volume", 0.0f));
    // The last story battle brings its own music.
    if (engine::SceneManager::ActiveSceneName() != "Campagne1_Bataille_13" &&
        SolidPlayerPrefs::GetInt("Musique", 0) == 1)
        music->Play();
}

void UIsons::OnEnable() { GameControl::onGameOverE.Add(this, &UIsons::OnGameOver); }

// Mirrors OnEnable, so a disabled component gets no game over event.
void UIsons::OnDisable() { GameControl::onGameOverE.Remove(this, &UIsons::OnGameOver); }

void UIsons::Update() {
    if (!FadeOut) return;
    auto* music = GetComponent<engine::AudioSource>();
    // From volume 1.0 the fade to 0.25 takes 1.5 seconds; music already at or below 0.25 is left
    // as it is.
    if (music && music->volume() > kVolumeFinDePartie)
        music->SetVolume(music->volume() - kVitesseFondu * engine::Time::deltaTime());
    else
        FadeOut = false;
}

}  // namespace norvane
