/*
 * Lays out and runs the ability bar of the selected unit. Awake clones the template into a fixed
 * row of buttons, and each selection event makes OnUnitSelected refill that row: abilities first,
 * then passives. A button's position in the row is therefore its meaning: an index below the
 * ability count is an ability ID, and the rest index ListeIDCompetencePassive. Pressing a button
 * goes through OnHoverAbilityButton, which shows the tooltip and either arms the ability for a
 * second press or hands it to OnAbilityButton at once. Previous_SkillButtonID holds the armed
 * ability, -1 for none.
 */
#include "ui/hud/UIAbilityButtonUnit.h"

#include <algorithm>

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SceneManager.h"
#include "text/TextSlots.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/widgets/ScreenPlacement.h"
#include "units/Unit.h"

namespace norvane {

namespace {

void Ecrit(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void Montre(const engine::Ref<engine::SceneObject>& o, bool show) {
    if (engine::SceneObject* obj = o.get()) obj->SetActive(show);
}

// German alone has a singular of "turns", in a slot of its own.
std::string Tours(int n) {
    // Zero counts as singular in German too, since the test is n <= 1.
    const bool singulier = SolidPlayerPrefs::GetString("Langue", "") == "German" && n <= 1;
    return Localisation::Ltxt[singulier ? TextSlots::kTurnSingular : TextSlots::kTurns];
}

}  // namespace

void UIAbilityButtonUnit::Awake() {
    if (engine::SceneObject* o = engine::SceneObject::Find("Vyrn_HexGrid/UIObject/MainCanvas/HUD/TexteBarreAction"))
        MaBarreAction = o->GetComponent<engine::Text>();
    // Clearing the list on failure is enough to disable the bar, as the loops over buttonList then
    // have nothing to visit.
    if (buttonList.empty() || !buttonList[0].rootObj) {
        engine::Log::Error("UIAbilityButtonUnit: no button template; the bar stays empty");
        buttonList.clear();
        return;
    }
    // Drops extra elements from scene data, so that the clones made next take indices 1 to 5,
    // named "button2" to "button6".
    buttonList.resize(1);
    buttonList[0].Init();
    for (int i = 1; i < kNbrBoutons; ++i)
        buttonList.push_back(buttonList[0].Clone("button" + std::to_string(i + 1), engine::Vector3()));
    // Kept because OnUnitSelected moves the template button too; reading its position later would
    // let the row drift.
    buttonDefaultPos = InterfaceLocal(*buttonList[0].rootObj);
}

void UIAbilityButtonUnit::Start() {
    Montre(tooltipObj, false);
    // A null unit hides all the buttons until something is selected.
    OnUnitSelected(nullptr);
}

void UIAbilityButtonUnit::OnEnable() {
    Unit::onUnitSelectedE.Add(this, &UIAbilityButtonUnit::OnUnitSelected);
}

void UIAbilityButtonUnit::OnDisable() {
    Unit::onUnitSelectedE.Remove(this, &UIAbilityButtonUnit::OnUnitSelected);
}

const Competences_Passives* UIAbilityButtonUnit::Passive(int n) const {
    // An unknown number gives null, which callers show as an empty icon without a tooltip.
    if (n < 0 || n >= static_cast<int>(Mes_Competences_Passives.size())) return nullptr;
    return &Mes_Competences_Passives[static_cast<std::size_t>(n)];
}

void UIAbilityButtonUnit::OnUnitSelected(Unit* unit) {
    ListeIDCompetencePassive.clear();
    // An armed ability survives only if the event names the unit that GameControl holds as
    // selected; otherwise a press could use the ability at the same position on another unit.
    if (unit != GameControl::selectedUnit.get()) Previous_SkillButtonID = -1;
    if (!unit || !FactionManager::IsPlayerTurn()) {
        for (WidgetButton& b : buttonList) Montre(b.rootObj, false);
        return;
    }
    // A negative result means the unit has no passive of its own.
    if (int trait = UIUnitInfoTooltip::PassiveOf(*unit); trait >= 0) ListeIDCompetencePassive.push_back(trait);
    if (engine::SceneManager::ActiveSceneName() != "Tutorial") ListeIDCompetencePassive.push_back(kPassiveCritique);

    std::vector<UnitAbility>& abilities = unit->GetAbilityList();
    const int a = static_cast<int>(abilities.size());
    const int p = static_cast<int>(ListeIDCompetencePassive.size());
    const int boutons = static_cast<int>(buttonList.size());
    // Abilities first; whatever does not fit on the bar is left out.
    const int n = std::min(a + p, boutons);
    if (a + p > boutons)
        engine::Log::Warning("UIAbilityButtonUnit: unit '" + unit->unitName + "' has " + std::to_string(a + p) +
                             " abilities and passives; the bar shows " + std::to_string(boutons));

    for (int i = 0; i < boutons; ++i) {
        WidgetButton& b = buttonList[static_cast<std::size_t>(i)];
        engine::SceneObject* obj = b.rootObj.get();
        if (!obj) continue;
        if (i >= n) {
            obj->SetActive(false);
            continue;
        }
        // Centres the n visible buttons on the template's x. For n = 3 the offsets are -67, 0 and
        // 67; for n = 2 they are -33.5 and 33.5.
        const float x = buttonDefaultPos.x + kEcart * static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f * kEcart;
        float y = buttonDefaultPos.y;
        float echelle = 1.0f;
        if (i < a) {
            UnitAbility& ab = abilities[static_cast<std::size_t>(i)];
            Ecrit(b.coolDown, "");
            const float restant = ab.currentCD.duration;
            // With a cooldown of 5 and 2 remaining, the fill is 1 - 2/5 = 0.6.
            const int cd = ab.GetCooldown();
            if (engine::Image* icon = b.imageIcon.get()) {
                icon->SetSprite(ab.icon);
                // An ability without a cooldown is always full.
                icon->SetFillAmount(cd > 0 ? 1.0f - restant / static_cast<float>(cd) : 1.0f);
            }
            // An empty string from IsAvailable means the ability can be used.
            const bool dispo = ab.IsAvailable().empty();
            if (engine::Button* bt = b.button.get()) bt->SetInteractable(dispo);
            // An ability blocked for a reason other than its cooldown is disabled without a
            // number.
            if (!dispo && restant > 0) Ecrit(b.coolDown, engine::NumberFormat::FormatShortest(restant));
            Ecrit(b.label, ab.useLimit < 1 ? "" : "x" + std::to_string(ab.useLimit - ab.useCount));
            const bool choisie = i == unit->GetSelectedAbilityID();
            if (engine::Button* bt = b.button.get()) bt->colors.normalColor = choisie ? colorSelected : colorNormal;
            if (choisie) {
                echelle = kEchelleSelection;
                y = kHausseSelection;
            } else {
                y = 0.0f;
            }
        } else {
            // Passives start right after the abilities: with a = 3, button 4 reads entry 1 of the
            // list.
            const Competences_Passives* pas = Passive(ListeIDCompetencePassive[static_cast<std::size_t>(i - a)]);
            Ecrit(b.coolDown, "");
            Ecrit(b.label, "");
            if (engine::Image* icon = b.imageIcon.get()) {
                icon->SetFillAmount(1.0f);
                icon->SetSprite(pas ? pas->Icone : "");
            }
        }
        // Position and scale are set on each pass because the buttons are reused, and one that was
        // enlarged for a selected ability must return to normal size.
        SetInterfaceLocal(*obj, engine::Vector2(x, y));
        obj->transform().SetLocalScale(engine::Vector3(echelle, echelle, echelle));
        obj->SetActive(true);
    }
}

// Returns -1 for null or for an object that is not one of the bar's buttons.
int UIAbilityButtonUnit::GetButtonID(const engine::SceneObject* button) const {
    if (!button) return -1;
    for (std::size_t i = 0; i < buttonList.size(); ++i)
        if (buttonList[i].rootObj.get() == button) return static_cast<int>(i);
    return -1;
}

// Writes each text even when it is empty, so nothing from the previous tooltip remains.
void UIAbilityButtonUnit::ShowTooltip(const std::string& name, const std::string& desp, const std::string& portee,
                                      const std::string& duree, const std::string& cooldown,
                                      const std::string& icone) {
    Montre(tooltipObj, true);
    Ecrit(lbTooltipName, name);
    Ecrit(lbTooltipDesp, desp);
    Ecrit(TTabilityPortee, portee);
    Ecrit(TTabilityDuree, duree);
    Ecrit(TTabilityCooldown, cooldown);
    if (engine::Image* v = TTabilityvignette.get()) v->SetSprite(icone);
}

void UIAbilityButtonUnit::Barre(const std::string& text) {
    Ecrit(MaBarreAction, text);
}

void UIAbilityButtonUnit::OnHoverAbilityButton(engine::SceneObject* button) {
    Unit* unit = GameControl::selectedUnit.get();
    const int ID = GetButtonID(button);
    if (!unit || ID < 0) return;
    const TextList& L = Localisation::Ltxt;
    const int a = static_cast<int>(unit->GetAbilityList().size());

    if (ID >= a) {
        const std::size_t k = static_cast<std::size_t>(ID - a);
        // The list may have changed since the button was drawn, so the index is checked again.
        if (k >= ListeIDCompetencePassive.size()) return;
        const Competences_Passives* pas = Passive(ListeIDCompetencePassive[k]);
        if (!pas) return;
        ShowTooltip(L[pas->RefTexteNom], L[pas->RefTexteDescription], L[TextSlots::kPassiveAbility], "", "",
                    pas->Icone);
        Barre(L[TextSlots::kPassiveAbility] + " " + L[pas->RefTexteNom]);
        return;
    }

    UnitAbility& ab = unit->GetUnitAbility(ID);
    // Second press on the armed ability: use it and close the tooltip. OnAbilityButton disarms it,
    // so a further press starts over with the tooltip. If the ability has become unavailable, the
    // press only shows the tooltip again.
    if (ID == Previous_SkillButtonID && ab.IsAvailable().empty()) {
        OnAbilityButton(ID);
        OnExitHoverAbilityButton();
        return;
    }

    Previous_SkillButtonID = ID;
    const bool chinois = SolidPlayerPrefs::GetString("Langue", "") == "Chinois";
    // Shows the targeting range if a target must be chosen, otherwise the radius of the area
    // effect.
    const std::string portee = L[TextSlots::kRange] + ": " +
                               std::to_string(ab.requireTargetSelection ? ab.range : ab.aoeRange) + " " +
                               (chinois ? "格" : "hex(s)");
    const int duree = ab.GetDuration();
    const std::string texteDuree =
        duree < 1 ? L[TextSlots::kDuration] + ": -"
                  : L[TextSlots::kDuration] + ": " + std::to_string(duree) + " " + Tours(duree);
    // The tooltip counts the round the ability is used in out of its cooldown.
    const int cd = ab.cooldown - 1;
    // A cooldown of 3 reads as 2; a cooldown of 2 reads as 1 and takes the German singular.
    const std::string texteCD = L[TextSlots::kCooldown] + ": " + std::to_string(cd) + " " + Tours(cd);
    ShowTooltip(ab.name, ab.desp, portee, texteDuree, texteCD, ab.icon);
    Barre(L[TextSlots::kUse] + " " + ab.name);
    // Runs last because it disarms the ability set above: one that needs a target is selected at
    // the first press and does not wait for a second.
    if (unit->IsTargetRequired(ID)) OnAbilityButton(ID);
}

void UIAbilityButtonUnit::OnExitHoverAbilityButton() {
    Montre(tooltipObj, false);
    Barre("");
}

void UIAbilityButtonUnit::OnAbilityButton(int ID) {
    // Disarms before the checks, so even a rejected ID leaves nothing waiting for a second press.
    Previous_SkillButtonID = -1;
    Unit* unit = GameControl::selectedUnit.get();
    if (ID < 0 || !unit || ID >= static_cast<int>(unit->GetAbilityList().size())) return;
    // Listeners are told before the unit changes its selection, and they receive the ability's
    // prefabID, not its position on the bar. The ID was checked above, which this lookup relies
    // on.
    if (onAbilityButtonClickHandlerE.HasSubscribers()) onAbilityButtonClickHandlerE.Raise(unit->GetUnitAbility(ID).prefabID);
    unit->SelectAbility(ID);
}

}  // namespace norvane
