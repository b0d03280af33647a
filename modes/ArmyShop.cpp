/*
 * Runs the shop where both armies are bought before a battle. The Frame methods lay out the
 * offered and compulsory cards; EventUnite then handles one card at a time, moving its price in or
 * out of Budget and scheduling ValidationBudget to refresh the display. The cards under
 * ParentUnitesAchetees are the player's army, with no separate list beside them, while the
 * computer's purchases collect in AI_UnitList. OnPlayButton turns both into records, hands them to
 * Data and loads the battle. AutoAchat takes the same path by itself when the computer plays every
 * side.
 */
#include "modes/ArmyShop.h"

#include <algorithm>

#include "battle/ai/AIManager.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "ui/hud/UIUnitInfoTooltip.h"
#include "ui/panels/UIunitButton.h"
#include "units/AudioManager.h"
#include "units/SonsprefabsUnites.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {

namespace {
constexpr double kDelaiBudget = 0.15;
constexpr float kDelaiSonVictoire = 0.35f;
// AchatsParCategories adds up failures over the whole run, whereas AutoAchat counts only failures
// in a row.
constexpr int kEssaisRatesMax = 10;

// Units are compared by template path, so two references to one template count as the same unit.
bool Contains(const ArmyShop::UnitList& list, const engine::TemplateRef& u) {
    return std::any_of(list.begin(), list.end(), [&](const engine::TemplateRef& e) { return e.path == u.path; });
}

// Gives null for an index outside the list, such as the -1 carried by war machine cards.
const engine::TemplateRef* At(const ArmyShop::UnitList& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

// Switching the budget's panel off and on replays its appearance.
void Relance(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.get();
    engine::Transform* parent = t ? t->transform().parent() : nullptr;
    if (!parent) return;
    parent->object().SetActive(false);
    parent->object().SetActive(true);
}
}  // namespace

// Null when there is no main camera or it carries no shop, so callers have to test the result.
ArmyShop* ArmyShop::OnMainCamera() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->GetComponent<ArmyShop>() : nullptr;
}

bool ArmyShop::IsUnique(const engine::TemplateRef& unit) const {
    return Contains(Unites_Uniques, unit);
}

Unit* ArmyShop::UnitOfCard(int Ref, int TypeUnite) const {
    // A bought card keeps its index in the offer list; only compulsory cards index the other list.
    const engine::TemplateRef* t = At(TypeUnite == kObligatoire ? JOUEUR_Obligatoires_UnitList : JOUEUR_UnitList, Ref);
    return t ? UnitPrototype::Of(*t) : nullptr;
}

// --- start frame -------------------------------------------------------------------------------------------

void ArmyShop::FrameScrollBar() {
    if (engine::Scrollbar* bar = MaScollBarAchetables.get()) {
        bar->SetValue(1.0f);
        bar->SetSize(0.25f);
        bar->SetNumberOfSteps(0);
    }
}

// Cards are made in list order, because AutoAchat takes child i of this container as the card of
// entry i.
void ArmyShop::FrameOffre() {
    for (int i = 0; i < static_cast<int>(JOUEUR_UnitList.size()); ++i)
        AddUniteFenetre(i, kOffre, ParentUnitesAchetables.get());
}

void ArmyShop::FrameObligatoires() {
    for (int i = 0; i < static_cast<int>(JOUEUR_Obligatoires_UnitList.size()); ++i)
        AddUniteFenetre(i, kObligatoire, ParentUnitesAchetees.get());
}

void ArmyShop::FrameBudgetPlanifie() {
    // This first refresh also releases AutoAchat, which waits for it before buying.
    PlanifieBudget();
    if (AIManager::playsEverySide) StartRoutine(AutoAchat());
}

void ArmyShop::PlanifieBudget() {
    Invoke(&ArmyShop::ValidationBudget, kDelaiBudget);
}

// --- cards -------------------------------------------------------------------------------------------------

engine::SceneObject* ArmyShop::CloneCard(const engine::TemplateRef& templ, engine::SceneObject* parent) {
    if (!parent || templ.empty()) return nullptr;
    engine::SceneObject* card =
        engine::Instantiate(templ.path, &parent->transform(), engine::Vector3(0, 0, 0), engine::Quaternion::identity);
    // The container's layout places it.
    if (card) card->transform().SetLocalScale(engine::Vector3(1, 1, 1));
    return card;
}

void ArmyShop::AddUniteFenetre(int Ref, int TypeUnite, engine::SceneObject* MonParent) {
    engine::SceneObject* card = CloneCard(TemplateBoutonUnit, MonParent);
    if (!card) return;
    if (auto* b = card->GetComponent<UIunitButton>()) {
        // OnPlayButton reads these two fields back to find the unit behind a card.
        b->Ref = Ref;
        b->MonType = TypeUnite;
    }
    const engine::TemplateRef* u = At(TypeUnite == kObligatoire ? JOUEUR_Obligatoires_UnitList : JOUEUR_UnitList, Ref);
    // The mark is looked for by name among the card's direct children only.
    if (u && IsUnique(*u))
        for (engine::Transform* c : card->transform().children())
            if (c->object().name() == "TagUnique") c->object().SetActive(true);
}

