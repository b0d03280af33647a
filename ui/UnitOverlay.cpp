/*
 * Shows a unit's state above it: icons, effect slots and a damage preview. Init subscribes to the
 * unit events and binds the parts by child name; it runs from Awake and again from Clone, so it
 * must bear repetition. The events reach all subscribed overlays, and each handler acts only when
 * the unit's MonUnitOverlay is this one. A preview goes from OnUnitAffichageDG to AffichageDegats
 * and is taken down by EffacageDegats.
 */
#include "ui/UnitOverlay.h"

#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/ui/Graphic.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// "TextEffect3" for the prefix "TextEffect": one of the eight numbered slots.
bool IsSlot(std::string_view name, std::string_view prefix) {
    // The name must be exactly one character longer than the prefix, so "TextEffect12" is no slot.
    // With eight slots the last digit runs from '1' to '8', which rules out "TextEffect0" and
    // "TextEffect9".
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return false;
    const char digit = name.back();
    return digit >= '1' && digit <= '0' + UnitOverlay::kEffectSlots;
}

// Gives an empty reference when the object lacks the component, so users of a part test it first.
template <class T>
engine::Ref<T> Part(engine::Transform& t) {
    return engine::Ref<T>(t.object().GetComponent<T>());
}

}  // namespace

void UnitOverlay::Awake() {
    Init();
}

void UnitOverlay::OnDestroy() {
    // The events are static and outlive this overlay; left subscribed, they would call into a
    // destroyed object.
    Unsubscribe();
}

void UnitOverlay::Subscribe() {
    // Init may run again; the overlay stays subscribed once.
    Unsubscribe();
    Unit::onUnitAffichageDGE.Add(this, &UnitOverlay::OnUnitAffichageDG);
    Unit::onUnitEffaceDGE.Add(this, &UnitOverlay::OnUnitEffaceDG);
    Unit::onUnitRewindActionsE.Add(this, &UnitOverlay::OnUnitRewindActions);
}

void UnitOverlay::Unsubscribe() {
    Unit::onUnitAffichageDGE.Remove(this, &UnitOverlay::OnUnitAffichageDG);
    Unit::onUnitEffaceDGE.Remove(this, &UnitOverlay::OnUnitEffaceDG);
    Unit::onUnitRewindActionsE.Remove(this, &UnitOverlay::OnUnitRewindActions);
}

void UnitOverlay::OnUnitAffichageDG(Unit* u, int DG) {
    if (u && u->MonUnitOverlay.get() == this) AffichageDegats(DG);
}

void UnitOverlay::OnUnitEffaceDG(Unit* u) {
    if (u && u->MonUnitOverlay.get() == this) EffacageDegats();
}

// The rewind gave back the turn's moves and attacks: their icons show again.
void UnitOverlay::OnUnitRewindActions(Unit* u) {
    if (!u || u->MonUnitOverlay.get() != this) return;
    if (iconMVT) iconMVT->object()->SetActive(true);
    if (iconCBT) iconCBT->object()->SetActive(true);
    // The second attack's icon returns only for a unit whose SecondeAttaque image is enabled.
    if (iconCBT2 && SecondeAttaque && SecondeAttaque->enabled()) iconCBT2->object()->SetActive(true);
}

