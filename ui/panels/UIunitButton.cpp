/*
 * Runs one card of an army shop, from its price and portrait to its taps. Start finds the shops on
 * the main camera and asks them for the unit behind Ref and MonType, or takes a fixed price for a
 * war machine. Afterwards each price reset event carries the budget, and Refresh decides whether
 * the button can be used. Taps and hovering go back to the shops through ForEachShop, so the card
 * works the same with either kind of shop.
 */
#include "ui/panels/UIunitButton.h"

#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/GestionBoutique.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "units/Unit.h"

namespace norvane {

// Calls fn with the common ArmyShop base of each shop found and does nothing when there is none.
// Before Start has looked them up, both references may still be empty.
template <class Fn>
void UIunitButton::ForEachShop(Fn fn) const {
    if (GestionBoutique* s = MaGestionBoutique.get()) fn(*static_cast<ArmyShop*>(s));
    if (Dailyrun_GestionBoutique* s = MaGestionBoutique_DR.get()) fn(*static_cast<ArmyShop*>(s));
}

void UIunitButton::OnEnable() {
    GestionBoutique::onResetPrixE.Add(this, &UIunitButton::onResetPrix);
    Dailyrun_GestionBoutique::onResetPrixE.Add(this, &UIunitButton::onResetPrix);
}

void UIunitButton::OnDisable() {
    GestionBoutique::onResetPrixE.Remove(this, &UIunitButton::onResetPrix);
    Dailyrun_GestionBoutique::onResetPrixE.Remove(this, &UIunitButton::onResetPrix);
}

void UIunitButton::Start() {
    if (engine::Camera* cam = engine::Camera::main()) {
        MaGestionBoutique = cam->GetComponent<GestionBoutique>();
        MaGestionBoutique_DR = cam->GetComponent<Dailyrun_GestionBoutique>();
    }
    auto showPrice = [this] {
        for (engine::Transform* c : transform().children())
            if (c->object().name() == "MonText")
                if (auto* t = c->object().GetComponent<engine::Text>()) t->SetText(std::to_string(MonPrix));
    };
    // Machine cards have no unit behind them, so they leave before the lookup and keep the picture
    // they already have. They start greyed out if the shop already has a machine.
    if (IsMachineOffer()) {
        MonPrix = MonType == ArmyShop::kOffreBaliste ? MonPrixBaliste : MonPrixCatapulte;
        showPrice();
        ForEachShop([this](ArmyShop& shop) {
            if (shop.MachineDeGuerre)
                if (auto* b = GetComponent<engine::Button>()) b->SetInteractable(false);
        });
        return;
    }
    bool anyShop = false;
    ForEachShop([&](ArmyShop&) { anyShop = true; });
    if (!anyShop) return;
    if (MonType >= ArmyShop::kOffre && MonType <= ArmyShop::kObligatoire) {
        const Unit* u = nullptr;
        ForEachShop([&](ArmyShop& shop) {
            // The first shop that knows the card supplies the unit; a later one is not asked.
            if (!u) u = shop.UnitOfCard(Ref, MonType);
        });
        if (!u) {
            engine::Log::Warning("Shop card of kind " + std::to_string(MonType) + " has Ref " + std::to_string(Ref) +
                                 " outside its list: it stays empty");
            // The flag outlasts the greyed button: without it the next price reset could enable
            // the card again.
            invalid_ = true;
            if (auto* b = GetComponent<engine::Button>()) b->SetInteractable(false);
            return;
        }
        MonImage = u->iconSprite;
        MonPrix = u->value;
    }
    // Kinds outside the unit range arrive here with the MonImage and MonPrix they were given
    // beforehand.
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(MonImage);
    showPrice();
}

std::string UIunitButton::PortraitSprite() const {
    const auto* image = GetComponent<engine::Image>();
    return image ? image->sprite : MonImage;
}

bool UIunitButton::Pressable() const {
    const auto* b = GetComponent<engine::Button>();
    // A card without a Button component counts as pressable unless it is invalid.
    return !invalid_ && (!b || b->interactable());
}

void UIunitButton::onResetPrix(int Budget) {
    ForEachShop([&](ArmyShop& shop) { Refresh(shop, Budget); });
}

void UIunitButton::Refresh(const ArmyShop& shop, int budget) {
    if (invalid_) return;
    const engine::SceneObject* bought = shop.ParentUnitesAchetees.get();
    // Cards under the bought units' parent keep their state, so a low budget does not grey out
    // what is already paid for.
    if (bought && transform().IsChildOf(bought->transform())) return;
    auto* b = GetComponent<engine::Button>();
    if (!b) return;
    // A budget equal to the price is enough: 9 pays for a card at 9, 8 does not. A machine also
    // stays grey while the shop has one, whatever the budget.
    b->SetInteractable(budget >= MonPrix && !(IsMachineOffer() && shop.MachineDeGuerre));
}

void UIunitButton::OnPointerClick(engine::PointerEventData&) {
    if (!Pressable()) return;
    const double now = engine::Time::unscaledTime();
    // Taps at 10.0 and 10.2 seconds fire. Taps at 10.0 and 10.4 do not, but the second opens a new
    // pair that a tap at 10.6 completes. Unscaled time keeps the delay the same when the game is
    // paused or sped up.
    if (pairOpen_ && now - LastClickTime < DoubleClickDelai) {
        // The pair is used up: a third tap opens a new one.
        pairOpen_ = false;
        engine::SceneObject* self = object();
        ForEachShop([&](ArmyShop& shop) { shop.EventUnite(Ref, MonType, self); });
        return;
    }
    pairOpen_ = true;
    LastClickTime = now;
}

void UIunitButton::OnPointerEnter(engine::PointerEventData&) {
    auto show = [](const engine::Ref<engine::SceneObject>& o, bool on) {
        if (engine::SceneObject* s = o.get()) s->SetActive(on);
    };
    if (MonType >= ArmyShop::kOffre && MonType <= ArmyShop::kObligatoire) {
        if (invalid_) return;
        if (engine::Image* cadre = Image_Cadre.get()) cadre->SetColor(engine::Color::red);
        ForEachShop([this](ArmyShop& shop) {
            if (Unit* u = shop.UnitOfCard(Ref, MonType)) shop.AffichageToolTip(u);
        });
    } else if (IsMachineOffer()) {
        if (engine::Image* cadre = Image_Cadre.get()) cadre->SetColor(engine::Color::red);
        // Each text is set on or off by the kind, so showing one also hides the other.
        show(MonTextBaliste, MonType == ArmyShop::kOffreBaliste);
        show(MonTextCatapulte, MonType == ArmyShop::kOffreCatapulte);
    }
}

void UIunitButton::OnPointerExit(engine::PointerEventData&) {
    // The frame turns white again for every kind, including cards whose hover left it unchanged.
    if (engine::Image* cadre = Image_Cadre.get()) cadre->SetColor(engine::Color::white);
    if (IsMachineOffer()) {
        if (engine::SceneObject* s = MonTextBaliste.get()) s->SetActive(false);
        if (engine::SceneObject* s = MonTextCatapulte.get()) s->SetActive(false);
    }
}

}  // namespace norvane