void ArmyShop::AddMachineFenetre(int TypeUnite, engine::SceneObject* MaMachine, engine::SceneObject* MonParent) {
    engine::SceneObject* card = CloneCard(TemplateBoutonUnit, MonParent);
    if (!card) return;
    auto* b = card->GetComponent<UIunitButton>();
    const UIunitButton* offre = MaMachine ? MaMachine->GetComponent<UIunitButton>() : nullptr;
    if (!b) return;
    // A machine is in neither unit list, so its card must not point at an entry.
    b->Ref = -1;
    // Turns the type of a machine's offer into that of its bought card; the numbering of the types
    // has to keep this gap of 2.
    b->MonType = TypeUnite + 2;
    if (offre) {
        b->MonImage = offre->PortraitSprite();
        b->MonPrix = offre->MonPrix;
        // The refund is what this offer charged.
        b->MonPrixBaliste = offre->MonPrixBaliste;
        b->MonPrixCatapulte = offre->MonPrixCatapulte;
    }
}

bool ArmyShop::CheckIfUniqueAchetee(const engine::TemplateRef& MaUnit) const {
    return Contains(Unites_Uniques_achetees, MaUnit);
}

// Removes one entry at most and does nothing for a unit that is not there, so a resale can call it
// for ordinary units too.
void ArmyShop::RevendreUniqueAchetee(const engine::TemplateRef& MaUnit) {
    auto it = std::find_if(Unites_Uniques_achetees.begin(), Unites_Uniques_achetees.end(),
                           [&](const engine::TemplateRef& e) { return e.path == MaUnit.path; });
    if (it != Unites_Uniques_achetees.end()) Unites_Uniques_achetees.erase(it);
}

// Leaving a case by break still schedules a refresh, even after a refusal. The one plain return,
// for a unique unit already held, schedules none, and AutoAchat allows for that.
void ArmyShop::EventUnite(int RefUnite, int TypeUnite, engine::SceneObject* ObjetBouton) {
    switch (TypeUnite) {
        case kOffre: {
            const engine::TemplateRef* t = At(JOUEUR_UnitList, RefUnite);
            Unit* u = t ? UnitPrototype::Of(*t) : nullptr;
            if (!u) break;
            if (IsUnique(*t) && CheckIfUniqueAchetee(*t)) return;
            // A budget equal to the price is enough: 100 buys a unit worth 100 and leaves 0.
            if (Budget < u->value) {
                OnUnitTooDear(*u);
                break;
            }
            // Recorded at purchase so that the test above refuses a second copy until this one is
            // resold.
            if (IsUnique(*t)) Unites_Uniques_achetees.push_back(*t);
            AudioManager::PlaySound(SonOr);
            if (SonsprefabsUnites* sons = UnitPrototype::SoundsOf(u)) SonDecale(sons->Son_Victory, kDelaiSonVictoire);
            Relance(TextBudget);
            Budget -= u->value;
            AddUniteFenetre(RefUnite, kAchetee, ParentUnitesAchetees.get());
            break;
        }
        case kAchetee: {
            const engine::TemplateRef* t = At(JOUEUR_UnitList, RefUnite);
            Unit* u = t ? UnitPrototype::Of(*t) : nullptr;
            if (!u) break;
            RevendreUniqueAchetee(*t);
            AudioManager::PlaySound(SonOr);
            // A resale gives back the full value, so buying and reselling leaves the budget
            // unchanged.
            Budget += u->value;
            if (ObjetBouton) engine::Destroy(ObjetBouton);
            break;
        }
        case kOffreBaliste:
        case kOffreCatapulte: {
            const UIunitButton* card = ObjetBouton ? ObjetBouton->GetComponent<UIunitButton>() : nullptr;
            // Only one war machine can be held at a time; the flag clears when it is resold.
            if (MachineDeGuerre || !card) break;
            // Machine prices come from the clicked card, not from a unit prototype.
            const int prix = TypeUnite == kOffreBaliste ? card->MonPrixBaliste : card->MonPrixCatapulte;
            if (Budget < prix) {
                engine::Log::Info("Trop chere !");
                break;
            }
            AudioManager::PlaySound(SonOr);
            Relance(TextBudget);
            MachineDeGuerre = true;
            // The offer's type less 3 identifies the machine; a resale records 0 for none.
            RecordMachine(TypeUnite - 3);
            Budget -= prix;
            AddMachineFenetre(TypeUnite, ObjetBouton, ParentUnitesAchetees.get());
            break;
        }
        case kBalisteAchetee:
        case kCatapulteAchetee: {
            const UIunitButton* card = ObjetBouton ? ObjetBouton->GetComponent<UIunitButton>() : nullptr;
            if (!MachineDeGuerre || !card) break;
            MachineDeGuerre = false;
            RecordMachine(0);
            // The price was copied from the offer by AddMachineFenetre, so the refund matches what
            // was paid.
            Budget += TypeUnite == kBalisteAchetee ? card->MonPrixBaliste : card->MonPrixCatapulte;
            engine::Destroy(ObjetBouton);
            break;
        }
        default: break;
    }
    PlanifieBudget();
}

