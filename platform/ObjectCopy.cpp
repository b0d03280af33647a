/*
 * Clones a scene object and its subtree in two passes. The first creates each object, copies its
 * transform and plain component data through the copier registered for the type, and records which
 * copy belongs to which source. The second runs the link functions once that map is complete, so
 * references inside the tree lead to the copies whatever order they were made in, while references
 * to the outside stay as they were. The new root stays inactive until both passes are done.
 */
#include "platform/ObjectCopy.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

namespace {

void CopyGraphic(const Graphic& s, Graphic& d) {
    d.color = s.color;
    d.raycastTarget = s.raycastTarget;
}

void CopySelectable(const Selectable& s, Selectable& d) {
    d.colors = s.colors;
    d.SetInteractable(s.interactable());
}

// Works on a copy of the list, leaving the source's calls alone. A target inside the copied tree
// becomes its counterpart; one outside still points at the shared object.
std::vector<PersistentCall> RemapCalls(const std::vector<PersistentCall>& calls, const CopyMap& map) {
    std::vector<PersistentCall> out = calls;
    for (PersistentCall& call : out) {
        call.target = map.Remap(call.target);
        call.objectValue = map.Remap(call.objectValue);
    }
    return out;
}

void RegisterInterfaceCopiers() {
    ObjectCopy::Register<RectTransform>([](const RectTransform& s, RectTransform& d) {
        d.anchorMin = s.anchorMin;
        d.anchorMax = s.anchorMax;
        d.pivot = s.pivot;
        d.anchoredPosition = s.anchoredPosition;
        d.sizeDelta = s.sizeDelta;
    });
    ObjectCopy::Register<Image>([](const Image& s, Image& d) {
        CopyGraphic(s, d);
        d.sprite = s.sprite;
        d.type = s.type;
        d.fillMethod = s.fillMethod;
        d.fillOrigin = s.fillOrigin;
        d.fillClockwise = s.fillClockwise;
        d.preserveAspect = s.preserveAspect;
        d.SetFillAmount(s.fillAmount());
    });
    ObjectCopy::Register<Text>([](const Text& s, Text& d) {
        CopyGraphic(s, d);
        d.text = s.text;
        d.font = s.font;
        d.fontSize = s.fontSize;
        d.fontStyle = s.fontStyle;
        d.alignment = s.alignment;
        d.richText = s.richText;
        d.lineSpacing = s.lineSpacing;
    });
    ObjectCopy::Register<CanvasGroup>([](const CanvasGroup& s, CanvasGroup& d) {
        d.alpha = s.alpha;
        d.interactable = s.interactable;
        d.blocksRaycasts = s.blocksRaycasts;
        d.ignoreParentGroups = s.ignoreParentGroups;
    });
    // Runtime listeners belong to the original; only the calls bound in data come along.
    ObjectCopy::Register<Button>(CopySelectable, [](const Button& s, Button& d, const CopyMap& map) {
        d.targetGraphic = map.Remap(s.targetGraphic);
        d.onClick.persistentCalls() = RemapCalls(s.onClick.persistentCalls(), map);
    });
    ObjectCopy::Register<Toggle>(
        [](const Toggle& s, Toggle& d) {
            CopySelectable(s, d);
            // Only plain state is set in this pass; the graphic, group and calls must wait for the
            // link function below, since their copies may not exist yet.
            d.SetIsOnWithoutNotify(s.isOn());
        },
        [](const Toggle& s, Toggle& d, const CopyMap& map) {
            d.targetGraphic = map.Remap(s.targetGraphic);
            d.graphic = map.Remap(s.graphic);
            d.group = map.Remap(s.group);
            d.onValueChanged.persistentCalls() = RemapCalls(s.onValueChanged.persistentCalls(), map);
        });
    // There is no plain data to copy, hence the empty first argument. Each entry is built afresh
    // instead of copied whole, so that only its type and persistent calls come across.
    ObjectCopy::Register<EventTrigger>({}, [](const EventTrigger& s, EventTrigger& d, const CopyMap& map) {
        for (const EventTrigger::Entry& e : s.triggers) {
            EventTrigger::Entry entry;
            entry.type = e.type;
            entry.callback.persistentCalls() = RemapCalls(e.callback.persistentCalls(), map);
            d.triggers.push_back(std::move(entry));
        }
    });
}

// A copied component waiting for the link pass. Both pointers are borrowed and used only within
// one Copy call.
struct Pending {
    const Component* source;
    Component* copy;
};

}  // namespace

