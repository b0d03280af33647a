// The HUD's layer over the board: a pool of unit overlays that follow their units on screen, and the pool of
// floating combat texts.
#pragma once

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector2.h"
#include "platform/ui/Text.h"

namespace norvane {

class CameraControl;
class TextOverlay;
class Tile;
class Unit;
class UnitOverlay;

class UIOverlay : public engine::Component {
  public:
    static constexpr int kOverlayPool = 50;
    static constexpr int kTextPool = 10;
    static constexpr int kTextFontSize = 70;
    static inline const engine::Color kTextDefaultColor{1.0f, 0.5882353f, 0.0f, 1.0f};

    static inline engine::Ref<UIOverlay> instance;

    engine::Ref<engine::Camera> mainCam;
    // Element 0 is the template from the scene.
    std::vector<engine::Ref<UnitOverlay>> unitOverlayList;
    // Element 0 is the template from the scene; a label with an empty text is free.
    std::vector<engine::Ref<engine::Text>> textOverlayList;
    engine::Ref<CameraControl> MonCameraControl;
    // HP-bar backgrounds: player units, then ordinary, powerful and boss computer units.
    std::string ImageFondJoueurHumain;
    std::string ImageFondJoueurAI;
    std::string ImageFondJoueurAIPuissant;
    std::string ImageFondJoueurAIBoss;

    void OnRefreshMainCamera();

    // The HP fill's share: HP over full HP within [0, 1], and 0 without full HP.
    static float HPShare(float hp, float fullHP);
    // Where effect slot k of n sits along the overlay.
    static float EffectSlotX(int k, int n);

    void OnGameStart();
    void OnGameOver(int factionID);
    void OnAddUnit(Unit* unit);
    void OnTextOverlay(const TextOverlay& overlay);
    void onUnitFinDeCBT(Unit* unit);
    void onUnitFinDeMVT(Unit* unit);
    void OnFinDuTour();
    void OnHoverTile(Tile* tile);
    void OnUnitProcessEffects(Unit* unit);

    void OnOverlaySetup(Unit* unit, UnitOverlay* overlay);
    static void ResetEffects(UnitOverlay* overlay);
    // The first free label, or a new copy of the first one when all are busy.
    engine::Text* GetUnusedTextOverlay();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

  private:
    // A hidden clone of the template appended to the pool; null without a template.
    UnitOverlay* AddOverlay();
    void GrowPool(std::size_t count);
    void Place(UnitOverlay& overlay);
    // Shows or hides the overlay; the unit's token draws its own health bar only while its overlay is hidden.
    static void SetShown(UnitOverlay& overlay, bool shown);
    engine::Routine TextOverlayRoutine(engine::Ref<engine::Text> label);
};

}  // namespace norvane
