/*
 * Runs the purchase window, where units move from the offer into the army against a budget. Both
 * grids are cloned from a template cell in Start, and a cell's index is also the index of its unit
 * in the campaign's list. A click goes through Select, which records the grid and index, moves the
 * highlight and leaves one of the two action buttons usable. Adding and removing act on that
 * selection, adjust the budget and hero flags, change the campaign's list and then redraw through
 * UpdateTab.
 */
#include "modes/UICampaignUnit.h"

#include <string>

#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/Log.h"
#include "ui/HudComponents.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {

namespace {
const engine::Color kFondHeros(0.2f, 0.4f, 1.0f, 1.0f);
const engine::Color kFondTransparent(1.0f, 1.0f, 1.0f, 0.0f);
// Highlights and the idle button are hidden by being moved out of view; their objects stay active.
const engine::Vector2 kHorsVue(-999.0f, -999.0f);
const engine::Vector3 kBoutonHorsVue(1000.0f, 1000.0f, 1000.0f);

// The whole name must match: "Mage1" to "Mage4" pass, while "Mage" and "Mage5" do not.
bool NamedHero(const std::string& name, const char* kind) {
    for (int n = 1; n <= 4; ++n)
        if (name == kind + std::to_string(n)) return true;
    return false;
}

// Places an interface object: the rect's anchored position is what the layout reads.
void Place(engine::SceneObject* o, const engine::Vector3& at) {
    if (!o) return;
    // Both positions are set, so an object without a RectTransform still moves.
    o->transform().SetLocalPosition(at);
    if (auto* rt = o->GetComponent<engine::RectTransform>()) rt->anchoredPosition = engine::Vector2(at.x, at.y);
}

engine::Vector3 CellPosition(const WidgetButton& cell) {
    const engine::SceneObject* o = cell.rootObj.get();
    const auto* rt = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    // A cell without an object or rect counts as being at the origin.
    return rt ? engine::Vector3(rt->anchoredPosition.x, rt->anchoredPosition.y, 0) : engine::Vector3(0, 0, 0);
}

// The template cell and its clones, seven to a row.
void BuildGrid(std::vector<WidgetButton>& grid, int count, float rowGap) {
    // The first cell is the template, so an empty grid has nothing to clone and stays empty.
    if (grid.empty()) return;
    // Drops all but the template before cloning. The template also remains when count is 0, and
    // ShowCell then hides it.
    grid.resize(1);
    grid[0].Init();
    for (int i = 1; i < count; ++i) {
        // Cell 9 falls in column 2 of row 1, which with a row gap of 90 gives the offset (160,
        // -90). Names follow the column alone, so "ItemButton3" occurs once in every full row.
        const int column = i % UICampaignUnit::kColonnes, row = i / UICampaignUnit::kColonnes;
        grid.push_back(grid[0].Clone("ItemButton" + std::to_string(column + 1),
                                     engine::Vector3(column * UICampaignUnit::kEcartX, -row * rowGap, 0)));
    }
}
}  // namespace

UICampaignUnit::HeroKind UICampaignUnit::HeroClass(const Unit& unit) {
    // A unit without an object gets an empty name and so counts as no hero.
    const std::string name = unit.object() ? unit.object()->name() : std::string();
    if (NamedHero(name, "Guerrier")) return HeroKind::Guerrier;
    if (NamedHero(name, "Mage")) return HeroKind::Mage;
    if (NamedHero(name, "Pretresse")) return HeroKind::Pretresse;
    return HeroKind::None;
}

// Returns a pointer so that adding and removing change the same flag. Null means the unit is no
// hero and its number is not limited here.
bool* UICampaignUnit::FlagOf(HeroKind kind) {
    switch (kind) {
        case HeroKind::Guerrier: return &Guerrier;
        case HeroKind::Mage: return &Mage;
        case HeroKind::Pretresse: return &Pretresse;
        default: return nullptr;
    }
}

void UICampaignUnit::Awake() {
    if (engine::Camera* cam = engine::Camera::main()) MonUIsons = cam->GetComponent<UIsons>();
}

void UICampaignUnit::Son(int n) {
    if (UIsons* s = MonUIsons.get()) s->SonInterface(n);
}

