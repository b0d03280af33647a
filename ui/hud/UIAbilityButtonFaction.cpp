/*
 * Drives one faction-ability button whose ability is picked by Ref, an index into the faction
 * ability list. Awake settles Ref from the two scene flags, then Start copies the list, checks the
 * index and fills in the parts that do not change. From there the button is event driven:
 * selecting a unit, clearing the selected ability or pressing the button leads to
 * OnRefreshButtons, which redraws cooldown, uses and colour. Subscriptions last from OnEnable to
 * OnDisable.
 */
#include "ui/hud/UIAbilityButtonFaction.h"

#include <string>

#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "units/AbilityManagerFaction.h"
#include "units/Unit.h"

namespace norvane {

namespace {

// An unbound label is skipped, so a scene may leave out parts of the tooltip.
void Ecrit(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void MontreBouton(const engine::Ref<engine::Button>& b, bool show) {
    if (engine::Button* bt = b.get()) bt->object()->SetActive(show);
}

}  // namespace

void UIAbilityButtonFaction::Awake() {
    // Catapulte wins if both flags are set. With neither, Ref keeps the value it already had, -1
    // unless scene data changed it.
    if (Catapulte)
        Ref = kRefCatapulte;
    else if (Baliste)
        Ref = kRefBaliste;
}

void UIAbilityButtonFaction::Start() {
    if (engine::SceneObject* t = tooltipObj.get()) t->SetActive(false);
    currentFacAbilityList = AbilityManagerFaction::GetAbilityDBList();
    // -1 is a deliberate "none" and stays silent; another index outside the list is logged and
    // then treated as none. With four abilities the valid indices are 0 to 3, so kRefBaliste (4)
    // would switch the button off.
    if (Ref != -1 && !RefValide()) {
        engine::Log::Warning("UIAbilityButtonFaction: no faction ability " + std::to_string(Ref) + " among " +
                             std::to_string(currentFacAbilityList.size()) + "; the button is off");
        Ref = -1;
    }
    if (Ref == -1) {
        object()->SetActive(false);
        return;
    }
    const FactionAbility& ab = currentFacAbilityList[static_cast<std::size_t>(Ref)];
    if (engine::SceneObject* b = ImageBanniere.get())
        if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(ab.icon);
    if (engine::Image* v = lbTooltipvignette.get()) v->SetSprite(ab.icon);
    Ecrit(lbTooltipName, ab.name);
    Ecrit(lbTooltipDesp, ab.desp);
    Ecrit(lbTooltipDuree, "");
    Ecrit(lbTooltipCooldown, "");
    // Stays hidden until one of the events triggers a refresh.
    MontreBouton(MonBouton, false);
}

void UIAbilityButtonFaction::OnEnable() {
    Unit::onUnitSelectedE.Add(this, &UIAbilityButtonFaction::OnUnitSelected);
    // OnRefreshButtons is overloaded, so the cast picks the version without a parameter. OnDisable
    // has to name the same overload for the removal to match.
    AbilityManagerFaction::onClearSelectedAbilityE.Add(
        this, static_cast<void (UIAbilityButtonFaction::*)()>(&UIAbilityButtonFaction::OnRefreshButtons));
}

void UIAbilityButtonFaction::OnDisable() {
    Unit::onUnitSelectedE.Remove(this, &UIAbilityButtonFaction::OnUnitSelected);
    AbilityManagerFaction::onClearSelectedAbilityE.Remove(
        this, static_cast<void (UIAbilityButtonFaction::*)()>(&UIAbilityButtonFaction::OnRefreshButtons));
}

void UIAbilityButtonFaction::OnAbilityButton() {
    // Select first, then refresh: the colour is chosen by comparing Ref with the manager's
    // selected ID.
    AbilityManagerFaction::SelectAbility(Ref);
    OnRefreshButtons();
}

void UIAbilityButtonFaction::OnHoverAbilityButton() {
    if (engine::SceneObject* t = tooltipObj.get()) t->SetActive(true);
}

void UIAbilityButtonFaction::OnExitHoverAbilityButton() {
    if (engine::SceneObject* t = tooltipObj.get()) t->SetActive(false);
}

void UIAbilityButtonFaction::OnRefreshButtons(Unit*) {
    OnRefreshButtons();
}

void UIAbilityButtonFaction::OnRefreshButtons() {
    // Also covers a refresh that arrives before Start has filled the list.
    if (!RefValide()) {
        MontreBouton(MonBouton, false);
        return;
    }
    const FactionAbility& ab = currentFacAbilityList[static_cast<std::size_t>(Ref)];
    const int duree = ab.GetDuration();
    // Fixed French labels in every language.
    Ecrit(lbTooltipDuree, duree <= 0 ? "Duree : Instantane" : "Duree : " + std::to_string(duree) + " tour(s)");
    Ecrit(lbTooltipCooldown, "Cooldown : " + std::to_string(ab.cooldown) + " tour(s)");
    const float restant = ab.currentCD.duration;
    // The icon fills up as the cooldown runs out: with a cooldown of 4 and 1 remaining, the fill
    // is 1 - 1/4 = 0.75.
    const int cd = ab.GetCooldown();
    if (engine::Image* icon = imageIcon.get()) {
        icon->SetSprite(ab.icon);
        // An ability without a cooldown is always full.
        icon->SetFillAmount(cd > 0 ? 1.0f - restant / static_cast<float>(cd) : 1.0f);
        icon->color = ab.IsAvailable().empty() ? engine::Color(1, 1, 1, 1) : engine::Color(0.125f, 0.125f, 0.125f, 1);
    }
    Ecrit(coolDown, restant > 0 ? engine::NumberFormat::FormatShortest(restant) : "b");
    // A limit of 3 with 1 use spent shows "2"; a limit of zero or less shows nothing.
    Ecrit(label, ab.useLimit <= 0 ? "" : std::to_string(ab.useLimit - ab.useCount));
    if (engine::Button* b = MonBouton.get())
        b->colors.normalColor = Ref == AbilityManagerFaction::GetSelectedAbilityID() ? colorSelected : colorNormal;
    MontreBouton(MonBouton, true);
}

}  // namespace norvane
