/*
 * Fills the statistics panel for one unit and keeps a model of it in the scene. Both forms of Show
 * end in the one taking a DataUnit, which mixes that unit's own values with those of its
 * prototype. It writes the texts, matches the ability cells to the ability database and then
 * rebuilds the preview. The preview exists only while the panel is active: OnDisable destroys it
 * and OnEnable builds it again from currentData.
 */
#include "modes/UICampaignUnitStats.h"

#include <cmath>
#include <string>

#include "foundation/Localisation.h"
#include "modes/UICampaignUnit.h"
#include "platform/NumberFormat.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "text/TextSlots.h"
#include "units/Unit.h"
#include "units/UnitAbilityDB.h"
#include "units/UnitPrototype.h"

namespace norvane {

namespace {
void Ecrit(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* text = t.get()) text->SetText(s);
}
void Montre(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}
}  // namespace

void UICampaignUnitStats::Awake() {
    if (!abilityButtonList.empty()) {
        // The first cell is the template. The clones run towards negative x: the second is offset
        // by one kEcartCellules, the third by two.
        abilityButtonList.resize(1);
        abilityButtonList[0].Init();
        for (int i = 2; i <= kCellules; ++i)
            abilityButtonList.push_back(abilityButtonList[0].Clone(
                "ItemAbility" + std::to_string(i), engine::Vector3(-kEcartCellules * static_cast<float>(i - 1), 0, 0)));
        for (WidgetButton& b : abilityButtonList)
            if (engine::SceneObject* o = b.rootObj.get()) o->SetActive(false);
    }
    abilityList = UnitAbilityDB::LoadClone();
    built_ = true;
}

void UICampaignUnitStats::OnEnable() {
    // Before the first unit has been shown there is nothing to preview.
    if (built_ && shown_) RebuildPreview();
}

void UICampaignUnitStats::OnDisable() {
    // The copy is created without a parent, so it would stay in the scene if the panel did not
    // remove it.
    DestroyPreview();
}

void UICampaignUnitStats::Show(const Unit* unit) {
    DataUnit d;
    d.Setup(unit);
    Show(d);
}

void UICampaignUnitStats::Show(const DataUnit& data) {
    currentData = data;
    const Unit* u = UnitPrototype::Of(data.unit);
    // A template that resolves to no unit leaves the texts and preview as they were.
    if (!u) return;
    shown_ = true;
    const auto& L = Localisation::Ltxt;
    Ecrit(lbName, L[u->RefTexte]);
    const bool hero = UICampaignUnit::HeroClass(*u) != UICampaignUnit::HeroKind::None;
    Ecrit(lbLevel, hero ? L[TextSlots::kLevelPrefix] + " " + std::to_string(u->GetLevel()) : "");
    if (engine::Image* i = TTvignette.get()) i->SetSprite(u->iconSprite);
    // Rounded up, so a unit with 0.4 points left shows 1 and not 0.
    Ecrit(TTpv, std::to_string(static_cast<long long>(std::ceil(data.HP))));
    Ecrit(TTmvt, std::to_string(data.moveRange));
    Ecrit(TTarmure, engine::NumberFormat::FormatShortest(u->Armure));
    Montre(FondArmureMagique, u->armorType == 1);
    Montre(FondArmeMagique, u->damageType == 1);
    // A range of 1 hides the field; a range of 3 shows "1-3". The fields below follow the same
    // pattern, hiding the background and clearing the text when there is nothing to show.
    Montre(Fondportee, data.attackRange > 1);
    Ecrit(TTportee, data.attackRange > 1 ? "1-" + std::to_string(data.attackRange) : "");
    Montre(Fondatt, u->attackPerTurn > 1);
    Ecrit(TTatt, u->attackPerTurn > 1 ? std::to_string(u->attackPerTurn) : "");
    Montre(FondcontreAtt, u->counterPerTurn > 0);
    Ecrit(TTcontreAtt, u->counterPerTurn > 0 ? std::to_string(u->counterPerTurn) : "");
    Montre(Fondregeneration, u->HPPerTurn > 0);
    Ecrit(TTregeneration, u->HPPerTurn > 0 ? engine::NumberFormat::FormatShortest(u->HPPerTurn) : "");
    Ecrit(TTforceCC, engine::NumberFormat::FormatFixed(data.damageMin, 0));
    // The description sits in the text slot right after the name.
    Ecrit(lbDesp, L[u->RefTexte + 1]);

    currentAbilityIndexList.clear();
    // Stores positions in abilityList, not ids, in the unit's own order. With database ids 3, 5,
    // 7, a unit listing 7 then 3 gives 2 then 0. An id missing from the database is skipped.
    for (int id : u->abilityIDList)
        for (std::size_t k = 0; k < abilityList.size(); ++k)
            if (abilityList[k].prefabID == id) currentAbilityIndexList.push_back(static_cast<int>(k));
    // Cells without an ability are hidden, and abilities beyond the last cell are not shown.
    for (std::size_t i = 0; i < abilityButtonList.size(); ++i) {
        engine::SceneObject* cell = abilityButtonList[i].rootObj.get();
        if (!cell) continue;
        const bool on = i < currentAbilityIndexList.size();
        cell->SetActive(on);
        if (on)
            if (engine::Image* icon = abilityButtonList[i].imageIcon.get())
                icon->SetSprite(abilityList[static_cast<std::size_t>(currentAbilityIndexList[i])].icon);
    }
    RebuildPreview();
}

