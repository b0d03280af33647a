#include "modes/GestionBoutique.h"

#include "platform/Log.h"

namespace norvane {

void GestionBoutique::Start() {
    FrameScrollBar();
    FrameOffre();
    FrameObligatoires();
    FrameBudgetPlanifie();
}

std::string GestionBoutique::BattleScene() const {
    engine::Log::Error("The skirmish shop names no battle yet");
    return "";
}

std::string GestionBoutique::CancelScene() const {
    return "MainMenu";
}

}  // namespace norvane
