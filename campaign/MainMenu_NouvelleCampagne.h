// The main menu's New campaign entry: asks first when a campaign exists, then wipes the hero and the
// campaign's progress, stars and records, and plays the campaign's introduction.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace norvane {

class Gestion_Personnage;
class ModalPanel;

class MainMenu_NouvelleCampagne : public engine::Component {
  public:
    static constexpr const char* kIntroduction = "Campagne1_Cinematique";
    static constexpr const char* kCarte = "Campagne1";

    engine::Ref<ModalPanel> modalPanel;
    std::function<void()> myYesAction;
    std::function<void()> myNoAction;
    std::function<void()> myCancelAction;
    engine::Ref<Gestion_Personnage> MaGestion_Personnage;

    void Awake() override;

    void ClickMoi();
    // False, with one error line, when the scene has no dialog to ask with.
    bool YNC();
    void YesFunction();
    void NoFunction();
    void LancementNouvelleCampagne();
};

}  // namespace norvane
