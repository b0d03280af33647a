/*
 * Runs the banner menu: a grid of perk items, a details pane and a purchase button. Start builds
 * or binds the items from PerkManager's list, restores the saved banner and hides the menu. A
 * click passes through OnItemButton and SelectItem to UpdateDetails, which also stores the choice.
 * selectedID is a position in itemList, whereas an item's perkID names the perk to PerkManager and
 * its perkIndex is a position in the perk list. Unit selection and perk point events, heard while
 * the menu is enabled, drive its visibility and the points label.
 */
#include "ui/panels/UIPerkMenu.h"

#include <cmath>
#include <string>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Vector3.h"
#include "ui/ScenePanel.h"
#include "units/PerkManager.h"
#include "units/Unit.h"

namespace norvane {

namespace {

void Ecrit(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void Montre(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Interface objects are placed by their rect when they have one.
engine::Vector2 PlaceLocale(engine::SceneObject& o) {
    if (auto* rt = o.GetComponent<engine::RectTransform>()) return rt->anchoredPosition;
    const engine::Vector3 p = o.transform().localPosition();
    return engine::Vector2(p.x, p.y);
}

// Keeps the object's depth and writes the rect last, since PlaceLocale reads the anchored position
// whenever there is a rect.
void Place(engine::SceneObject& o, const engine::Vector2& pos) {
    const engine::Vector3 p = o.transform().localPosition();
    o.transform().SetLocalPosition(engine::Vector3(pos.x, pos.y, p.z));
    if (auto* rt = o.GetComponent<engine::RectTransform>()) rt->anchoredPosition = pos;
}

}  // namespace

void UIPerkMenu::Show(bool showPerkMenu) {
    if (UIPerkMenu* menu = ScenePanel(instance, "UIPerkMenu.Show")) menu->_Show(showPerkMenu);
}

void UIPerkMenu::Hide(bool hidePerkButton) {
    if (UIPerkMenu* menu = ScenePanel(instance, "UIPerkMenu.Hide")) menu->_Hide(hidePerkButton);
}

void UIPerkMenu::Disable() {
    // Switches off the whole panel object, where Hide only switches off the menu and its button.
    if (UIPerkMenu* menu = ScenePanel(instance, "UIPerkMenu.Disable")) menu->object()->SetActive(false);
}

void UIPerkMenu::Awake() {
    instance = this;
}

void UIPerkMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

// Each Add here needs the matching Remove in OnDisable, or a disabled menu would go on reacting to
// events.
void UIPerkMenu::OnEnable() {
    Unit::onUnitSelectedE.Add(this, &UIPerkMenu::OnUnitSelected);
    PerkManager::onPerkPointE.Add(this, &UIPerkMenu::UpdatePerkPoint);
}

void UIPerkMenu::OnDisable() {
    Unit::onUnitSelectedE.Remove(this, &UIPerkMenu::OnUnitSelected);
    PerkManager::onPerkPointE.Remove(this, &UIPerkMenu::UpdatePerkPoint);
}

void UIPerkMenu::Start() {
    // The empty-list test also protects GenerateItems, which reads the first perk and the first
    // item unconditionally.
    if (!PerkManager::IsOn() || PerkManager::GetPerkList().empty()) {
        engine::Log::Info("disable perkmenu, no perk");
        object()->SetActive(false);
        return;
    }
    if (assignItemManually)
        AssignItems();
    else
        GenerateItems();
    butPurchase.Init();
    if (engine::Button* b = butPurchase.button.get()) b->onClick.AddListener([this] { OnPurchaseButton(); });
    UpdatePerkPoint();
    // -1 stands for no saved banner, because 0 is a valid perkID. The items must exist by now, and
    // going through OnItemButton runs the full selection, with highlight and details.
    const int banniere = SolidPlayerPrefs::GetInt("banniere", -1);
    if (SolidPlayerPrefs::GetInt("FonctionBannieres", 0) == 1 && banniere >= 0)
        for (PerkItem& item : itemList)
            if (item.perkID == banniere) {
                OnItemButton(item.button.rootObj.get());
                break;
            }
    if (engine::SceneObject* m = menuObj.get()) Place(*m, engine::Vector2());
    // Hides the menu only after the selection is restored, and leaves the perk button alone if it
    // is in use.
    _Hide(!BoutonBanniereActif);
}

void UIPerkMenu::BindItem(PerkItem& item) {
    item.button.Init();
    engine::Button* b = item.button.button.get();
    if (!b) return;
    // The listener holds a copy of the root reference, not the item: GenerateItems binds a local
    // item and then moves it into itemList, so a pointer to it would dangle.
    engine::Ref<engine::SceneObject> obj = item.button.rootObj;
    b->onClick.AddListener([this, obj] { OnItemButton(obj.get()); });
}

void UIPerkMenu::GenerateItems() {
    std::vector<Perk>& perks = PerkManager::GetPerkList();
    itemList.clear();
    float rowOffset = 0;
    for (std::size_t i = 0; i < perks.size(); ++i) {
        Perk& perk = perks[i];
        // Purchases start afresh whenever the grid is generated, while availability comes from the
        // preferences: perk 4 reads "banniere_4_dispo".
        perk.purchased = false;
        perk.disponible = SolidPlayerPrefs::GetInt("banniere_" + std::to_string(i) + "_dispo", 0) == 1;
        PerkItem item;
        // Fills row by row. If kColonnes were 4, i = 5 would give column 1 and a rowOffset of
        // -kEcartLigne, one row down.
        const int column = static_cast<int>(i) % kColonnes;
        rowOffset = -kEcartLigne * static_cast<float>(static_cast<int>(i) / kColonnes);
        // The first item takes over the template object itself, and the later ones are cloned from
        // it, so index 0 has to be handled first.
        if (i == 0) {
            item.button.rootObj = backupItemObj;
            BindItem(item);
        } else {
            item.button = itemList[0].button.Clone("ItemButton" + std::to_string(column + 1),
                                                   engine::Vector3(static_cast<float>(column) * kEcartColonne,
                                                                   rowOffset, 0));
            BindItem(item);
            // A perk that is not yet available gets no icon of its own, so its picture does not
            // give it away.
            if (engine::Image* icon = item.button.imageIcon.get(); icon && perk.disponible)
                icon->SetSprite(perk.icon);
        }
        Ecrit(item.button.label, "");
        // In a generated grid the perkID is simply the list position; AssignItems matches prefabID
        // instead.
        item.perkID = item.perkIndex = static_cast<int>(i);
        itemList.push_back(std::move(item));
        // IsAvailable returns a reason for refusal, so an empty text means the perk can be had.
        // The state is set on the stored item because the local one has been moved from.
        SetItemState(itemList.back(), perk.IsAvailable().empty() ? _ItemState::Normal : _ItemState::Unavailable);
    }
    // Set after the loop, so the clones were made while the template still had its own picture.
    if (engine::Image* icon = itemList[0].button.imageIcon.get()) icon->SetSprite(perks[0].icon);
    engine::SceneObject* first = backupItemObj.get();
    if (engine::RectTransform* content = scrollViewContent.get(); content && first)
        content->sizeDelta.y = kHauteurLigne - rowOffset + std::fabs(PlaceLocale(*first).y);
}

void UIPerkMenu::AssignItems() {
    std::vector<Perk>& perks = PerkManager::GetPerkList();
    for (PerkItem& item : itemList) {
        if (!item.button.rootObj) continue;
        BindItem(item);
        // A negative perkID marks an item tied to no perk: its button is bound, but its look and
        // perkIndex stay as set.
        if (item.perkID < 0) continue;
        // Finds the first perk whose prefabID matches, as items laid out by hand need not follow
        // the list order.
        int index = -1;
        for (std::size_t i = 0; i < perks.size(); ++i)
            if (perks[i].prefabID == item.perkID) {
                index = static_cast<int>(i);
                break;
            }
        if (index < 0) {
            // Nothing to show or buy: the item stays closed.
            engine::Log::Warning("UIPerkMenu: item " + item.button.rootObj->name() + " names banner " +
                                 std::to_string(item.perkID) + ", which is not in the perk list");
            item.perkIndex = -1;
            if (engine::Image* icon = item.button.imageIcon.get()) icon->SetSprite("");
            Ecrit(item.button.label, "");
            SetItemState(item, _ItemState::Unavailable);
            continue;
        }
        const Perk& perk = perks[static_cast<std::size_t>(index)];
        if (engine::Image* icon = item.button.imageIcon.get()) icon->SetSprite(perk.icon);
        Ecrit(item.button.label, std::to_string(perk.cost));
        item.perkIndex = index;
        SetItemState(item, perk.IsAvailable().empty() ? _ItemState::Normal : _ItemState::Unavailable);
    }
}

void UIPerkMenu::OnItemButton(engine::SceneObject* butObj) {
    for (std::size_t i = 0; i < itemList.size(); ++i)
        if (butObj && itemList[i].button.rootObj.get() == butObj) {
            SelectItem(static_cast<int>(i));
            return;
        }
    // No such item: the selection stays as it was.
}

// index must be a valid position in itemList. Callers pass either a loop position or a selectedID
// they have checked.
void UIPerkMenu::SelectItem(int index) {
    if (selectedID >= 0 && selectedID < static_cast<int>(itemList.size())) {
        PerkItem& previous = itemList[static_cast<std::size_t>(selectedID)];
        // The item being left returns to its current availability, not to its earlier state.
        // Selecting the same item again just passes through this and back to Selected.
        SetItemState(previous, PerkManager::IsPerkAvailable(previous.perkID).empty() ? _ItemState::Normal
                                                                                     : _ItemState::Unavailable);
        selectedID = -1;
    }
    selectedID = index;
    SetItemState(itemList[static_cast<std::size_t>(index)], _ItemState::Selected);
    UpdateDetails();
}

void UIPerkMenu::UpdateDetails() {
    if (engine::Text* p = lbPurchased.get()) p->SetEnabled(false);
    const Perk* perk = selectedID >= 0 && selectedID < static_cast<int>(itemList.size())
                           ? PerkManager::GetPerk(itemList[static_cast<std::size_t>(selectedID)].perkID)
                           : nullptr;
    engine::SceneObject* purchase = butPurchase.rootObj.get();
    // A perk that is not disponible is treated like no selection: the pane is blanked and the
    // stored banner stays as it was.
    if (!perk || !perk->disponible) {
        Ecrit(lbName, "");
        Ecrit(lbtype, "");
        Ecrit(lbDesp, "");
        Ecrit(lbReq, "");
        if (engine::Image* i = lbicone.get()) Montre(i->object(), false);
        Montre(purchase, false);
        return;
    }
    // Merely selecting a disponible perk stores it as the banner, before any purchase; Start reads
    // this key back.
    SolidPlayerPrefs::SetInt("banniere", itemList[static_cast<std::size_t>(selectedID)].perkID);
    Ecrit(lbName, perk->name);
    Ecrit(lbDesp, perk->desp);
    Ecrit(lbtype, perk->typeBanniere != 0 ? "Competence active" : "Competence passive");
    if (engine::Image* i = lbicone.get()) {
        Montre(i->object(), true);
        i->SetSprite(perk->icon);
    }
    // The refusal text doubles as the requirement line, and the purchase button is shown only when
    // it is empty.
    const std::string refus = perk->IsAvailable();
    Ecrit(lbReq, refus);
    Montre(purchase, refus.empty());
}

void UIPerkMenu::SetItemState(PerkItem& item, _ItemState state) {
    item.state = state;
    engine::Button* b = item.button.button.get();
    // Selection changes only the button colour and moves the frame, so the icon keeps the tint of
    // its earlier availability.
    if (state == _ItemState::Selected) {
        if (b) b->colors.normalColor = colorSelected;
        engine::SceneObject* frame = selectHighlightT.get();
        if (engine::SceneObject* o = item.button.rootObj.get(); frame && o) Place(*frame, PlaceLocale(*o));
        return;
    }
    // Other states are recorded without changing the look.
    if (state != _ItemState::Normal && state != _ItemState::Unavailable) return;
    if (b) b->colors.normalColor = colorNormal;
    if (engine::Image* icon = item.button.imageIcon.get())
        icon->color = state == _ItemState::Normal ? engine::Color(1, 1, 1, 1) : colorUnavailable;
    Montre(item.linkObj.get(), false);
}

void UIPerkMenu::RefreshItemStates() {
    std::vector<Perk>& perks = PerkManager::GetPerkList();
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        PerkItem& item = itemList[i];
        // Works in one direction only: items that have become available turn Normal, but a Normal
        // item is not turned back here.
        if (item.state != _ItemState::Unavailable && item.state != _ItemState::Selected) continue;
        // Skips items without a perk, such as those AssignItems left at -1.
        if (item.perkIndex < 0 || item.perkIndex >= static_cast<int>(perks.size())) continue;
        if (!perks[static_cast<std::size_t>(item.perkIndex)].IsAvailable().empty()) continue;
        SetItemState(item, _ItemState::Normal);
        // The line above removed the selected look, so selecting again restores it and refreshes
        // the details.
        if (static_cast<int>(i) == selectedID) SelectItem(selectedID);
    }
}

// The event's number is ignored and the total is read from PerkManager, so Start and _Show can use
// the same method.
void UIPerkMenu::UpdatePerkPoint(int) {
    Ecrit(lbPerkPoint, "PerkPoints: " + std::to_string(PerkManager::GetPerkPoint()));
}

void UIPerkMenu::_Show(bool showPerkMenu) {
    UpdatePerkPoint();
    RefreshItemStates();
    // With false, a menu that is already open stays open; only the button, points and item states
    // are refreshed.
    if (showPerkMenu) {
        isOn = true;
        Montre(menuObj.get(), true);
    }
    Montre(perkButtonObj.get(), BoutonBanniereActif);
}

void UIPerkMenu::_Hide(bool hidePerkButton) {
    isOn = false;
    Montre(menuObj.get(), false);
    // With hidePerkButton false, the button's visibility is left unchanged unless
    // BoutonBanniereActif is off.
    if (hidePerkButton || !BoutonBanniereActif) Montre(perkButtonObj.get(), false);
}

void UIPerkMenu::OnPerkButton() {
    if (isOn)
        _Hide(false);
    else
        _Show(true);
}

// Selecting a unit brings up the perk button without opening the menu; losing the selection hides
// both.
void UIPerkMenu::OnUnitSelected(Unit* unit) {
    if (!unit)
        _Hide(true);
    else
        _Show(false);
}

void UIPerkMenu::OnPurchaseButton() {
    if (selectedID < 0 || selectedID >= static_cast<int>(itemList.size())) return;
    const std::string refus = PerkManager::PurchasePerk(itemList[static_cast<std::size_t>(selectedID)].perkID, true);
    // A refused purchase leaves the menu open and the selection unchanged.
    if (!refus.empty()) return;
    // A purchase can change what else is available, so every item is reassessed. This also clears
    // the selected look, which SelectItem then puts back.
    for (PerkItem& item : itemList)
        SetItemState(item, PerkManager::IsPerkAvailable(item.perkID).empty() ? _ItemState::Normal
                                                                              : _ItemState::Unavailable);
    SelectItem(selectedID);
    // Acts as a toggle: the menu is open when its purchase button is clicked, so this closes it
    // and keeps the perk button.
    OnPerkButton();
}

}  // namespace norvane
