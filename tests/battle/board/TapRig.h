// A camera looking straight down on the board and taps through the engine's input feed, for tests that
// drive the board with the player's fingers.
#pragma once

#include "battle/board/Tile.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"

namespace battle_test {

class TapRig {
  public:
    TapRig() {
        engine::SceneObject* cam = engine::CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition(engine::Vector3(0, 12, 0));
        cam->transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
        camera_ = cam->AddComponent<engine::Camera>();
    }

    engine::Vector2 ScreenOf(const norvane::Tile* t) const {
        const engine::Vector3 p = camera_->WorldToScreenPoint(t->GetPos());
        return engine::Vector2(p.x, p.y);
    }

    // Down in one frame, up in the next.
    void Tap(engine::Engine& e, const norvane::Tile* t, int finger = 0) const {
        const engine::Vector2 p = ScreenOf(t);
        engine::InputFeed::TouchBegin(finger, p);
        e.Step(1.0 / 60.0);
        engine::InputFeed::TouchEnd(finger, p);
        e.Step(1.0 / 60.0);
    }

  private:
    engine::Camera* camera_ = nullptr;
};

}  // namespace battle_test