SceneObject* CopyMap::CopyOf(const SceneObject* source) const {
    auto it = copies_.find(source);
    // Null means the object is not part of the copied tree, which Remap takes as the sign to keep
    // the reference.
    return it == copies_.end() ? nullptr : it->second;
}

Ref<SceneObject> CopyMap::Remap(const Ref<SceneObject>& ref) const {
    SceneObject* copy = CopyOf(ref.get());
    return copy ? Ref<SceneObject>(copy) : ref;
}

std::unordered_map<std::type_index, ObjectCopy::Copier>& ObjectCopy::Copiers() {
    static std::unordered_map<std::type_index, Copier> copiers;
    static bool builtIn = false;
    if (!builtIn) {
        // Raised before registering, so a call back into this function from there gets the map
        // instead of registering again without end.
        builtIn = true;
        RegisterInterfaceCopiers();
    }
    return copiers;
}

// The given name applies to the root alone; children keep the names of their sources.
SceneObject* ObjectCopy::Copy(const SceneObject& source, Transform* parent, std::string name) {
    auto& copiers = Copiers();
    CopyMap map;
    std::vector<Pending> pending;
    std::vector<std::pair<const SceneObject*, SceneObject*>> order;

    // Depth first, parents before children, so the copy keeps the source's sibling order.
    std::function<SceneObject*(const SceneObject&, Transform*, std::string)> build =
        [&](const SceneObject& src, Transform* under, std::string objectName) -> SceneObject* {
        SceneObject* dst = CreateObject(std::move(objectName), under);
        // order is empty only for the root. Switching it off before any component is added keeps
        // the whole subtree inactive in the hierarchy while it is half built.
        if (order.empty()) dst->SetActive(false);
        order.emplace_back(&src, dst);
        map.copies_[&src] = dst;
        dst->SetTag(src.tag());
        dst->SetLayer(src.layer());
        const Transform& st = src.transform();
        dst->transform().SetLocalPosition(st.localPosition());
        dst->transform().SetLocalRotation(st.localRotation());
        dst->transform().SetLocalScale(st.localScale());
        for (const auto& c : src.components()) {
            // The new object already has its own Transform, whose local values were set above.
            if (dynamic_cast<const Transform*>(c.get())) continue;
            // typeid yields the exact runtime type, so a subclass needs its own registration; the
            // copier of its base is not used for it.
            auto it = copiers.find(std::type_index(typeid(*c)));
            if (it == copiers.end()) {
                Log::Warning("ObjectCopy: '" + src.name() + "' has a component that is not copied (" +
                             typeid(*c).name() + ")");
                // A type without a copier costs only that component; the rest of the object is
                // still copied.
                continue;
            }
            Component* made = it->second.make(*c, *dst);
            made->SetEnabled(c->enabled());
            pending.push_back({c.get(), made});
        }
        for (Transform* child : st.children()) {
            SceneObject* d = build(child->object(), &dst->transform(), child->object().name());
            // Set after the child's subtree is complete; an active child still stays inactive in
            // the hierarchy because the root is off.
            d->SetActive(child->object().activeSelf());
        }
        return dst;
    };
    SceneObject* root = build(source, parent, std::move(name));
    // Only types found in copiers were queued, so at() cannot throw here. Types without references
    // have an empty link and are passed over.
    for (const Pending& p : pending)
        if (const auto& link = copiers.at(std::type_index(typeid(*p.source))).link) link(*p.source, *p.copy, map);
    // Must come last: switching the root on earlier would activate components whose references
    // still point into the source tree.
    root->SetActive(source.activeSelf());
    return root;
}

}  // namespace engine
