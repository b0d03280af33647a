/*
 * Writes one number into the Text on its own object, once, at Awake: a counter from the battle
 * toolbox or a saved record of the active scene, as the four flags choose.
 */
#include "ui/menus/UINbrTuesImmediat.h"

#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "battle/board/GridManager.h"
#include "scripted/SupportBatailles.h"

namespace norvane {

void UINbrTuesImmediat::Awake() {
    support = GridManager::OnGridObject<SupportBatailles>();
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const SupportBatailles* sb = support.get();
    // The member pointer lets one lambda read either counter; without a toolbox the label keeps
    // its text and a warning is logged.
    auto battle = [&](int SupportBatailles::*stat) {
        if (sb) label->SetText(std::to_string(sb->*stat));
        else engine::Log::Warning("UINbrTuesImmediat: no battle toolbox on Vyrn_HexGrid");
    };
    // The key is the scene name plus the suffix, and a record not yet saved shows 0.
    auto record = [&](const char* suffix) {
        label->SetText(std::to_string(SolidPlayerPrefs::GetInt(scene + suffix, 0)));
    };
    // The first flag set in this order wins; with none set the label is left alone.
    if (PanelTues) battle(&SupportBatailles::unitesTuees);
    else if (PanelRecordTues) record("_unitesTuees");
    else if (PanelPerdus) battle(&SupportBatailles::unitesPerdues);
    else if (PanelRecordPerdus) record("_unitesPerdues");
}

}  // namespace norvane
