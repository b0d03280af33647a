/*
 * Fills and shows the card that describes one unit, on the battlefield and in the shops. The
 * static Show and Hide find the scene's card through Card, and _Show writes the figures and then
 * branches. In battle it fills a row of icons, and in a shop it replaces the description with a
 * written list of traits and abilities. Prepare builds the icon row once and must come before the
 * first fill.
 */
#include "ui/hud/UIUnitInfoTooltip.h"

#include <cmath>
#include <utility>

#include "battle/camera/CameraControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "text/TextSlots.h"
#include "units/Unit.h"

namespace norvane {

namespace {

const TextList& L() { return Localisation::Ltxt; }

void Ecrit(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

// In these two scenes the card drops its portrait and icon row and uses ShopList instead.
bool ShopScene() {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    return scene == "Mode_Free_Boutique" || scene == "Dailyrun_Boutique";
}

// Named fills desc with name + 1, so it suits only texts stored as a name directly followed by its
// description.
struct Pair {
    int id, name, desc;
};

// A name slot whose description is in the next slot.
constexpr Pair Named(int id, int name) { return {id, name, name + 1}; }

// Name and description slots of each ability the shop card lists, by ability ID.
constexpr Pair kAbilitySlots[] = {
    Named(0, TextSlots::kMinorHeal),    Named(1, TextSlots::kNatureHeal),
    Named(2, TextSlots::kShamanicHeal), Named(3, TextSlots::kLightning),
    Named(4, TextSlots::kTurnBackTime), Named(5, TextSlots::kSleep),
    Named(6, TextSlots::kWarHeal),      Named(7, TextSlots::kHeal),
    Named(8, TextSlots::kSpinAttack),   Named(10, TextSlots::kInvocation),
    Named(12, TextSlots::kRock),        Named(15, TextSlots::kMortalBeam),
    Named(18, TextSlots::kSleep),       Named(19, TextSlots::kTeleport),
    Named(20, TextSlots::kMutation),    Named(21, TextSlots::kRage),
    Named(22, TextSlots::kSkeletalInvocation)};

// The colour argument must be a complete opening tag, since only the closing one is added here.
std::string Entry(const char* colour, int name, int desc) {
    return std::string(colour) + L()[name] + "</color>\n" + L()[desc] + "\n\n";
}

}  // namespace

UIUnitInfoTooltip* UIUnitInfoTooltip::Card(const char* call) {
    if (UIUnitInfoTooltip* card = instance.get()) return card;
    // The dialogue and the HUD ask before any card exists in some scenes: say so once per scene.
    static const engine::Scene* warned = nullptr;
    if (warned != engine::Scene::Current()) {
        warned = engine::Scene::Current();
        engine::Log::Warning(std::string("UIUnitInfoTooltip.") + call + ": the scene has no unit card");
    }
    return nullptr;
}

void UIUnitInfoTooltip::Show(Unit* unit) {
    // While the camera is busy a request to show is dropped, except in the tutorial. Hide has no
    // such condition, so a card can still be closed.
    if (CameraControl::CameraOccupe && engine::SceneManager::ActiveSceneName() != "Tutorial") return;
    if (UIUnitInfoTooltip* card = Card("Show")) card->_Show(unit);
}

void UIUnitInfoTooltip::Hide() {
    if (UIUnitInfoTooltip* card = Card("Hide")) card->object()->SetActive(false);
}

void UIUnitInfoTooltip::Awake() {
    instance = this;
    thisObj = object();
    thisT = &transform();
}

void UIUnitInfoTooltip::Start() { Prepare(); }

void UIUnitInfoTooltip::Prepare() {
    // Show may reach the card before Start has run. The flag makes the later call from Start
    // return at once; otherwise it would hide a card that has just been opened.
    if (prepared_) return;
    prepared_ = true;
    if (abilityButtonList.empty() || !abilityButtonList[0].rootObj) {
        engine::Log::Warning("UIUnitInfoTooltip: the card has no button template; no icon row");
    } else {
        abilityButtonList.resize(1);
        abilityButtonList[0].Init();
        // Clones run to the left of the template in steps of 35: ItemButton2 at -35, ItemButton3
        // at -70, and so on.
        for (int i = 1; i < kBoutons; ++i)
            abilityButtonList.push_back(abilityButtonList[0].Clone(
                "ItemButton" + std::to_string(i + 1), engine::Vector3(-35.0f * static_cast<float>(i), 0, 0)));
        for (WidgetButton& b : abilityButtonList)
            if (engine::SceneObject* o = b.rootObj.get()) o->SetActive(false);
    }
    object()->SetActive(false);
}

// Returns the first trait that is set, in this order, or -1 for none. A unit with both monture and
// Recul gives 0, so the order of the table decides which icon the card shows.
int UIUnitInfoTooltip::PassiveOf(const Unit& u) {
    const std::pair<bool, int> order[] = {{u.monture, 0},   {u.FeuApaisant, 1},    {u.SerrezCoudes, 2},
                                          {u.Recul, 3},     {u.MortExplo, 4},      {u.TransfoMonstre, 5},
                                          {u.Contamination, 7}};
    for (const auto& [set, id] : order)
        if (set) return id;
    return -1;
}

void UIUnitInfoTooltip::ShowIcon(int i, const std::string& icon) {
    // Only the upper end is checked, so i must not be negative; _Show counts up from 0.
    if (i >= static_cast<int>(abilityButtonList.size())) return;
    WidgetButton& b = abilityButtonList[static_cast<std::size_t>(i)];
    if (engine::Image* img = b.imageIcon.get()) img->SetSprite(icon);
    if (engine::SceneObject* o = b.rootObj.get()) o->SetActive(true);
}

std::string UIUnitInfoTooltip::ShopList(const Unit& u) const {
    constexpr const char* kTrait = "<color=#a7caec>";
    constexpr const char* kAbility = "<color=#ff9600>";
    // Unlike PassiveOf, the shop lists every trait that is set. The last row gives its description
    // slot outright instead of taking name + 1.
    const std::pair<bool, Pair> traits[] = {
        {u.monture, Named(0, TextSlots::kCharge)},
        {u.FeuApaisant, Named(1, TextSlots::kSoothingFire)},
        {u.SerrezCoudes, Named(2, TextSlots::kShoulderToShoulder)},
        {u.Recul, Named(3, TextSlots::kPush)},
        {u.MortExplo, Named(4, TextSlots::kUltimateExplosion)},
        {u.TransfoMonstre, Named(5, TextSlots::kTransformation)},
        {u.Contamination, {7, TextSlots::kContamination, TextSlots::kContaminationDescription}}};
    std::string out;
    for (const auto& [set, p] : traits)
        if (set) out += Entry(kTrait, p.name, p.desc);
    out += Entry(kTrait, TextSlots::kCriticalHit, TextSlots::kCriticalHit + 1);
    for (int id : u.abilityIDList) {
        const Pair* found = nullptr;
        // An ID missing from the table still gets a line: for abilities 0 and 9, the first is
        // described and the second reads "- Erreur".
        for (const Pair& p : kAbilitySlots)
            if (p.id == id) found = &p;
        out += found ? Entry(kAbility, found->name, found->desc) : std::string("- Erreur\n");
    }
    return out;
}

void UIUnitInfoTooltip::_Show(Unit* unit) {
    if (!unit) return;
    Prepare();
    const Unit& u = *unit;
    const bool shop = ShopScene();
    Ecrit(lbLevel, L()[TextSlots::kLevelPrefix] + " " + std::to_string(u.NiveauPersonnage));
    if (engine::Image* portrait = TTvignette.get()) {
        portrait->object()->SetActive(!shop);
        if (!shop) portrait->SetSprite(u.iconSprite);
    }
    // RefTexte is the slot of the unit's name, and the slot after it holds the description.
    Ecrit(TTnom, L()[u.RefTexte]);
    Ecrit(TTdescription, L()[u.RefTexte + 1]);

    using engine::NumberFormat;
    const std::string perTurn = L()[TextSlots::kPerTurn];
    // Rounded up like the overlay's HP, so a unit barely alive does not read 0.
    Ecrit(TTpv, std::to_string(static_cast<long long>(std::ceil(u.HP))));
    Ecrit(TTpvmax, "/" + NumberFormat::FormatShortest(u.GetFullHP()));
    Ecrit(TTarmure, NumberFormat::FormatShortest(u.Armure));
    Ecrit(TTmvt, std::to_string(u.GetMoveRange()));
    Ecrit(TTforceCC, NumberFormat::FormatShortest(u.GetDamageMin()));
    const bool chinois = SolidPlayerPrefs::GetString("Langue", "") == "Chinois";
    Ecrit(TTportee, std::to_string(u.GetAttackRange()) + " " + (chinois ? "格" : "Hex"));
    Ecrit(TTatt, std::to_string(u.GetAttackPerTurn()) + perTurn);
    Ecrit(TTcontreAtt, std::to_string(u.GetCounterPerTurn()) + perTurn);
    Ecrit(TTregeneration, NumberFormat::FormatShortest(u.HPPerTurn) + perTurn);

    // The previous unit may have filled more buttons, so all are hidden before any is shown.
    for (WidgetButton& b : abilityButtonList)
        if (engine::SceneObject* o = b.rootObj.get()) o->SetActive(false);
    if (!shop) {
        IDCompetencePassive = PassiveOf(u);
        // An ID outside the icon list yields an empty name instead of reading past its end.
        auto passiveIcon = [this](int id) {
            return id >= 0 && id < static_cast<int>(Mes_Competences_Passives.size())
                       ? Mes_Competences_Passives[static_cast<std::size_t>(id)].Icone
                       : std::string();
        };
        // Abilities first, then the passive, then the critical hit: what does not fit in five is left out.
        const auto& abilities = u.GetAbilityList();
        const int n = static_cast<int>(abilities.size());
        int k = 0;
        // i walks the candidates and k counts the buttons used. Two abilities and a passive take
        // buttons 0 to 2, and the critical hit goes to 3. With four abilities and a passive, k
        // reaches 5 and the critical hit is dropped; with five abilities i never reaches n, so the
        // passive is dropped too.
        for (int i = 0; i < kBoutons; ++i) {
            if (i < n)
                ShowIcon(k++, abilities[static_cast<std::size_t>(i)].icon);
            else if (i == n && IDCompetencePassive != -1)
                ShowIcon(k++, passiveIcon(IDCompetencePassive));
        }
        if (k < kBoutons) ShowIcon(k, passiveIcon(kCritique));
    } else {
        // Overwrites the description written earlier in this method, so it has to come after it.
        Ecrit(TTdescription, ShopList(u));
    }

    if (thisT) thisT->SetLocalPosition(engine::Vector3(0, 0, 0));
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = engine::Vector2(0, 0);
    // Activated last, so the card appears with its texts, icons and position already set.
    object()->SetActive(true);
}

}  // namespace norvane