void UICampaignUnit::ShowCell(WidgetButton& cell, const Unit* unit, bool hero) {
    if (engine::SceneObject* o = cell.rootObj.get()) o->SetActive(unit != nullptr);
    // An empty cell is only hidden; its old icon and label stay until a unit fills it again.
    if (!unit) return;
    if (engine::Image* icon = cell.imageIcon.get()) icon->SetSprite(unit->iconSprite);
    if (engine::Text* label = cell.label.get()) label->SetText(std::to_string(unit->value));
    if (engine::Image* bg = cell.imageBG.get()) bg->SetColor(hero ? kFondHeros : kFondTransparent);
}

void UICampaignUnit::Start() {
    if (engine::Text* t = AffBudget.get()) t->SetText(std::to_string(Budget));
    Campaign* c = campaign.get();
    const int offered = c ? static_cast<int>(c->allUnitList.size()) : 0;
    BuildGrid(unitItemList, offered, kEcartOffre);
    for (int i = 0; i < static_cast<int>(unitItemList.size()); ++i) {
        // A template that resolves to no unit hides its cell but keeps its place, so later cells
        // still match their index in allUnitList.
        const Unit* u = i < offered ? UnitPrototype::Of(c->allUnitList[static_cast<std::size_t>(i)]) : nullptr;
        ShowCell(unitItemList[static_cast<std::size_t>(i)], u, u && HeroClass(*u) != HeroKind::None);
    }
    // Must come before UpdateTab, which fills the cells that exist but creates none.
    BuildGrid(selectedItemList, kCellulesChoisies, kEcartChoisis);
    UpdateTab();
    if (engine::RectTransform* h = selectHighlightSelectedT.get()) h->anchoredPosition = kHorsVue;
    if (offered > 0) {
        // With tab on the chosen grid, Select treats that grid's highlight as the old one and
        // parks it before marking the first unit on offer.
        tab = _Tab::SelectedUnit;
        OnAllItem(0);
    }
}

int UICampaignUnit::IndexIn(const std::vector<WidgetButton>& grid, const engine::SceneObject* cell) {
    for (std::size_t i = 0; i < grid.size(); ++i)
        if (cell && grid[i].rootObj.get() == cell) return static_cast<int>(i);
    // A null or unknown cell counts as the first one.
    return 0;
}

void UICampaignUnit::OnAllItemButton(engine::SceneObject* cell) {
    const int i = IndexIn(unitItemList, cell);
    // Clicking the unit already selected does nothing, so its statistics are not shown afresh.
    if (!(tab == _Tab::AllUnit && hasSelection_ && selectedID == i)) OnAllItem(i);
}

void UICampaignUnit::OnSelectedItemButton(engine::SceneObject* cell) {
    const int i = IndexIn(selectedItemList, cell);
    if (!(tab == _Tab::SelectedUnit && hasSelection_ && selectedID == i)) OnSelectedItem(i);
}

void UICampaignUnit::OnAllItem(int newID) {
    Select(_Tab::AllUnit, newID);
}

void UICampaignUnit::OnSelectedItem(int newID) {
    Select(_Tab::SelectedUnit, newID);
}

void UICampaignUnit::Select(_Tab grid, int newID) {
    Campaign* c = campaign.get();
    if (!c) return;
    const bool all = grid == _Tab::AllUnit;
    const int count = static_cast<int>(all ? c->allUnitList.size() : c->selectedUnitList->size());
    const auto& cells = all ? unitItemList : selectedItemList;
    // Both the list and the grid must reach newID. A refused index leaves the earlier selection,
    // highlight and buttons untouched.
    if (newID < 0 || newID >= count || newID >= static_cast<int>(cells.size())) return;
    // Reads tab while it still names the previous grid, so this has to come before tab is changed
    // below.
    if (engine::RectTransform* old = (tab == _Tab::AllUnit ? selectHighlightAllUnitT : selectHighlightSelectedT).get())
        old->anchoredPosition = kHorsVue;
    selectedID = newID;
    tab = grid;
    hasSelection_ = true;
    const engine::Vector3 at = CellPosition(cells[static_cast<std::size_t>(newID)]);
    if (engine::RectTransform* h = (all ? selectHighlightAllUnitT : selectHighlightSelectedT).get())
        h->anchoredPosition = engine::Vector2(at.x, at.y);
    engine::Button* action = (all ? buttonAdd : buttonRemove).get();
    engine::Button* other = (all ? buttonRemove : buttonAdd).get();
    // The usable button follows the selection: for a cell at (160, -90) it goes to (170, -80).
    if (action) {
        action->SetInteractable(true);
        Place(action->object(), at + engine::Vector3(10, 10, 0));
    }
    if (other) {
        other->SetInteractable(false);
        Place(other->object(), kBoutonHorsVue);
    }
    // The statistics panel shows the selected unit.
    if (all) {
        selectedUnit = c->allUnitList[static_cast<std::size_t>(newID)];
        if (UICampaignUnitStats* s = unitStats.get()) s->Show(UnitPrototype::Of(selectedUnit));
    } else {
        // A chosen unit is shown with the values in its own DataUnit, while a unit on offer is
        // shown from its prototype.
        const DataUnit& d = (*c->selectedUnitList)[static_cast<std::size_t>(newID)];
        selectedUnit = d.unit;
        if (UICampaignUnitStats* s = unitStats.get()) s->Show(d);
    }
}

