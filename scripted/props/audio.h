// An adaptive music sequencer for sample scenes: a measure clock on the audio clock and, driven by the
// keys I, E, T, B and F, an intro, two exploration loops, a battle loop and the transitions between them,
// each part started on a measure boundary.
#pragma once

#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class AudioSource;
}

namespace norvane {

class audio : public engine::Component {
  public:
    static constexpr int kParts = 10;
    static constexpr int kMeasures = 32;

    float bpm = 150;
    int beatsPerMeasure = 4;
    // Scene data; slot k plays on source k of its group. An empty slot plays nothing.
    std::vector<engine::AudioClipPtr> clips_A, clips_B, clips_trans;
    std::vector<engine::Ref<engine::AudioSource>> audioSources_A_samples, audioSources_B_samples,
        audioSources_transitions;
    // Audio-clock time of the next measure boundary.
    double singleMeasureTime = 0;
    bool running = false;
    int i = 0;
    // The measure at which the running transition began (100 once a battle has started).
    int j = 0;
    bool exploration_intro = false, exploration_main = false, exploration_strong = false, battle1 = false,
         battle1_start = false, battle1_end = false, soft_transition = false;
    bool exploration_1A = false, exploration_1B = false, battle_1A = false, battle_1A_rep = false,
         battle_1B = false, battle_1B_rep = false, battle1_finish = false;

    void Start() override;
    void Update() override;

  private:
    enum class Groupe { A, B, Transitions };
    // Source k of the group gets clip k of the group and starts at the clock's time.
    void Joue(Groupe groupe, int k, double t);
    void Touches();
    void PartiesBataille(double t);
};

}  // namespace norvane
