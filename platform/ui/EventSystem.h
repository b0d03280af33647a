// Turns the pointer into interface events each frame: hit test, enter/exit, down/up/click, drags,
// scrolling and selection. One per scene; a canvas makes one when the scene has none.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiDrawItem.h"

namespace engine {

// Rules:
// - The pointer is the mouse (id -1) while no finger is down, else each finger (its id).
// - A hit is the last raycast target in draw order whose rect holds the point: active and enabled,
//   not under a canvas group that lets raycasts through, inside every RectMask above it, on an
//   interactive canvas.
// - Enter and exit go to every object from the hit up to the first object the old and new hits share.
//   A finger enters when it goes down and exits when it lifts.
// - Down, up, click, drag and scroll go to the nearest object up from the hit that has a handler of
//   that kind (every handler component on that object gets it). Up goes to the object that took the down.
// - A click needs the release over the object that took the press, the pointer never farther than
//   pixelDragThreshold (device-independent pixels, times dpi / 96) from where it went down, and never
//   two fingers down at once.
// - A drag starts past the threshold (at once for handles that drag without one); it ends on release
//   with a drop on the object under the pointer.
// - A press selects the nearest selectable up from the hit and deselects the one before; a press on
//   nothing deselects.
class EventSystem : public Component {
  public:
    float pixelDragThreshold = 8.0f;

    static EventSystem* current();
    // The current one, else the first in the scene, else a new object "EventSystem" with one.
    static EventSystem* Ensure();

    float dragThresholdPixels() const;
    SceneObject* currentSelected() const { return selected_.get(); }
    void SetSelected(SceneObject* object);
    // What the given pointer was last found over (-1 the mouse, else a finger id).
    SceneObject* hovered(int pointerId = -1) const;

    static SceneObject* RaycastAt(const Vector2& screen);
    static SceneObject* RaycastAt(const std::vector<UiDrawItem>& items, const Vector2& screen);
    // The mouse or a finger is over a raycast target now.
    static bool IsPointerOverUI();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // One frame of pointer processing (Update runs it).
    void Process();

    static void Register();

  private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<SceneObject>> hoverChain;
        Ref<SceneObject> clickTarget;
        // What the last hit test found, against which list, and whether no handler had run since that
        // list was taken.
        Ref<SceneObject> lastHit;
        std::uint64_t hitListVersion = 0;
        bool hitClean = false;
        bool pressed = false;
        bool isMouse = false;
    };
    struct Sample {
        int id = -1;
        Vector2 position;
        bool began = false;
        bool ended = false;
        bool canceled = false;
        bool isMouse = false;
        int tapCount = 1;
    };

    void ProcessPointers();
    void ProcessPointer(const Sample& s, bool multiTouch);
    void ReleaseAll();
    void Hover(Pointer& p, SceneObject* hit);
    void Press(Pointer& p, SceneObject* hit);
    void Release(Pointer& p, SceneObject* hit, bool allowClick);

    std::map<int, Pointer> pointers_;
    // Kept between frames so an idle frame allocates nothing.
    std::vector<Sample> samples_;
    // The draw list as it was when this frame's processing began (pinned while it runs).
    const std::vector<UiDrawItem>* items_ = nullptr;
    std::uint64_t listVersion_ = 0;
    std::uint64_t callsAtList_ = 0;
    Ref<SceneObject> selected_;
    bool processing_ = false;
    bool releasePending_ = false;
    static inline Ref<EventSystem> current_;
};

}  // namespace engine