void ArmyShop::AffichageToolTip(Unit* unit) {
    if (engine::SceneObject* fond = FondUnitInfoTooltip.get()) fond->SetActive(true);
    if (UIUnitInfoTooltip* card = MonUIUnitInfoTooltip.get()) card->_Show(unit);
}

// Counts a war machine's card as well as the units. A card just resold may still be among the
// children, hence the test for a pending destruction.
int ArmyShop::ArmyCards() const {
    engine::SceneObject* parent = ParentUnitesAchetees.get();
    if (!parent) return 0;
    int n = 0;
    for (engine::Transform* c : parent->transform().children())
        if (!c->object().destroyPending() && c->object().GetComponent<UIunitButton>()) ++n;
    return n;
}

void ArmyShop::ValidationBudget() {
    // AutoAchat compares this counter to learn that a refresh has run.
    ++budgetRefreshes_;
    if (engine::Text* t = TextBudget.get()) t->SetText(std::to_string(Budget));
    if (ResetPrixListened()) RaiseResetPrix(Budget);
    // At least one unit is needed to play. A machine's own card counts as 1, so with a machine the
    // threshold rises to 2 and a machine alone does not enable the button.
    if (engine::Button* go = BoutonGo.get()) go->SetInteractable(ArmyCards() >= (MachineDeGuerre ? 2 : 1));
}

void ArmyShop::SonDecale(engine::AudioClipPtr MonSon, float MonTime) {
    StartRoutine(DelayedSound(std::move(MonSon), MonTime));
}

// The clip is taken by value: the coroutine outlives the call that starts it, and a reference
// could dangle during the wait.
engine::Routine ArmyShop::DelayedSound(engine::AudioClipPtr clip, float seconds) {
    co_await engine::WaitSeconds{seconds};
    AudioManager::PlaySound(clip);
}

// --- the computer's purchases ------------------------------------------------------------------------------

void ArmyShop::CategoriesAI(const std::array<const UnitList*, 5>& from) {
    // The caller's five lists must come in this order, which differs from the buying order in
    // AchatsParCategories.
    const std::array<UnitList*, 5> into = {&Unites_AI_SP, &Unites_AI_Soigneur, &Unites_AI_CCelite, &Unites_AI_CC,
                                           &Unites_AI_Dist};
    for (std::size_t i = 0; i < from.size(); ++i) *into[i] = *from[i];
}

// Buys one random unit per category, round after round. Successes do not reset the failure count,
// and it is checked only between rounds: four failures a round give 4, 8, then 12 and the end. An
// empty category counts as a failure unless sautVides skips it.
void ArmyShop::AchatsParCategories(bool sautVides) {
    const UnitList* categories[] = {&Unites_AI_SP, &Unites_AI_CC, &Unites_AI_Dist, &Unites_AI_Soigneur,
                                    &Unites_AI_CCelite};
    int rates = 0;
    while (rates < kEssaisRatesMax) {
        bool essai = false;
        for (const UnitList* c : categories) {
            if (sautVides && c->empty()) continue;
            essai = true;
            if (!ValidationAchatUniteAI(*c)) ++rates;
        }
        // With all categories empty and skipped, no failure is ever counted, so this is what ends
        // the loop.
        if (!essai) break;
    }
}

bool ArmyShop::ValidationAchatUniteAI(const UnitList& MaListUnit) {
    if (MaListUnit.empty()) return false;
    const engine::TemplateRef& u = MaListUnit[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(MaListUnit.size())))];
    // A unique unit drawn again is refused and counts as a failed attempt; no other unit is drawn
    // in its place.
    if (IsUnique(u) && Contains(AI_UnitList, u)) return false;
    return AchatUniteAI(u);
}

