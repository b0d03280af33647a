/*
 * Start records the rest height and a phase; Update recomputes the height from them and the clock,
 * so no drift builds up.
 */
#include "ui/widgets/Hover.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"

namespace norvane {

void Hover::Start() {
    thisT = &transform();
    anchor = thisT->localPosition().y;
    offset = engine::Random::Range(0.0f, 3.1415927f);
}

void Hover::Update() {
    if (!thisT) return;
    engine::Vector3 p = thisT->localPosition();
    const double phase = engine::Time::time() * frequency + offset;
    // The + 1 lifts the sine to 0..2: magnitude 5 swings between anchor and anchor + 10.
    p.y = anchor + magnitude * (static_cast<float>(std::sin(phase)) + 1.0f);
    thisT->SetLocalPosition(p);
}

}  // namespace norvane
