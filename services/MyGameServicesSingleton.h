// Keeps the first game-services object for the whole process; a later copy destroys itself at creation, so
// the facade's start-up runs once per process.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class MyGameServicesSingleton : public engine::Component {
  public:
    static inline engine::Ref<MyGameServicesSingleton> instance;
    static MyGameServicesSingleton* Instance() { return instance.get(); }

    void Awake() override;
};

}  // namespace norvane
