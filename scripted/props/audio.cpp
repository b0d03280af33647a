/*
 * Steps a measure counter along the audio clock and turns it into clip starts. Touches sets mode
 * flags from the keys; Update then lets the active modes raise one-shot part flags at fixed
 * measures, or start a transition directly, and Joue plays the clip. The counter moves at the end
 * of Update, after the blocks have read it, and some blocks reset it first, so their order
 * matters.
 */
#include "scripted/props/audio.h"

#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace norvane {

namespace {

// The points, 8 measures apart in the 32-measure cycle, where exploration parts begin and where
// the soft and battle transitions may start.
bool Quart(int measure) {
    return measure == 0 || measure == 8 || measure == 16 || measure == 24;
}

}  // namespace

void audio::Start() {
    audioSources_A_samples.assign(kParts, {});
    audioSources_B_samples.assign(kParts, {});
    audioSources_transitions.assign(kParts, {});
    auto source = [this](const char* name) {
        auto* s = engine::CreateObject(name, &transform())->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        return engine::Ref<engine::AudioSource>(s);
    };
    for (std::size_t k = 0; k < kParts; ++k) {
        audioSources_A_samples[k] = source("Audio_A");
        audioSources_B_samples[k] = source("Audio_B");
        audioSources_transitions[k] = source("Transitions");
    }
    running = true;
    // The first boundary lies 2 s ahead, so Update's one-second window opens about a second after
    // Start, with i at 0.
    singleMeasureTime = engine::AudioSource::dspTime() + 2.0;
}

void audio::Joue(Groupe groupe, int k, double t) {
    const auto& clips = groupe == Groupe::A ? clips_A : groupe == Groupe::B ? clips_B : clips_trans;
    const auto& sources = groupe == Groupe::A   ? audioSources_A_samples
                          : groupe == Groupe::B ? audioSources_B_samples
                                                : audioSources_transitions;
    // A negative k becomes a huge index here and fails the bounds test below.
    const auto slot = static_cast<std::size_t>(k);
    if (slot >= clips.size() || slot >= sources.size() || !clips[slot]) return;
    engine::AudioSource* s = sources[slot].get();
    if (!s) return;
    s->clip = clips[slot];
    s->PlayScheduled(t);
}

void audio::Touches() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetKey(KeyCode::I)) {
        // The intro plays its clip at measure 0 and ends at 4; without the reset it could reach 4
        // unheard.
        i = 0;
        exploration_intro = true;
        exploration_main = exploration_strong = battle1 = false;
    }
    if (Input::GetKey(KeyCode::E)) {
        soft_transition = exploration_main = true;
        exploration_intro = exploration_strong = battle1 = false;
    }
    if (Input::GetKey(KeyCode::T)) {
        exploration_strong = true;
        exploration_intro = exploration_main = battle1 = false;
        soft_transition = true;
    }
    if (Input::GetKey(KeyCode::B)) {
        battle1_start = true;
        exploration_intro = exploration_main = exploration_strong = battle1 = soft_transition = false;
    }
    if (Input::GetKey(KeyCode::F)) {
        battle1_end = true;
        exploration_intro = exploration_main = exploration_strong = battle1 = soft_transition = false;
    }
}

// Shared by the battle loop and its ending, so parts raised in either are played and cleared the
// same way.
void audio::PartiesBataille(double t) {
    if (battle_1A_rep) {
        Joue(Groupe::B, 2, t);
        battle_1A_rep = false;
    }
    if (battle_1B) {
        Joue(Groupe::A, 3, t);
        battle_1B = false;
    }
    if (battle_1B_rep) {
        Joue(Groupe::B, 3, t);
        battle_1B_rep = false;
    }
}

void audio::Update() {
    if (!running) return;
    const double t = engine::AudioSource::dspTime();
    // The next boundary is less than a second away.
    const bool due = t + 1 > singleMeasureTime;
    Touches();

    if (exploration_intro && due) {
        if (i == 0) Joue(Groupe::Transitions, 0, t);
        if (i == 4) {
            // This measure becomes measure 0 of the exploration loop, whose block below starts its
            // A part in the same frame; the final step then leaves i at 1.
            i = 0;
            exploration_intro = false;
            exploration_main = true;
            exploration_1A = true;
        }
    }

    if (exploration_strong || exploration_main) {
        if (due) {
            if (i == 0 || i == 16) exploration_1A = true;
            if (i == 8 || i == 24) exploration_1B = true;
        }
        const int part = exploration_strong ? 1 : 0;
        if (exploration_1A) {
            Joue(Groupe::A, part, t);
            exploration_1A = false;
        }
        if (exploration_1B) {
            Joue(Groupe::B, part, t);
            exploration_1B = false;
        }
    }

    if (battle1) {
        if (due) {
            if (i == 0) battle_1A = true;
            if (i == 2) battle_1A_rep = true;
            if (i == 4) battle_1B = true;
            if (i == 6) battle_1B_rep = true;
            // Measure 8 is measure 0 of the next round, so the loop repeats every 8 measures.
            if (i == 8) {
                battle_1A = true;
                i = 0;
            }
        }
        if (battle_1A) {
            Joue(Groupe::A, 2, t);
            battle_1A = false;
        }
        PartiesBataille(t);
    }

    // Does not wait for due: it can play as soon as i reaches 8, about a measure before the
    // exploration part of measure 8.
    if (soft_transition && Quart(i)) {
        Joue(Groupe::Transitions, 1, t);
        soft_transition = false;
    }

    if (battle1_start && due) {
        if (Quart(i)) {
            j = i;
            Joue(Groupe::Transitions, 3, t);
            // Raised early, it waits for battle1. With i at 8 the transition plays and j is 8; at
            // 9 battle1 comes on and the next frame plays the part.
            battle_1A = true;
        }
        if (i == j + 1) {
            battle1 = true;
            battle1_start = false;
            i = 0;
            // Out of reach of i, which stays below 32, until another transition stores its
            // measure.
            j = 100;
        }
    }

    // Keeps the battle's schedule going without battle1. After F at measure 5 of a battle, 6 still
    // plays its part, 8 plays the closing transition and becomes 0, and at 2 the intro takes over.
    if (battle1_end) {
        if (due) {
            if (i == 0) battle1_finish = true;
            if (i == 2) battle_1A_rep = true;
            if (i == 4) battle_1B = true;
            if (i == 6) battle_1B_rep = true;
            if (i == 8) {
                battle1_finish = true;
                i = 0;
            }
        }
        if (battle1_finish) {
            j = i;
            Joue(Groupe::Transitions, 4, t);
            battle1_finish = false;
        }
        PartiesBataille(t);
        if (i == j + 2) {
            battle1_end = false;
            exploration_intro = true;
            i = 0;
        }
    }

    if (due) {
        i = i + 1 >= kMeasures ? 0 : i + 1;
        // Added to the old boundary, not to the current time, so late frames cause no drift. At
        // 150 bpm and 4 beats a measure lasts 1.6 s.
        singleMeasureTime += 60.0 / bpm * beatsPerMeasure;
    }
}

}  // namespace norvane
