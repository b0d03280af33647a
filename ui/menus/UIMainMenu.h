// The two-button demo menu: the challenge army pick or the stand-alone battles, each with a note shown
// while the pointer is over its button. It lives in the global namespace beside Vyrn's earlier menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

class UIMainMenu : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> lbNoteCampaign, lbNoteSingle;

    void OnCampaignButton();
    void OnStandAlonesButton();
    void OnCampaignButtonEnter();
    void OnCampaignButtonExit();
    void OnStandAlonesButtonEnter();
    void OnStandAlonesButtonExit();
};
