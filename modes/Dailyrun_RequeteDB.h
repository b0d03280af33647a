// The daily-challenge record client: downloads the day's record into the preferences and says how it went.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"

namespace norvane {

class Dailyrun_RequeteDB : public engine::Component {
  public:
    using OnDefiLoadedHandler = engine::Event<>::Function;
    using OnConnexionImpossibleHandler = engine::Event<>::Function;

    // The record has arrived and is stored as preferences.
    static inline engine::Event<> OnDefiLoadedE;
    // The request came back empty or with "ERROR".
    static inline engine::Event<> OnConnexionImpossibleE;
};

}  // namespace norvane
