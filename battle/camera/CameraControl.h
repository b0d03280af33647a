// The battle camera rig: panning, scripted travel, shake and the camera-busy flag.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class CameraControl : public engine::Component {
public:
    static inline engine::Ref<CameraControl> instance;
    // Camera busy: the player can neither pan nor zoom while it is set.
    static inline bool CameraOccupe = false;
};

}  // namespace norvane
