// A label showing one battle statistic (units killed or lost) or the scene's record of it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class SupportBatailles;

class UINbrTuesImmediat : public engine::Component {
  public:
    bool PanelTues = false;
    bool PanelRecordTues = false;
    bool PanelPerdus = false;
    bool PanelRecordPerdus = false;
    engine::Ref<SupportBatailles> support;

    void Awake() override;
};

}  // namespace norvane