void UICampaignUnitStats::RebuildPreview() {
    // The old copy goes first, so there is at most one preview at a time.
    DestroyPreview();
    // An inactive panel builds nothing now; OnEnable does it when the panel appears.
    if (currentData.unit.empty() || !object()->activeInHierarchy()) return;
    engine::SceneObject* copy = engine::Instantiate(currentData.unit.path, nullptr, engine::Vector3(0, 0, 0),
                                                    engine::Quaternion::identity);
    if (!copy) return;
    // A unit to look at, not to play: it takes no part in any battle logic.
    for (Unit* u : copy->GetComponents<Unit>()) u->SetEnabled(false);
    // Multiplies the copy's own scale, so size differences between units are kept.
    copy->transform().SetLocalScale(copy->transform().localScale() * kEchellePreview);
    currentPreviewObj = copy;
}

void UICampaignUnitStats::DestroyPreview() {
    if (engine::SceneObject* o = currentPreviewObj.get()) engine::Destroy(o);
    // Cleared so that a second call finds nothing to destroy.
    currentPreviewObj = nullptr;
}

void UICampaignUnitStats::OnHoverAbilityButton(engine::SceneObject* cell) {
    Montre(TTcompetence, true);
    int k = -1;
    for (std::size_t i = 0; i < abilityButtonList.size(); ++i)
        if (cell && abilityButtonList[i].rootObj.get() == cell) k = static_cast<int>(i);
    // A cell's position is also the position of its ability in currentAbilityIndexList, which in
    // turn gives the entry in abilityList.
    if (k < 0 || k >= static_cast<int>(currentAbilityIndexList.size())) return;
    const UnitAbility& a = abilityList[static_cast<std::size_t>(currentAbilityIndexList[static_cast<std::size_t>(k)])];
    Ecrit(TTcompetenceNom, a.name);
    Ecrit(TTcompetenceDesc, a.desp);
    if (engine::Image* i = TTcompetenceIcone.get()) i->SetSprite(a.icon);
    Ecrit(TTcompetencePortee, "Portee : " + std::to_string(a.range) + " hexagones");
    const int duree = a.GetDuration();
    // A duration of 0 or less reads as instant; 2 gives "Duree : 2 tour(s)".
    Ecrit(TTcompetenceDuree, duree <= 0 ? "Duree : Instantane" : "Duree : " + std::to_string(duree) + " tour(s)");
    Ecrit(TTcompetenceCooldown, "Cooldown : " + std::to_string(a.cooldown) + " tour(s)");
}

void UICampaignUnitStats::OnExitHoverAbilityButton() {
    Montre(TTcompetence, false);
}

}  // namespace norvane
