/*
 * Tracks a particle effect by its clock alone, with no particle objects. Play zeroes the clock,
 * Update advances it, and EmissionEnd gives the moment emission stops, from which the emitting
 * state, the particle count and the end all follow.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace engine {

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0;
    stoppedAt_ = -1.0;
}

void ParticleSystem::Stop(bool clear) {
    if (!playing_) return;
    // Capped at the emission end: with a duration of 1, stopping at 1.4 records 1.0, so the tail
    // is not lengthened. A second Stop keeps the first time.
    if (stoppedAt_ < 0.0) stoppedAt_ = std::min(elapsed_, EmissionEnd());
    if (clear) End();
}

void ParticleSystem::Clear() {
    if (playing_ && !isEmitting()) End();
}

double ParticleSystem::EmissionEnd() const {
    if (stoppedAt_ >= 0.0) return stoppedAt_;
    return loop ? std::numeric_limits<double>::infinity() : std::max(0.0f, duration);
}

bool ParticleSystem::isEmitting() const {
    return playing_ && elapsed_ < EmissionEnd();
}

int ParticleSystem::particleCount() const {
    if (!playing_) return 0;
    // Particles born in [elapsed - lifetime, elapsed] within the emission window are alive.
    const double from = std::max(0.0, elapsed_ - lifetime);
    const double to = std::min(elapsed_, EmissionEnd());
    // With rate 10, lifetime 1, duration 2 and elapsed 2.5, births from 1.5 to 2.0 remain: 5
    // particles.
    return to > from ? static_cast<int>(std::floor((to - from) * emissionRate)) : 0;
}

void ParticleSystem::End() {
    playing_ = false;
    if (destroyOnEnd && object()) Destroy(object());
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    // The last particle outlives emission by one lifetime. A loop's end is infinite, so it runs
    // until stopped.
    if (elapsed_ >= EmissionEnd() + std::max(0.0f, lifetime)) End();
}

void ParticleSystem::Register() {
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("destroyOnEnd", &ParticleSystem::destroyOnEnd)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("startSize", &ParticleSystem::startSize)
        .Method("Play", &ParticleSystem::Play);
}

}  // namespace engine
