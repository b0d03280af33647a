// A test of the shared yes/no dialog from the earlier main menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "ui/ModalPanel.h"

namespace norvane {

class TestModalWindow : public engine::Component {
  public:
    engine::Ref<ModalPanel> modalPanel;

    void TestYNC();
    void TestCancelFunction();

    void Awake() override;
};

}  // namespace norvane