void UICampaignUnit::OnAddButton() {
    Campaign* c = campaign.get();
    if (tab != _Tab::AllUnit || !hasSelection_ || !c) return;
    const Unit* u = UnitPrototype::Of(selectedUnit);
    if (!u) return;
    // Only a price above the budget is refused: with 10 points left a unit worth 10 can be bought,
    // leaving 0.
    if (Budget < u->value) return Son(kSonRefus);
    engine::Log::Info("selectedUnit.name :::::::: " + u->unitName);
    const HeroKind kind = HeroClass(*u);
    if (kind == HeroKind::Guerrier) engine::Log::Info("C'est un guerrier");
    if (kind == HeroKind::Mage) engine::Log::Info("C'est un mage");
    if (kind == HeroKind::Pretresse) {
        engine::Log::Info("C'est une pretresse");
        engine::Log::Info("selectedUnit.name : " + u->unitName);
        engine::Log::Info(std::string("Pretresse : ") + (Pretresse ? "True" : "False"));
    }
    // Comes after the price test and before any spending, so a hero refused for price does not set
    // its flag and a second hero of a class costs nothing.
    if (bool* flag = FlagOf(kind)) {
        if (*flag) return Son(kSonRefus);
        *flag = true;
    }
    Son(kSonAjout);
    Budget -= u->value;
    // selectedID is an index into allUnitList here, which the test of tab at the top ensures.
    c->AddUnit(selectedID);
    UpdateTab();
}

void UICampaignUnit::OnRemoveButton() {
    Campaign* c = campaign.get();
    if (tab != _Tab::SelectedUnit || !hasSelection_ || !c) return;
    if (selectedID < 0 || selectedID >= static_cast<int>(c->selectedUnitList->size())) return;
    // The price and class are read before RemoveUnit, because afterwards this index may name
    // another unit or none. Clearing the flag lets a hero of that class be bought again.
    if (const Unit* u = UnitPrototype::Of((*c->selectedUnitList)[static_cast<std::size_t>(selectedID)].unit)) {
        Budget += u->value;
        if (bool* flag = FlagOf(HeroClass(*u))) *flag = false;
    }
    c->RemoveUnit(selectedID);
    UpdateTab();
    const int left = static_cast<int>(c->selectedUnitList->size());
    // With no unit left to select, the selection returns to the offer. Clearing hasSelection_
    // first means that an empty offer leaves nothing selected.
    if (left == 0) {
        hasSelection_ = false;
        OnAllItem(0);
    } else if (selectedID < left) {
        // The same index now holds the unit that followed. After removing index 2 of 5, index 2 is
        // selected again; after removing index 4 of 5, index 3 is.
        Select(_Tab::SelectedUnit, selectedID);
    } else {
        Select(_Tab::SelectedUnit, left - 1);
    }
}

void UICampaignUnit::UpdateTab() {
    if (engine::Text* t = AffBudget.get()) {
        t->SetText(std::to_string(Budget));
        t->object()->SetActive(false);
        t->object()->SetActive(true);
    }
    Campaign* c = campaign.get();
    const int count = c ? static_cast<int>(c->selectedUnitList->size()) : 0;
    // Goes through the cells and not the units, so cells past the end of the army are hidden after
    // a removal.
    for (int i = 0; i < static_cast<int>(selectedItemList.size()); ++i) {
        const Unit* u = i < count ? UnitPrototype::Of((*c->selectedUnitList)[static_cast<std::size_t>(i)].unit) : nullptr;
        ShowCell(selectedItemList[static_cast<std::size_t>(i)], u, u && HeroClass(*u) != HeroKind::None);
    }
}

}  // namespace norvane
