// Test subscriptions to the game's static events go through a probe component on an object of the test's
// scene, so the engine drops them with the scene; the check fails a test that leaves one behind anyway.
#pragma once

#include <gtest/gtest.h>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace testing_support {

struct EventProbe : engine::Component {};

// The owner to subscribe with: the probe of the current scene, made again when a scene load took it.
// Declared after the fixture's engine, it takes its handlers out before the rest of the scene goes, so
// nothing the scene raises on its way out reaches a test's locals.
class EventProbes {
  public:
    EventProbes() = default;
    ~EventProbes() {
        if (EventProbe* p = probe_.get()) engine::DestroyImmediate(p->object());
    }
    EventProbes(const EventProbes&) = delete;
    EventProbes& operator=(const EventProbes&) = delete;

    EventProbe* Get() {
        if (!probe_) probe_ = engine::CreateObject("EventProbe")->AddComponent<EventProbe>();
        return probe_.get();
    }

  private:
    engine::Ref<EventProbe> probe_;
};

// Declared before the fixture's engine, so it looks once the scene is gone: every handler whose owner died
// with it is dropped, and none whose owner is no engine object may have been added since the test began.
class SubscriptionCheck {
  public:
    SubscriptionCheck() : foreign_(engine::CountEventHandlers().foreign) {}
    ~SubscriptionCheck() {
        engine::DropDestroyedHandlers();
        EXPECT_EQ(engine::CountEventHandlers().foreign, foreign_)
            << "a static event still holds a handler that no object of the test's scene owns";
    }
    SubscriptionCheck(const SubscriptionCheck&) = delete;
    SubscriptionCheck& operator=(const SubscriptionCheck&) = delete;

  private:
    std::size_t foreign_;
};

}  // namespace testing_support
