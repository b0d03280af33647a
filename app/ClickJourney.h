// Scripted clicks through the screens (`--click NAME`): each named button is clicked in turn, through the
// pointer events a person's mouse produces, once it can be clicked.
#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Vector2.h"

namespace norvane {

// A NAME is an active object's name anywhere in the active scene, or a path from a root ("Canvas/Panel/Ok").
// The click under way waits until its target's button is interactable, it is the topmost interface hit
// at the centre of its screen rect, and kSettle seconds of game time have passed since its scene loaded
// and since the previous click. Then it takes three frames: hover, press, release.
class ClickJourney {
  public:
    // Long enough for a screen's opening fade to let go, short enough to keep journeys quick.
    static constexpr double kSettle = 0.5;

    explicit ClickJourney(std::vector<std::string> names);

    // Once per frame, before the engine steps: feeds the pointer for the click under way.
    void BeforeFrame();
    bool Done() const { return next_ >= names_.size(); }
    // The name still waiting to be clicked; empty when done.
    const std::string& Waiting() const;
    // Game time of the last click done; negative before the first.
    double LastClickTime() const { return lastClick_; }

    // True, with the screen point to click in `centre`, when the object can be clicked now.
    static bool ClickableAt(engine::SceneObject& target, engine::Vector2& centre);

  private:
    enum class Stage { Seek, Press, Release };

    std::vector<std::string> names_;
    std::size_t next_ = 0;
    double lastClick_ = -1.0;
    Stage stage_ = Stage::Seek;
    engine::Ref<engine::SceneObject> target_;
    engine::Vector2 at_;
};

}  // namespace norvane
