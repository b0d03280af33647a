// The banner (perk) menu of battles and of the challenge army screen.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class UIPerkMenu : public engine::Component {
  public:
    static inline engine::Ref<UIPerkMenu> instance;
    static inline bool isOn = true;

    // Deactivates the menu's whole object, for scenes that play without banners.
    static void Disable();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace norvane
