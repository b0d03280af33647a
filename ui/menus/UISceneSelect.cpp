/*
 * Builds the scene entries at Awake, then sends each selection through Select, which restyles the
 * buttons and updates the description. Entries and buttons are matched by index, so sceneInfoList
 * and buttonList must keep the same order. selectedID is static and outlives the component, so a
 * chooser opened later starts on the last choice.
 */
#include "ui/menus/UISceneSelect.h"

#include <string>

#include "modes/Campaign.h"
#include "modes/UICampaign.h"
#include "platform/SceneManager.h"
#include "platform/Transform.h"

namespace norvane {

void UISceneSelect::Awake() {
    // The first name becomes Vyrn_StandAlone_Simple or Vyrn_Campaign_Simple; OnPlayButton passes
    // the stand-alone names to LoadScene as they are.
    const std::string prefix = std::string("Vyrn") + (loadStandAloneLevels ? "_StandAlone_" : "_Campaign_");
    const std::string random = " The enemies are randomly generated";
    sceneInfoList = {
        {prefix + "Simple",
         "A simple grid with no special mechanism, turn after turn as on a table-top." + random},
        {prefix + "FogOfWar", "A rather simple grid with Fog-of-war and flanking thrown into the mix." + random},
        {prefix + "CoverSystem",
         "A more complex grid with the cover system on: walls and obstacles shield the units behind them." + random},
        {prefix + "JRPG",
         "A typical J-RPG turn-based setting. This scene use a fixed starting unit lineup for the player and certain "
         "abilities has been disabled." +
             random},
    };
    // Runs after the list is filled, because Select takes the description from it.
    Select(selectedID);
}

void UISceneSelect::Select(int id) {
    auto tint = [this](int i, const engine::Color& c, float scale) {
        // An index with no button behind it is ignored, so a short or partly assigned buttonList
        // is accepted.
        if (i < 0 || i >= static_cast<int>(buttonList.size())) return;
        engine::Button* b = buttonList[static_cast<std::size_t>(i)].get();
        if (!b) return;
        b->colors.normalColor = c;
        b->transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    };
    // The old button is reset while selectedID still points to it; choosing the same scene again
    // skips the reset and applies the selected style once more.
    if (id != selectedID) tint(selectedID, colorNormal, 1.0f);
    selectedID = id;
    tint(selectedID, colorSelected, kEchelleSelection);
    if (engine::Text* t = lbDesp.get(); t && id >= 0 && id < static_cast<int>(sceneInfoList.size()))
        t->SetText(sceneInfoList[static_cast<std::size_t>(id)].desp);
}

void UISceneSelect::OnSceneButton(engine::SceneObject* buttonObj) {
    // An object that matches no button leaves 0, the first scene.
    int id = 0;
    for (std::size_t i = 0; i < buttonList.size(); ++i)
        if (buttonObj && buttonList[i] && buttonList[i]->object() == buttonObj) id = static_cast<int>(i);
    // A button placed after the last entry has no scene, so the current selection stays.
    if (id >= static_cast<int>(sceneInfoList.size())) return;
    Select(id);
}

void UISceneSelect::OnPlayButton() {
    // The entry's name is used only in stand-alone mode; otherwise the campaign takes over, and
    // without one nothing happens.
    if (loadStandAloneLevels) {
        if (selectedID >= 0 && selectedID < static_cast<int>(sceneInfoList.size()))
            engine::SceneManager::LoadScene(sceneInfoList[static_cast<std::size_t>(selectedID)].name);
    } else if (Campaign* c = campaign.get()) {
        c->OnPlayButton();
    }
}

void UISceneSelect::OnBackButton() {
    if (UICampaign* u = uiCampaign.get()) u->BackFromLevel();
}

}  // namespace norvane
