/*
 * Shows short battle messages as a stack of labels copied from one hidden template. A message
 * arrives through the static DisplayMessage or through GameControl's event, and both lead to
 * _DisplayMessage. That method slides the live labels up, adds a copy at the template's spot and
 * starts DestroyMessage, which later shrinks and removes it. msgList is the shared state: its
 * order decides how high each label sits. Start has to run first, because a message is dropped
 * while the template's transform is not cached.
 */
#include "ui/hud/UIGameMessage.h"

#include <algorithm>

#include "battle/flow/GameControl.h"
#include "platform/ObjectCopy.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "ui/widgets/ScreenPlacement.h"

namespace norvane {

void UIGameMessage::Awake() { instance = this; }

void UIGameMessage::Start() {
    engine::SceneObject* tpl = txtGameMessage.get();
    if (!tpl) return;
    txtGameMessageT = &tpl->transform();
    // Place and scale are read once, here, and reused for each copy and as the base of each slide
    // target.
    templatePos_ = InterfaceLocal(*tpl);
    templateScale_ = txtGameMessageT->localScale();
    tpl->SetActive(false);
}

void UIGameMessage::OnEnable() { GameControl::onGameMessageE.Add(this, &UIGameMessage::_DisplayMessage); }

void UIGameMessage::OnDisable() { GameControl::onGameMessageE.Remove(this, &UIGameMessage::_DisplayMessage); }

void UIGameMessage::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer component that has
    // registered itself stays reachable.
    if (instance.get() == this) instance.reset();
}

void UIGameMessage::DisplayMessage(const std::string& msg) {
    if (UIGameMessage* ui = instance.get()) ui->_DisplayMessage(msg);
}

void UIGameMessage::_DisplayMessage(const std::string& msg) {
    engine::SceneObject* tpl = txtGameMessage.get();
    if (!tpl || !txtGameMessageT) return;
    // Dead references go first, since the count below sets the height of each row and a stale
    // entry would leave a gap.
    std::erase_if(msgList, [](const engine::Ref<engine::SceneObject>& m) { return !m; });
    const std::size_t c = msgList.size();
    // With three live messages the targets are 60, 40 and 20 above the template, oldest highest.
    // They are measured from the template and not from the label's present place, so a slide cut
    // short by the next message still ends on the right row.
    for (std::size_t k = 0; k < c; ++k)
        TweenPosition(msgList[k].get(), kSlide,
                      templatePos_ + engine::Vector2(0.0f, kStep * static_cast<float>(c - k)));

    engine::SceneObject* copy = engine::ObjectCopy::Copy(*tpl, txtGameMessageT->parent(), tpl->name() + "(Clone)");
    if (!copy) return;
    SetInterfaceLocal(*copy, templatePos_);
    copy->transform().SetLocalScale(templateScale_);
    if (auto* text = copy->GetComponent<engine::Text>()) text->SetText(msg);
    // A message never takes a tap meant for the board.
    for (engine::Graphic* g : copy->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    copy->SetActive(true);
    // Added only after the slide loop, so the newcomer keeps the template's spot until the next
    // message arrives.
    msgList.emplace_back(copy);
    StartRoutine(DestroyMessage(copy));
}

engine::Routine UIGameMessage::DestroyMessage(engine::Ref<engine::SceneObject> message) {
    co_await engine::WaitRealSeconds{1.25};
    // The shrink takes 0.5 s of the 0.75 s that follow, so it has finished before the object is
    // destroyed.
    TweenScale(message.get(), 0.5f, engine::Vector3(0.01f, 0.01f, 0.01f));
    co_await engine::WaitRealSeconds{0.75};
    // All messages live equally long, so this is the oldest one.
    std::erase_if(msgList, [&](const engine::Ref<engine::SceneObject>& m) { return !m || m == message; });
    if (engine::SceneObject* o = message.get()) engine::Destroy(o);
}

void UIGameMessage::TweenPosition(engine::SceneObject* object, float duration, const engine::Vector2& target) {
    if (!object) return;
    // Finished slides are dropped and a running one for this object is stopped; otherwise two
    // routines would write its position in the same frame.
    std::erase_if(slides_, [](const Slide& s) { return !s.object || !s.routine.IsRunning(); });
    for (Slide& s : slides_)
        if (s.object.get() == object) s.routine.Stop();
    slides_.push_back({engine::Ref<engine::SceneObject>(object), StartRoutine(PositionRoutine(object, duration, target))});
}

void UIGameMessage::TweenScale(engine::SceneObject* object, float duration, const engine::Vector3& target) {
    if (object) StartRoutine(ScaleRoutine(object, duration, target));
}

// Object and target are taken by value because the routine outlives the call that started it.
engine::Routine UIGameMessage::PositionRoutine(engine::Ref<engine::SceneObject> object, float duration,
                                               engine::Vector2 target) {
    engine::SceneObject* o = object.get();
    if (!o) co_return;
    const engine::Vector2 from = InterfaceLocal(*o);
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await engine::NextFrame{};
        // Fetched again after each wait, as the label may have been destroyed in between.
        o = object.get();
        if (!o) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        SetInterfaceLocal(*o, engine::Vector2::Lerp(from, target, std::min(1.0f, elapsed / duration)));
    }
    if ((o = object.get())) SetInterfaceLocal(*o, target);
}

engine::Routine UIGameMessage::ScaleRoutine(engine::Ref<engine::SceneObject> object, float duration,
                                            engine::Vector3 target) {
    engine::SceneObject* o = object.get();
    if (!o) co_return;
    const engine::Vector3 from = o->transform().localScale();
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_await engine::NextFrame{};
        o = object.get();
        if (!o) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        o->transform().SetLocalScale(engine::Vector3::Lerp(from, target, std::min(1.0f, elapsed / duration)));
    }
    if ((o = object.get())) o->transform().SetLocalScale(target);
}

}  // namespace norvane
