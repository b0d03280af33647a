// The skirmish modes' army shop (scene "Mode_Free_Boutique") on the shared shop frame.
#pragma once

#include "modes/ArmyShop.h"
#include "platform/Event.h"

namespace norvane {

class GestionBoutique : public ArmyShop {
  public:
    using ResetPrixHandler = void (*)(int Budget);
    static inline engine::Event<int> onResetPrixE;

    void Start() override;

  protected:
    void RaiseResetPrix(int budget) override { onResetPrixE.Raise(budget); }
    bool ResetPrixListened() const override { return onResetPrixE.HasSubscribers(); }
    void RecordMachine(int) override {}
    std::string BattleScene() const override;
    std::string CancelScene() const override;
};

}  // namespace norvane
