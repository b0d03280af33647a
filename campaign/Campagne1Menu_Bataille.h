// A story battle's button on the campaign map: hidden until the battle is open, cyan for the newest one,
// and its bonus battle reachable only once the battle's star is owned.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class Campagne1_Script;
class UICampagne1_TableauBataille;

// The normal colour of a battle button that asks to be played.
inline constexpr engine::Color kCouleurNouvelleBataille{0.0f, 1.0f, 1.0f, 1.0f};

class Campagne1Menu_Bataille : public engine::Component {
  public:
    int MonNumeroBataille = 1;
    engine::Ref<UICampagne1_TableauBataille> MonTableauBataille;
    engine::Ref<Campagne1_Script> MonCampagne1_Script;
    engine::Ref<engine::SceneObject> EtoilePleine;
    engine::Ref<engine::SceneObject> PanelBatailleBonus;

    void Start() override;
    // Fills the board for this battle without moving the selector.
    void ClickMoi();
};

class Campagne1Menu_BatailleBonus : public engine::Component {
  public:
    int MonNumeroBataille = 101;

    void Start() override;
};

}  // namespace norvane
