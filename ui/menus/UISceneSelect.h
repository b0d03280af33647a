// The demo scene chooser: four battles with their descriptions, the selected one tinted and enlarged;
// Play opens it, or hands over to the challenge army pick when the chooser serves a challenge.
#pragma once

#include <vector>

#include "battle/flow/SceneInfo.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace norvane {

class Campaign;
class UICampaign;

class UISceneSelect : public engine::Component {
  public:
    engine::Ref<Campaign> campaign;
    engine::Ref<UICampaign> uiCampaign;
    bool loadStandAloneLevels = false;
    std::vector<SceneInfo> sceneInfoList;
    std::vector<engine::Ref<engine::Button>> buttonList;
    engine::Ref<engine::Text> lbDesp;
    static inline int selectedID = 0;
    engine::Color colorSelected{1.0f, 0.5882353f, 0.0f, 1.0f};
    engine::Color colorNormal = engine::Color::white;

    static constexpr float kEchelleSelection = 1.05f;

    void OnSceneButton(engine::SceneObject* buttonObj);
    void OnPlayButton();
    void OnBackButton();

    void Awake() override;

  private:
    void Select(int id);
};

}  // namespace norvane
