// The earlier main menu: its challenge and campaign sub-menus come and go by fade-out animations, each
// with its transition sound.
#pragma once

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "ui/widgets/UIsons.h"

namespace Vyrn {

class UIMainMenu : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator, Defisanimator, Campagne1animator;
    engine::Ref<engine::SceneObject> MenuDefis, MenuCampagne1;
    engine::Ref<norvane::UIsons> MonUIsons;

    static constexpr int kSonTransition = 21;

    void BoutonDefis();
    void BoutonCampagne1();
    void BoutonDefisRetourMenu();
    void BoutonCampagne1RetourMenu();
    void CacheMainMenu(int destination);

    void Awake() override;

  private:
    void Transition(const char* state);
};

}  // namespace Vyrn
