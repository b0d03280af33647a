// Pointer callbacks bound per event type on an object, from scene data or code; they fire whatever
// the object's widgets think of interactable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Implements the twelve pointer, drag, scroll and selection handlers and turns each call into a
// run of the callbacks stored for that event type. The overrides drop the event data and hand just
// a Type to Fire, so callbacks take no arguments. Since the component is a handler of every one of
// these kinds, the EventSystem's search up from the hit stops at its object even when triggers has
// no entry for the event; a trigger on a child can thus keep drags or scrolls from a parent.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler {
  public:
    // The values are part of the scene format, as an entry may give its event by number. Scroll
    // counts up to 7, then Select jumps to 9, so inserting or reordering names would change what
    // saved numbers mean.
    enum class Type {
        PointerEnter,
        PointerExit,
        PointerDown,
        PointerUp,
        PointerClick,
        Drag,
        Drop,
        Scroll,
        Select = 9,
        Deselect = 10,
        BeginDrag = 13,
        EndDrag = 14
    };
    struct Entry {
        Type type = Type::PointerClick;
        UiEvent<> callback;
    };

    // Scene data: "triggers": [{"event": "PointerEnter" (or its number), "callbacks": [calls]}].
    std::vector<Entry> triggers;

    void AddListener(Type type, std::function<void()> fn);
    // Case-sensitive exact match; out is left untouched when the result is false.
    static bool TypeFromName(std::string_view name, Type& out);

    void OnPointerEnter(PointerEventData&) override { Fire(Type::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Fire(Type::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Fire(Type::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Fire(Type::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Fire(Type::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Fire(Type::BeginDrag); }
    // DragsWithoutThreshold keeps its default, so this component asks for no drag before the
    // threshold.
    void OnDrag(PointerEventData&) override { Fire(Type::Drag); }
    void OnEndDrag(PointerEventData&) override { Fire(Type::EndDrag); }
    void OnDrop(PointerEventData&) override { Fire(Type::Drop); }
    void OnScroll(PointerEventData&) override { Fire(Type::Scroll); }
    void OnSelect(PointerEventData&) override { Fire(Type::Select); }
    void OnDeselect(PointerEventData&) override { Fire(Type::Deselect); }

    static void Register();

  private:
    void Fire(Type type);
};

// Reads one element of triggers; an empty string means success, otherwise it is the error text.
template <>
struct FieldCodec<EventTrigger::Entry> {
    static std::string Read(const nlohmann::json& v, EventTrigger::Entry& out, LoadContext& ctx);
};

}  // namespace engine
