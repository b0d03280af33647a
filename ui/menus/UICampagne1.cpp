/*
 * Disables the second battle at Awake while saved progress is 1 or less, a missing entry counting
 * as 0, and swaps this menu for the main one on closing.
 */
#include "ui/menus/UICampagne1.h"

#include "foundation/SolidPlayerPrefs.h"

namespace norvane {

void UICampagne1::Awake() {
    if (engine::Button* b = Bataille2.get(); b && SolidPlayerPrefs::GetInt("Campagne1", 0) <= 1) b->SetInteractable(false);
}

void UICampagne1::CacheCampagne1Menu() {
    object()->SetActive(false);
    if (engine::SceneObject* m = MainMenu.get()) m->SetActive(true);
}

}  // namespace norvane
