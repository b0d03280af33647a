// A particle effect as a model: it emits for `duration`, its particles live `lifetime`, then it ends.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    // Seconds of emission.
    float duration = 1.0f;
    // Seconds each particle lives.
    float lifetime = 1.0f;
    // Emits without end.
    bool loop = false;
    bool playOnAwake = true;
    // The object destroys itself once the effect has ended (one-off effects made from templates).
    bool destroyOnEnd = false;
    float emissionRate = 10.0f;
    Color startColor = Color::white;
    float startSize = 1.0f;

    // Starts over from the beginning.
    void Play();
    // Stops emitting; the particles already out live on unless cleared.
    void Stop(bool clear = false);
    void Clear();
    // Emitting or with particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    // Seconds since Play.
    float time() const { return static_cast<float>(elapsed_); }
    // Particles alive now, as the emission rate gives them.
    int particleCount() const;

    void OnEnable() override;
    void Update() override;

    static void Register();

  private:
    double EmissionEnd() const;
    void End();

    bool playing_ = false;
    double elapsed_ = 0.0;
    double stoppedAt_ = -1.0;
};

}  // namespace engine
