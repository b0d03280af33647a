// The interface sound bank of a scene (sounds by number) and the owner of its music.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace norvane {

class UIsons : public engine::Component {
  public:
    // Indexed by sound number; the same number is the same kind of sound in every scene.
    std::vector<engine::AudioClipPtr> Son;
    // True while the music fades after game over.
    bool FadeOut = false;

    // The volume the music fades down to at game over.
    static constexpr float kVolumeFinDePartie = 0.25f;
    // Volume lost per second while fading.
    static constexpr float kVitesseFondu = 0.5f;

    void SonInterface(int RefSon);
    void OnGameOver(int factionID);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace norvane
