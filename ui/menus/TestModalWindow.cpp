/*
 * Takes the dialog instance at Awake and opens it with one question and two callbacks that just
 * write to the log, so either answer leaves the game unchanged.
 */
#include "ui/menus/TestModalWindow.h"

#include "platform/Log.h"

namespace norvane {

void TestModalWindow::Awake() {
    modalPanel = ModalPanel::Instance();
}

void TestModalWindow::TestYNC() {
    if (ModalPanel* p = modalPanel.get())
        p->Choice("Do you want to spawn this sphere?", [] { engine::Log::Info("Heck yeah! Yup!"); },
                  [] { engine::Log::Info("No way, José!"); });
}

void TestModalWindow::TestCancelFunction() {
    engine::Log::Info("I give up!");
}

}  // namespace norvane
