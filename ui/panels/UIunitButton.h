// A card of an army shop: a unit offered, bought or mandatory, or a war machine offered or bought. It shows
// the unit's portrait and price, greys out when the budget cannot pay it, shows the unit card on hover and
// passes a double tap to the shop.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/Image.h"

namespace norvane {

class ArmyShop;
class GestionBoutique;
class Dailyrun_GestionBoutique;
class Unit;

class UIunitButton : public engine::Component,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::IPointerClickHandler {
  public:
    int Ref = -1;
    int MonPrixBaliste = 9;
    engine::Ref<engine::SceneObject> MonTextBaliste;
    int MonPrixCatapulte = 16;
    engine::Ref<engine::SceneObject> MonTextCatapulte;
    int MonPrix = 0;
    std::string MonImage;
    int MonType = 0;
    engine::Ref<GestionBoutique> MaGestionBoutique;
    engine::Ref<Dailyrun_GestionBoutique> MaGestionBoutique_DR;
    // Unscaled seconds of the tap that opened a pair; a pair that fired leaves none open.
    double LastClickTime = 0;
    float DoubleClickDelai = 0.3f;
    engine::Ref<engine::Image> Image_Cadre;

    void onResetPrix(int Budget);
    // The picture the card shows.
    std::string PortraitSprite() const;
    bool Pressable() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

  private:
    bool IsMachineOffer() const { return MonType == 4 || MonType == 5; }
    // The shops present, skirmish first.
    template <class Fn>
    void ForEachShop(Fn fn) const;
    void Refresh(const ArmyShop& shop, int budget);

    bool pairOpen_ = false;
    // A card whose Ref lies outside its list: no portrait, no price, no taps.
    bool invalid_ = false;
};

}  // namespace norvane
