#include "app/ClickJourney.h"

#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace norvane {

ClickJourney::ClickJourney(std::vector<std::string> names) : names_(std::move(names)) {}

const std::string& ClickJourney::Waiting() const {
    static const std::string none;
    return Done() ? none : names_[next_];
}

bool ClickJourney::ClickableAt(engine::SceneObject& target, engine::Vector2& centre) {
    if (!target.IsAlive() || !target.activeInHierarchy()) return false;
    auto* rect = target.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // A button counts only when a press on it would do something; an object without one (a bare
    // EventTrigger) still needs the canvas groups above to let it be worked.
    if (auto* button = target.GetComponent<engine::Selectable>()) {
        if (!button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    } else if (!engine::CanvasGroup::StateOf(target).interactable) {
        return false;
    }
    centre = rect->screenRect().center();
    // A fade, a modal panel or a blocker over it takes the press instead.
    engine::SceneObject* hit = engine::EventSystem::RaycastAt(centre);
    return hit && hit->transform().IsChildOf(target.transform());
}

void ClickJourney::BeforeFrame() {
    if (Done()) return;
    const double now = engine::Time::time();
    switch (stage_) {
        case Stage::Seek: {
            if (engine::Time::timeSinceLevelLoad() < kSettle) return;
            if (lastClick_ >= 0.0 && now - lastClick_ < kSettle) return;
            // Looked up every frame: a click may have loaded another scene since.
            engine::SceneObject* target = engine::SceneObject::Find(names_[next_]);
            if (!target || !ClickableAt(*target, at_)) return;
            // The pointer needs a processor; the game's canvases make one, a bare scene may lack it.
            engine::EventSystem::Ensure();
            target_ = target;
            engine::InputFeed::MouseMove(at_);
            stage_ = Stage::Press;
            return;
        }
        case Stage::Press: {
            // Something may have covered or locked it during the hover frame: start over, nothing pressed.
            engine::SceneObject* target = target_.get();
            if (!target || !ClickableAt(*target, at_)) {
                stage_ = Stage::Seek;
                return;
            }
            engine::InputFeed::MouseMove(at_);
            engine::InputFeed::MouseButton(0, true);
            stage_ = Stage::Release;
            return;
        }
        case Stage::Release:
            // Always let go, even of a target that went away, so the button is never left held.
            engine::InputFeed::MouseMove(at_);
            engine::InputFeed::MouseButton(0, false);
            engine::Log::Info("Clicked " + names_[next_]);
            lastClick_ = now;
            ++next_;
            target_ = nullptr;
            stage_ = Stage::Seek;
            return;
    }
}

}  // namespace norvane