void UnitOverlay::Init() {
    // A hidden copy is bound here before it wakes, and its unit may already ask of it.
    Subscribe();
    rootObj = object();
    BindRoot();
    // Emptied before the root check, so a second Init does not double the slots and an overlay
    // without a root has none. The lists follow the order of the children, not the digits in their
    // names.
    iconEffet.clear();
    textEffet.clear();
    if (!rootT) return;
    for (engine::Transform* child : rootT->children()) {
        const std::string& name = child->object().name();
        // The true includes inactive graphics, so a part that is shown later does not start
        // catching the pointer.
        if (name == "NonInteractif") {
            // Only the effect icons take the pointer; the rest never hides a tap on the unit below.
            for (engine::Graphic* g : child->object().GetComponentsInChildren<engine::Graphic>(true))
                g->raycastTarget = false;
            for (engine::Transform* part : child->children()) {
                const std::string& n = part->object().name();
                if (n == "HPBar") {
                    if (engine::Transform* bar = part->Find("Bar")) TransformbarHP = Part<engine::RectTransform>(*bar);
                } else if (n == "FondAffDG") {
                    // Two layouts are accepted: the number and death icon may sit under this
                    // background or directly beside it, as the next branches handle. If both
                    // exist, the later child wins.
                    iconFondAffDG = Part<engine::Image>(*part);
                    if (engine::Transform* t = part->Find("TextAffDG")) TextAffDG = Part<engine::Text>(*t);
                    if (engine::Transform* t = part->Find("TDMAffDG")) iconTDMAffDG = Part<engine::Image>(*t);
                } else if (n == "TextAffDG") {
                    TextAffDG = Part<engine::Text>(*part);
                } else if (n == "TDMAffDG") {
                    iconTDMAffDG = Part<engine::Image>(*part);
                } else if (n == "IconMVT") {
                    iconMVT = Part<engine::Image>(*part);
                } else if (n == "IconCBT") {
                    iconCBT = Part<engine::Image>(*part);
                } else if (n == "SecondeAttaque") {
                    SecondeAttaque = Part<engine::Image>(*part);
                } else if (n == "IconCBT2") {
                    iconCBT2 = Part<engine::Image>(*part);
                } else if (n == "TextHP") {
                    textHP = Part<engine::Text>(*part);
                } else if (n == "BarHPFond") {
                    barHPFond = Part<engine::Image>(*part);
                } else if (IsSlot(n, "TextEffect")) {
                    textEffet.push_back(Part<engine::Text>(*part));
                }
            }
        } else if (name == "Effects") {
            for (engine::Transform* icon : child->children())
                if (IsSlot(icon->object().name(), "Effect")) iconEffet.push_back(Part<engine::Image>(*icon));
        }
    }
    if (engine::Text* t = lbText.get()) t->SetText("");
    if (engine::Text* t = lbTextShadow.get()) t->SetText("");
}

UnitOverlay* UnitOverlay::Clone(const std::string& name) const {
    // Before Init has run rootObj is empty, so the component's own object stands in for it.
    const engine::SceneObject* source = rootObj ? rootObj.get() : object();
    if (!source) {
        engine::Log::Error("UnitOverlay: cannot clone an overlay whose object is gone");
        return nullptr;
    }
    // The copy goes under the source's parent. An empty name turns "Overlay" into
    // "Overlay(Clone)".
    engine::SceneObject* copy = engine::ObjectCopy::Copy(
        *source, source->transform().parent(), name.empty() ? source->name() + "(Clone)" : name);
    UnitOverlay* overlay = copy ? copy->GetComponent<UnitOverlay>() : nullptr;
    if (!overlay) {
        engine::Log::Error("UnitOverlay: the copy of " + source->name() + " has no overlay");
        return nullptr;
    }
    // A hidden copy wakes only when first shown, so it is bound now.
    overlay->Init();
    // Sets the source's local scale on the copy explicitly, as the last step before it is handed
    // out.
    copy->transform().SetLocalScale(source->transform().localScale());
    return overlay;
}

bool UnitOverlay::IsFree() const {
    // Free covers both a reference with no unit behind it and a unit that still exists but already
    // counts as destroyed.
    const Unit* u = unit.get();
    return !u || u->IsDestroyed();
}

void UnitOverlay::AffichageDegats(int DG) {
    if (engine::Image* fond = iconFondAffDG.get()) {
        // The object is activated as well as the image, because EffacageDegats deactivates the
        // whole object and enabling the image alone would show nothing.
        fond->object()->SetActive(true);
        fond->SetEnabled(true);
    }
    // Exactly one of number and death icon, so a new preview never leaves the other one showing.
    const bool death = DG == -1;
    if (engine::Text* number = TextAffDG.get()) {
        number->SetEnabled(!death);
        if (!death) number->SetText(std::to_string(DG));
    }
    if (engine::Image* skull = iconTDMAffDG.get()) skull->SetEnabled(death);
}

void UnitOverlay::EffacageDegats() {
    // The number and icon are switched off on their own too, since in the layout where they sit
    // beside the background, hiding it would leave them visible.
    if (engine::Image* fond = iconFondAffDG.get()) fond->object()->SetActive(false);
    if (engine::Text* number = TextAffDG.get()) number->SetEnabled(false);
    if (engine::Image* skull = iconTDMAffDG.get()) skull->SetEnabled(false);
}

}  // namespace norvane
