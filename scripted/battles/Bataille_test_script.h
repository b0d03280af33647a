// The snow test battle: the blank battle with a lighter turn start (a 2-s pause, no hero camera, no advisor)
// and a big snow pile under every giant skeleton that a summoning ability brings onto the board.
#pragma once

#include "platform/ComponentRegistry.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"

namespace norvane {

class Bataille_test_script : public Campagne1_Bataille_vierge_script {
  public:
    // The big snow pile's template (scene data; may be absent).
    engine::TemplateRef TasNeigeGros;

    void OnEnable() override;
    void OnDisable() override;

    void OnSpawnNewUnit(Unit* unit);

    // 2 s, then the toolbox's refresh, the camera freed and the turn-start hold given back.
    engine::Routine EvenementPassagedeTour(GateHold hold) override;
};

}  // namespace norvane
