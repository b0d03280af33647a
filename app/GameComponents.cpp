/*
 * Makes the game's component types known to the engine by calling the registration function of
 * each area in turn. Application::Run calls it before loading the first scene, because scene files
 * name components by their registered type.
 */
#include "app/GameComponents.h"

#include "app/UiCardsDemo.h"
#include "app/UiDemo.h"
#include "battle/ai/AIComponents.h"
#include "battle/board/BoardComponents.h"
#include "battle/camera/CameraComponents.h"
#include "battle/flow/FlowComponents.h"
#include "campaign/CampaignComponents.h"
#include "foundation/FoundationComponents.h"
#include "modes/ModesComponents.h"
#include "scripted/ScriptedComponents.h"
#include "services/ServicesComponents.h"
#include "units/UnitComponents.h"
#include "ui/BattleHudComponents.h"
#include "ui/HudComponents.h"
#include "ui/PanelComponents.h"
#include "ui/WidgetComponents.h"

namespace norvane {

void RegisterGameComponents() {
    // Lets Run be called more than once in a process without registering a type twice.
    static bool done = false;
    if (done) return;
    done = true;
    // A new component type must be reached from one of these calls before a scene that uses it
    // loads.
    RegisterFoundationComponents();
    RegisterServicesComponents();
    RegisterBoardComponents();
    RegisterFlowComponents();
    RegisterUnitComponents();
    RegisterAIComponents();
    RegisterCampaignComponents();
    RegisterScriptedComponents();
    RegisterCameraControl();
    RegisterUiDemo();
    RegisterUiCardsDemo();
    RegisterHudServices();
    RegisterWidgetComponents();
    RegisterPanelComponents();
    RegisterModesComponents();
    RegisterBattleHudComponents();
}

}  // namespace norvane
