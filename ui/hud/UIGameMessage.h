// The battle's messages on the HUD: each new one appears at the template's spot, older ones slide up, and
// each shrinks away after two seconds of real time, so they also run while the game is paused.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace norvane {

class UIGameMessage : public engine::Component {
  public:
    static constexpr float kSlide = 0.15f;
    static constexpr float kStep = 20.0f;

    static inline engine::Ref<UIGameMessage> instance;

    // Scene data: the hidden label whose place and scale new messages take.
    engine::Ref<engine::SceneObject> txtGameMessage;
    engine::Transform* txtGameMessageT = nullptr;
    // Oldest first.
    std::vector<engine::Ref<engine::SceneObject>> msgList;

    static void DisplayMessage(const std::string& msg);
    void _DisplayMessage(const std::string& msg);

    // Linear, in unscaled time, one step per frame, exactly at the target at the end; a new slide of the same
    // object replaces the running one.
    void TweenPosition(engine::SceneObject* object, float duration, const engine::Vector2& target);
    void TweenScale(engine::SceneObject* object, float duration, const engine::Vector3& target);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    struct Slide {
        engine::Ref<engine::SceneObject> object;
        engine::RoutineHandle routine;
    };
    std::vector<Slide> slides_;
    engine::Vector2 templatePos_;
    engine::Vector3 templateScale_{1.0f, 1.0f, 1.0f};

    engine::Routine DestroyMessage(engine::Ref<engine::SceneObject> message);
    engine::Routine PositionRoutine(engine::Ref<engine::SceneObject> object, float duration, engine::Vector2 target);
    engine::Routine ScaleRoutine(engine::Ref<engine::SceneObject> object, float duration, engine::Vector3 target);
};

}  // namespace norvane
