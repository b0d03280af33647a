// Root of the battle HUD: the scale factor, the HUD's visibility by selection, the panels opened on the
// battle's events, the end-turn button, the action-bar text and the keyboard shortcuts.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform/ui/Text.h"

namespace norvane {

class CameraControl;
class Unit;
class UIPauseMenu;

class UI : public engine::Component {
  public:
    // Screen width in pixels over the reference width of the HUD's canvas; set before the first frame.
    float scaleFactor = 1.0f;
    engine::Ref<engine::SceneObject> HUDbuttons;
    engine::Ref<engine::SceneObject> BarreCompetences;
    engine::Ref<engine::SceneObject> banniere;
    engine::Vector3 Locbanniere;
    engine::Ref<engine::SceneObject> compteurTour;
    engine::Vector3 LoccompteurTour;
    bool disablePerkMenu = false;
    engine::Ref<engine::Text> MaBarreAction;
    engine::Ref<UIPauseMenu> MonUIPauseMenu;
    engine::Ref<CameraControl> MonCameraControl;
    engine::Ref<Unit> MonUniteSelectionnee;
    engine::Ref<engine::SceneObject> TooltipCompetence;
    engine::Ref<engine::SceneObject> TooltipEffect;

    // Where the banner waits, out of sight, while it has nothing to offer.
    static constexpr engine::Vector3 kBanniereParquee{10000.0f, -10000.0f, 10000.0f};
    static constexpr float kDelaiGameOver = 0.5f;

    // The live HUD's factor, or 1 while there is no HUD or it has not computed its factor yet.
    static float GetScaleFactor();

    // Ends the turn only when the player may: in play, on the player's turn, with the action gate clear.
    void OnEndTurnButton();
    void MaNextUnit();
    void SurvolPourBarreAction(int RefTexte);
    void OnGameOver(int factionID);
    void OnUnitDeploymentPhase(bool flag);
    void OnUnitSelected(Unit* unit);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine ShowGameOverScreen(int factionID);
    void Raccourcis();

    bool computed_ = false;
    static inline engine::Ref<UI> instance;
};

}  // namespace norvane
