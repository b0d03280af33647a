#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/ComponentRegistry.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

bool HiddenByParentCanvas(const Canvas& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent())
        for (Canvas* above : t->object().GetComponents<Canvas>())
            if (!above->enabled()) return true;
    return false;
}

void Collect(SceneObject& o, Canvas* layer, std::vector<UiDrawItem>& out, bool layerRoot) {
    if (!o.activeInHierarchy()) return;
    if (!layerRoot)
        if (Canvas* c = o.GetComponent<Canvas>(); c && (!c->enabled() || c->overrideSorting)) return;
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
        item.color.a *= group.alpha;
        item.blocksRaycasts = group.blocksRaycasts;
        item.interactable = group.interactable;
        out.push_back(item);
    }
    for (Transform* child : o.transform().children()) Collect(child->object(), layer, out, false);
}

}  // namespace

void Canvas::SetReferenceResolution(const Vector2& size) {
    referenceResolution_ = Vector2(std::max(1.0f, size.x), std::max(1.0f, size.y));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->object().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    if (root->scaleWithScreenSize) return static_cast<float>(Screen::width()) / root->referenceResolution_.x;
    return root->constantScaleFactor > 0.0f ? root->constantScaleFactor : 1.0f;
}

Vector2 Canvas::size() const {
    const float s = scaleFactor();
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
    Scene* scene = Scene::Current();
    if (!scene) return items;
    std::vector<Canvas*> layers;
    for (Canvas* c : scene->FindObjectsOfType<Canvas>())
        if ((c->isRootCanvas() || c->overrideSorting) && !HiddenByParentCanvas(*c)) layers.push_back(c);
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* layer : layers) Collect(*layer->object(), layer, items, true);
    return items;
}

void Canvas::Register() {
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("scaleFactor", &Canvas::constantScaleFactor)
        .Field("interactive", &Canvas::interactive)
        .Custom("referenceResolution", [](Canvas& c, const nlohmann::json& v, LoadContext& ctx) {
            Vector2 size;
            if (auto e = FieldCodec<Vector2>::Read(v, size, ctx); !e.empty()) return e;
            c.SetReferenceResolution(size);
            return std::string();
        });
}

}  // namespace engine
