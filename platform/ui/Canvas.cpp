/*
 * Gathers the graphics of a scene's canvases into one flat draw list and keeps it between frames.
 * DrawList first checks whether the structure counter, scene, screen size and watched values still
 * read the same. If not, Build picks the canvases that form layers, sorts them, and lets Collect
 * walk each layer's tree depth first, while Inputs notes the values that the next check compares.
 * The kept list is a single static shared by DrawList, DrawListVersion and the pins, without a
 * lock, so those calls belong on one thread. BuildDrawList runs the same walk but notes nothing.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/StructureVersion.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Exact equality, bit for bit: a NaN equals itself, so a constant NaN does not rebuild every frame.
template <class T>
bool Same(const T& a, const T& b) {
    // Comparing bytes only makes sense for types that can be copied as bytes, hence the check.
    // Zero and minus zero differ in their bits, so going from one to the other counts as a change
    // and costs a rebuild.
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The values a draw list was built from, beyond the structure: the kept list holds while they all read
// the same. Component pointers stay valid while the structure counter has not moved.
class Inputs {
  public:
    void Clear() {
        scales_.clear();
        rects_.clear();
        graphics_.clear();
        groups_.clear();
        canvases_.clear();
    }

    // Everything on the object that may shape an item of its own or of a child.
    void Watch(const SceneObject& o) {
        // An object may be watched more than once, for instance a canvas by Build and again by
        // Collect. That repeats a comparison and changes no result.
        scales_.push_back({&o.transform(), o.transform().localScale()});
        for (const auto& owned : o.components()) {
            const Component* c = owned.get();
            if (const auto* rt = dynamic_cast<const RectTransform*>(c))
                rects_.push_back(RectOf(rt));
            else if (const auto* g = dynamic_cast<const Graphic*>(c))
                graphics_.push_back(GraphicOf(g));
            else if (const auto* group = dynamic_cast<const CanvasGroup*>(c))
                groups_.push_back(GroupOf(group));
            else if (const auto* canvas = dynamic_cast<const Canvas*>(c))
                canvases_.push_back(CanvasOf(canvas));
        }
    }

    // Reads each value again through the stored pointers and stops at the first difference. Call
    // it only once the structure counter is known to be unmoved, as KeptList::Holds does, since a
    // removed component would leave its pointer dangling.
    bool Hold() const {
        for (const ScaleIn& s : scales_)
            if (!Same(s.scale, s.transform->localScale())) return false;
        for (const RectIn& r : rects_)
            if (!r.SameAs(RectOf(r.rt))) return false;
        for (const GraphicIn& g : graphics_)
            if (!g.SameAs(GraphicOf(g.graphic))) return false;
        for (const GroupIn& g : groups_)
            if (!g.SameAs(GroupOf(g.group))) return false;
        for (const CanvasIn& c : canvases_)
            if (!c.SameAs(CanvasOf(c.canvas))) return false;
        return true;
    }

  private:
    struct ScaleIn {
        const Transform* transform;
        Vector3 scale;
    };
    struct RectIn {
        const RectTransform* rt;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool SameAs(const RectIn& o) const {
            return Same(anchorMin, o.anchorMin) && Same(anchorMax, o.anchorMax) && Same(pivot, o.pivot) &&
                   Same(anchoredPosition, o.anchoredPosition) && Same(sizeDelta, o.sizeDelta);
        }
    };
    struct GraphicIn {
        const Graphic* graphic;
        Color color, tint;
        bool raycastTarget;
        bool SameAs(const GraphicIn& o) const {
            return Same(color, o.color) && Same(tint, o.tint) && raycastTarget == o.raycastTarget;
        }
    };
    struct GroupIn {
        const CanvasGroup* group;
        float alpha;
        bool interactable, blocksRaycasts, ignoreParentGroups;
        bool SameAs(const GroupIn& o) const {
            return Same(alpha, o.alpha) && interactable == o.interactable && blocksRaycasts == o.blocksRaycasts &&
                   ignoreParentGroups == o.ignoreParentGroups;
        }
    };
    struct CanvasIn {
        const Canvas* canvas;
        int sortingOrder;
        bool overrideSorting, scaleWithScreenSize, interactive;
        float constantScaleFactor;
        Vector2 referenceResolution;
        bool SameAs(const CanvasIn& o) const {
            return sortingOrder == o.sortingOrder && overrideSorting == o.overrideSorting &&
                   scaleWithScreenSize == o.scaleWithScreenSize && interactive == o.interactive &&
                   Same(constantScaleFactor, o.constantScaleFactor) &&
                   Same(referenceResolution, o.referenceResolution);
        }
    };

    static RectIn RectOf(const RectTransform* rt) {
        return {rt, rt->anchorMin, rt->anchorMax, rt->pivot, rt->anchoredPosition, rt->sizeDelta};
    }
    static GraphicIn GraphicOf(const Graphic* g) { return {g, g->color, g->tint(), g->raycastTarget}; }
    static GroupIn GroupOf(const CanvasGroup* g) {
        return {g, g->alpha, g->interactable, g->blocksRaycasts, g->ignoreParentGroups};
    }
    static CanvasIn CanvasOf(const Canvas* c) {
        return {c,           c->sortingOrder,        c->overrideSorting,     c->scaleWithScreenSize,
                c->interactive, c->constantScaleFactor, c->referenceResolution()};
    }

    std::vector<ScaleIn> scales_;
    std::vector<RectIn> rects_;
    std::vector<GraphicIn> graphics_;
    std::vector<GroupIn> groups_;
    std::vector<CanvasIn> canvases_;
};

// The list DrawList hands out, and what it was built from. Two buffers, so a pinned one stays intact.
struct KeptList {
    std::vector<UiDrawItem> buffers[2];
    // The buffer handed out last. A rebuild flips it only when that buffer is pinned.
    int current = 0;
    int pins = 0;
    // The buffer the outermost pin protects, or -1 without a pin, which never equals current.
    int pinned = -1;
    Inputs inputs;
    bool built = false;
    std::uint64_t structure = 0;
    const Scene* scene = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
    std::uint64_t version = 0;

    // The order of the tests matters: && stops at the first false one, so inputs.Hold follows its
    // pointers only when the structure has not changed. Until the first DrawList, built is false
    // and forces a build.
    bool Holds() const {
        return built && structure == StructureVersion::Current() && scene == Scene::Current() &&
               screenWidth == Screen::width() && screenHeight == Screen::height() && inputs.Hold();
    }
};

KeptList& Kept() {
    static KeptList kept;
    return kept;
}

// Looks only above the canvas. One disabled canvas among the ancestors hides the layers beneath
// it, even those that override sorting.
bool HiddenByParentCanvas(const Canvas& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent())
        for (Canvas* above : t->object().GetComponents<Canvas>())
            if (!above->enabled()) return true;
    return false;
}

void Collect(SceneObject& o, Canvas* layer, std::vector<UiDrawItem>& out, bool layerRoot, Inputs* inputs) {
    if (!o.activeInHierarchy()) return;
    if (inputs) inputs->Watch(o);
    // A nested canvas that is off drops its whole subtree. One that overrides sorting is left out
    // because Build collects it as a layer of its own; its items would otherwise appear twice. The
    // layer's root is exempt, or an overriding canvas would skip itself. Watch has to come before
    // this return, so that a later change of the nested canvas's settings is noticed.
    if (!layerRoot)
        if (Canvas* c = o.GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
    // StateOf climbs the parents, so it is asked once per object, and only when there is an
    // enabled graphic to use it.
    bool groupKnown = false;
    CanvasGroup::State group;
    for (Graphic* g : o.GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        if (!groupKnown) {
            group = CanvasGroup::StateOf(o);
            groupKnown = true;
        }
        UiDrawItem item;
        item.graphic = g;
        item.canvas = layer;
        item.screenRect = rt->screenRect();
        item.clipped = RectMask::ClipOf(o, item.clipRect);
        item.color = g->color * g->tint();
        // The group fades whatever colour and tint gave: an alpha of 0.8 in a group at 0.5 becomes
        // 0.4.
        item.color.a *= group.alpha;
        item.blocksRaycasts = group.blocksRaycasts;
        item.interactable = group.interactable;
        out.push_back(item);
    }
    for (Transform* child : o.transform().children()) Collect(child->object(), layer, out, false, inputs);
}

// With `inputs`, also notes what the list was built from.
void Build(std::vector<UiDrawItem>& items, Inputs* inputs) {
    // Cleared before the scene is checked, so without a scene the result is an empty list, not the
    // previous one.
    items.clear();
    Scene* scene = Scene::Current();
    if (!scene) return;
    std::vector<Canvas*> layers;
    for (Canvas* c : scene->FindObjectsOfType<Canvas>()) {
        // Watched before the filter: a canvas that is no layer now must still cause a rebuild when
        // its settings make it one.
        if (inputs) inputs->Watch(*c->object());
        if ((c->isRootCanvas() || c->overrideSorting) && !HiddenByParentCanvas(*c)) layers.push_back(c);
    }
    // The sort is stable, so equal orders keep the sequence the scene returned: A, B and C with
    // orders 1, 0 and 1 come out as B, A, C.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* layer : layers) {
        // Groups, masks, rects and scales above a layer shape it too.
        if (inputs)
            for (Transform* t = layer->transform().parent(); t; t = t->parent()) inputs->Watch(t->object());
        Collect(*layer->object(), layer, items, true, inputs);
    }
}

}  // namespace

void Canvas::SetReferenceResolution(const Vector2& size) {
    // The floor of one keeps scaleFactor from dividing by zero.
    referenceResolution_ = Vector2(std::max(1.0f, size.x), std::max(1.0f, size.y));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->object().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each canvas met on the way up replaces the one before, so the outermost is left at the end.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    // Width alone decides: a screen 1920 wide over a reference width of 1280 gives 1.5, whatever
    // the heights are. Without screen scaling, a constant factor of zero or less counts as 1.
    if (root->scaleWithScreenSize) return static_cast<float>(Screen::width()) / root->referenceResolution_.x;
    return root->constantScaleFactor > 0.0f ? root->constantScaleFactor : 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
    // Example: a 1920 by 1080 screen at factor 1.5 is 1280 by 720 units.
    return Vector2(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) object()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (!EventSystem::current()) EventSystem::Ensure();
}

void Canvas::LateUpdate() {
    // A canvas kept across scenes still needs an event system in the next one.
    if (!EventSystem::current()) EventSystem::Ensure();
}

std::vector<UiDrawItem> Canvas::BuildDrawList() {
    std::vector<UiDrawItem> items;
    Build(items, nullptr);
    return items;
}

const std::vector<UiDrawItem>& Canvas::DrawList() {
    KeptList& k = Kept();
    if (k.Holds()) return k.buffers[k.current];
    // With buffer 0 pinned, the first rebuild moves to buffer 1, and further ones under the same
    // pin reuse buffer 1. So only the pinned list survives; a list returned during the pin lasts
    // until the next rebuild.
    if (k.pinned == k.current) k.current = 1 - k.current;
    k.inputs.Clear();
    Build(k.buffers[k.current], &k.inputs);
    k.built = true;
    k.structure = StructureVersion::Current();
    k.scene = Scene::Current();
    k.screenWidth = Screen::width();
    k.screenHeight = Screen::height();
    ++k.version;
    return k.buffers[k.current];
}

std::uint64_t Canvas::DrawListVersion() {
    return Kept().version;
}

Canvas::DrawListPin::DrawListPin() {
    KeptList& k = Kept();
    // Inner pins only raise the count. The pin protects whichever buffer is current at this
    // moment, so take it after the DrawList call whose result it should keep.
    if (k.pins++ == 0) k.pinned = k.current;
}

Canvas::DrawListPin::~DrawListPin() {
    KeptList& k = Kept();
    if (--k.pins == 0) k.pinned = -1;
}

void Canvas::Register() {
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("scaleFactor", &Canvas::constantScaleFactor)
        .Field("interactive", &Canvas::interactive)
        .Custom("referenceResolution", [](Canvas& c, const nlohmann::json& v, LoadContext& ctx) {
            // Goes through SetReferenceResolution so that a loaded size gets the same floor. A
            // read error returns before the canvas is touched.
            Vector2 size;
            if (auto e = FieldCodec<Vector2>::Read(v, size, ctx); !e.empty()) return e;
            c.SetReferenceResolution(size);
            return std::string();
        });
}

}  // namespace engine