bool ArmyShop::AchatUniteAI(const engine::TemplateRef& MaUnit) {
    // The size limit comes before price and refusal, and its warning is logged only once per shop.
    if (static_cast<int>(AI_UnitList.size()) >= kArmeeMax) {
        if (!aiArmyFullWarned_)
            engine::Log::Warning("The computer's army holds " + std::to_string(kArmeeMax) + " units: it buys no more");
        aiArmyFullWarned_ = true;
        return false;
    }
    const Unit* u = UnitPrototype::Of(MaUnit);
    if (!u || RefusesAI(MaUnit)) return false;
    if (BudgetAI >= static_cast<float>(u->value)) {
        BudgetAI -= static_cast<float>(u->value);
        AI_UnitList.push_back(MaUnit);
        // Called after the budget and the list are updated, so the hook sees the purchase as done.
        OnAIUnitBought(MaUnit);
        return true;
    }
    return false;
}

// --- leaving -----------------------------------------------------------------------------------------------

void ArmyShop::AddUnit(const engine::TemplateRef& MaUnit) {
    // Appends to selectedUnitList, which OnPlayButton creates beforehand.
    DataUnit d;
    d.Setup(UnitPrototype::Of(MaUnit));
    selectedUnitList->push_back(d);
}

void ArmyShop::AddEnnemiUnit(const engine::TemplateRef& MaUnit) {
    DataUnit d;
    d.Setup(UnitPrototype::Of(MaUnit));
    EnnemyUnitList->push_back(d);
}

void ArmyShop::BuildEnemyArmy() {
    // A unit bought several times gives one record per purchase.
    for (const engine::TemplateRef& u : AI_UnitList) AddEnnemiUnit(u);
}

void ArmyShop::LogArmy(int id, const Data::Records& army) const {
    std::string line = "Army " + std::to_string(id) + ": ";
    for (std::size_t i = 0; i < army.size(); ++i) {
        const Unit* u = UnitPrototype::Of(army[i].unit);
        line += (i ? ", " : "") + (u ? u->unitName : army[i].unit.path);
    }
    engine::Log::Info(line);
}

void ArmyShop::OnPlayButton() {
    // Without a battle scene the method stops here, before either army is replaced.
    const std::string scene = BattleScene();
    if (scene.empty()) return;
    // New lists on each press keep an earlier press's records from being added to again.
    selectedUnitList = std::make_shared<Data::Records>();
    EnnemyUnitList = std::make_shared<Data::Records>();
    if (engine::SceneObject* parent = ParentUnitesAchetees.get())
        for (engine::Transform* c : parent->transform().children()) {
            const UIunitButton* b = c->object().GetComponent<UIunitButton>();
            if (!b || c->object().destroyPending()) continue;
            // A machine's card matches neither type and adds no unit record; RecordMachine has
            // already noted it.
            const UnitList* list = b->MonType == kAchetee        ? &JOUEUR_UnitList
                                   : b->MonType == kObligatoire ? &JOUEUR_Obligatoires_UnitList
                                                                : nullptr;
            if (const engine::TemplateRef* t = list ? At(*list, b->Ref) : nullptr) AddUnit(*t);
        }
    Data::SetLoadData(0, selectedUnitList);
    // The enemy list must be filled between its creation above and its handover below.
    BuildEnemyArmy();
    Data::SetLoadData(1, EnnemyUnitList);
    if (AIManager::playsEverySide) {
        LogArmy(0, *selectedUnitList);
        LogArmy(1, *EnnemyUnitList);
    }
    engine::SceneManager::LoadScene(scene);
}

void ArmyShop::OnCancelButton() {
    engine::SceneManager::LoadScene(CancelScene());
}

engine::Routine ArmyShop::AutoAchat() {
    // Buying starts only after the first budget refresh.
    co_await engine::WaitUntil{[this] { return budgetRefreshes_ > 0; }};
    int rates = 0;
    while (rates < kEssaisRatesMax && ArmyCards() < kArmeeMax && !JOUEUR_UnitList.empty()) {
        const int i = engine::Random::Range(0, static_cast<int>(JOUEUR_UnitList.size()));
        engine::SceneObject* parent = ParentUnitesAchetables.get();
        engine::SceneObject* card = nullptr;
        if (parent && i < static_cast<int>(parent->transform().children().size()))
            card = &parent->transform().children()[static_cast<std::size_t>(i)]->object();
        // Both values are taken before the purchase: a changed budget means it succeeded, and a
        // higher counter means its refresh has run.
        const int before = Budget, seen = budgetRefreshes_;
        EventUnite(i, kOffre, card);
        rates = Budget != before ? 0 : rates + 1;
        // A unique unit already held schedules no refresh.
        if (IsInvoking())
            co_await engine::WaitUntil{[this, seen] { return budgetRefreshes_ > seen; }};
        else
            co_await engine::NextFrame{};
    }
    // Let the refreshes still pending settle the play button.
    co_await engine::WaitUntil{[this] { return !IsInvoking(); }};
    engine::Button* go = BoutonGo.get();
    // The play button's state decides: an army that cannot be played leaves the shop by the cancel
    // path.
    if (go && go->interactable())
        OnPlayButton();
    else
        OnCancelButton();
}

}  // namespace norvane
