/*
 * Fills the daily shop from stored preferences: Start derives both budgets, picks the offer, has
 * the computer buy its army under the record's seed, then adds the leaders and finishes the
 * frame's steps. The order matters, since the purchases must fall between the two seedings. Bought
 * units and the computer's leaders share one card maker, Ajouter_Unite_Armee_AI. At the hand-over,
 * BuildEnemyArmy adds the leaders first, and BattleScene turns the battlefield number read in
 * Start into a scene name.
 */
#include "modes/Dailyrun_GestionBoutique.h"

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "ui/panels/UIunitEnnemieButton.h"

namespace norvane {

namespace {
// A missing key reads as 0, which for the callers here means no leader, no bonus unit and no valid
// battlefield.
int Pref(const char* key) {
    return SolidPlayerPrefs::GetInt(key, 0);
}
}  // namespace

const ArmyShop::UnitList* Dailyrun_GestionBoutique::Offre(int puissance, int race) const {
    // OffreJoueur is asked first; only when it has no list does the race alone decide, and
    // strength no longer counts.
    if (const UnitList* offre = OffreJoueur(puissance, race)) return offre;
    switch (race) {
        case kMortsVivants: return &Unites_JOUEUR_Morts_Vivants;
        case kEsprits: return &Unites_JOUEUR_Esprits;
        case kCavaliers: return &Unites_JOUEUR_Cavaliers;
        case kBoss: return &Unites_JOUEUR_Boss;
        default: return nullptr;
    }
}

const ArmyShop::UnitList* Dailyrun_GestionBoutique::ChefsPour(int puissance, int race, const UnitList& humainsInf,
                                                             const UnitList& humainsSup, const UnitList& orcsInf,
                                                             const UnitList& orcsSup) {
    // Strengths other than 1 and 2 fall through to null, which Chef answers with null in turn, so
    // no leader is added.
    if (puissance == 2 && race == kOrcs) return &orcsSup;
    if (puissance == 1 && race == kOrcs) return &orcsInf;
    if (puissance == 2 && race == kHumains) return &humainsSup;
    if (puissance == 1 && race == kHumains) return &humainsInf;
    return nullptr;
}

const ArmyShop::UnitList* Dailyrun_GestionBoutique::Chefs(int puissance, int race) const {
    return ChefsPour(puissance, race, Chefs_Humains_Inf, Chefs_Humains_Sup, Chefs_Orcs_Inf, Chefs_Orcs_Sup);
}

const engine::TemplateRef* Dailyrun_GestionBoutique::Chef(const UnitList* chefs, int n) {
    // With three leaders, n = 3 gives index 2, while 0 and 4 give null. The pointer leads into the
    // list itself, so it must not outlive a change to that list.
    return chefs && n > 0 && n <= static_cast<int>(chefs->size()) ? &(*chefs)[static_cast<std::size_t>(n - 1)]
                                                                  : nullptr;
}

void Dailyrun_GestionBoutique::AddChef(const UnitList* chefs, int n, UnitList& into) {
    if (const engine::TemplateRef* chef = Chef(chefs, n)) into.push_back(*chef);
}

void Dailyrun_GestionBoutique::Start() {
    if (Pref("Dailyrun_grade_machine") == -1) {
        if (engine::SceneObject* o = BoutonMachines.get()) o->SetActive(false);
        if (engine::SceneObject* o = BoutonUnites.get()) o->SetActive(false);
    }
    const int budget = Pref("budget");
    // The grade's gold goes to the player alone; the computer's budget below starts from the
    // record's plain sum.
    Budget = budget + Pref("Dailyrun_grade_bonusOr");
    // The float division keeps the fraction: budget 1000 at difficulty 50 gives (0.5 + 1) * 1000 =
    // 1500, where integer division would give 1000.
    BudgetAI = (static_cast<float>(Pref("difficulte")) / 100.0f + 1.0f) * static_cast<float>(budget);
    // Without a matching list the offer stays as it was loaded. The bonus unit has to come after
    // this assignment, which replaces the whole list.
    if (const UnitList* offre = Offre(Pref("puissance_unites"), Pref("race_joueur"))) JOUEUR_UnitList = *offre;
    if (Pref("Dailyrun_bonusUnite") == 1 && !Unite_JOUEUR_Bonus.empty()) JOUEUR_UnitList.push_back(Unite_JOUEUR_Bonus);
    typeBataille_ = Pref("type_bataille");
    FrameScrollBar();
    // The record's seed makes the same army for every player; nothing else may draw from it.
    engine::Random::InitState(Pref("id"));
    ConstructionArmeeAI();
    // Cuts later draws loose from the record's seed, so they need not repeat from one visit to the
    // next.
    engine::Random::InitState(engine::Time::TickCount());
    FrameOffre();
    const int obligatoire = Pref("unite_obligatoire_joueur");
    engine::Log::Info("unite_obligatoire_joueur " + std::to_string(obligatoire));
    AddChef(Chefs(Pref("puissance_unites"), Pref("race_joueur")), obligatoire, JOUEUR_Obligatoires_UnitList);
    AddChef(Chefs(Pref("puissance_ennemi"), Pref("race_ennemi")), Pref("unite_obligatoire_ennemi"),
            AI_Obligatoires_UnitList);
    // Leaders are not purchases: they get their cards here, and BudgetAI is left untouched.
    for (const engine::TemplateRef& u : AI_Obligatoires_UnitList) Ajouter_Unite_Armee_AI(u);
    FrameObligatoires();
    FrameBudgetPlanifie();
}

void Dailyrun_GestionBoutique::ConstructionArmeeAI() {
    // Strength 1 alone sets this; 0, 2 or any other value takes the other lists.
    const bool inf = Pref("puissance_ennemi") == 1;
    switch (Pref("race_ennemi")) {
        case kHumains: CategoriesAI(SourcesAI(true, inf)); break;
        case kOrcs: CategoriesAI(SourcesAI(false, inf)); break;
        // From here on a race assigns only the categories it has lists for; the others keep what
        // they held before.
        case kMortsVivants:
            Unites_AI_CCelite = Unites_AI_MV_CCelite;
            Unites_AI_CC = Unites_AI_MV_CC;
            break;
        case kEsprits:
            Unites_AI_CC = Unites_AI_Esprits_CC;
            Unites_AI_Dist = Unites_AI_Esprits_Dist;
            break;
        case kCavaliers:
            Unites_AI_CCelite = Unites_AI_Cavaliers_CCelite;
            Unites_AI_CC = Unites_AI_Cavaliers_CC;
            break;
        case kBoss:
            Unites_AI_Soigneur = Unites_AI_Boss_Soigneur;
            Unites_AI_CC = Unites_AI_Boss_CC;
            Unites_AI_Dist = Unites_AI_Boss_Dist;
            break;
        default: break;
    }
    // A race fills only some of the categories: the empty ones are skipped.
    AchatsParCategories(true);
}

void Dailyrun_GestionBoutique::Ajouter_Unite_Armee_AI(const engine::TemplateRef& unit) {
    // The card is display only: leaders are handed over from AI_Obligatoires_UnitList, whether or
    // not a card could be made.
    if (engine::SceneObject* card = CloneCard(TemplateBoutonUnitEnnemie, ConteneurArmeeEnnemie.get()))
        if (auto* b = card->GetComponent<UIunitEnnemieButton>()) b->MonUnite = unit;
}

void Dailyrun_GestionBoutique::BuildEnemyArmy() {
    for (const engine::TemplateRef& u : AI_Obligatoires_UnitList) AddEnnemiUnit(u);
    ArmyShop::BuildEnemyArmy();
}

void Dailyrun_GestionBoutique::RecordMachine(int code) {
    // Kept in the store for the battle; the shop does not flush it.
    SolidPlayerPrefs::SetInt("Dailyrun_grade_machine", code);
}

std::string Dailyrun_GestionBoutique::BattleScene() const {
    // Battlefield 4 gives BatailleDailyrun_4; 0, as from a missing preference, is refused with an
    // empty name.
    if (typeBataille_ < kPremiereBataille || typeBataille_ > kDerniereBataille) {
        engine::Log::Error("Daily challenge battlefield " + std::to_string(typeBataille_) +
                           " is outside 1 to 6: no battle loaded");
        return "";
    }
    return "BatailleDailyrun_" + std::to_string(typeBataille_);
}

void Dailyrun_GestionBoutique::Register() {
    using Shop = Dailyrun_GestionBoutique;
    auto b = engine::ComponentRegistry::Register<Shop>("Dailyrun_GestionBoutique");
    ArmyShop::RegisterFrame(b);
    ListesRaceNiveau::RegisterLists<Shop>(b, {
        {"Unites_JOUEUR_Morts_Vivants", &Shop::Unites_JOUEUR_Morts_Vivants},
        {"Unites_JOUEUR_Esprits", &Shop::Unites_JOUEUR_Esprits},
        {"Unites_JOUEUR_Cavaliers", &Shop::Unites_JOUEUR_Cavaliers},
        {"Unites_JOUEUR_Boss", &Shop::Unites_JOUEUR_Boss},
        {"Unites_AI_MV_CC", &Shop::Unites_AI_MV_CC},
        {"Unites_AI_MV_CCelite", &Shop::Unites_AI_MV_CCelite},
        {"Unites_AI_Esprits_CC", &Shop::Unites_AI_Esprits_CC},
        {"Unites_AI_Esprits_Dist", &Shop::Unites_AI_Esprits_Dist},
        {"Unites_AI_Cavaliers_CC", &Shop::Unites_AI_Cavaliers_CC},
        {"Unites_AI_Cavaliers_CCelite", &Shop::Unites_AI_Cavaliers_CCelite},
        {"Unites_AI_Boss_Soigneur", &Shop::Unites_AI_Boss_Soigneur},
        {"Unites_AI_Boss_CC", &Shop::Unites_AI_Boss_CC},
        {"Unites_AI_Boss_Dist", &Shop::Unites_AI_Boss_Dist},
        {"Chefs_Humains_Inf", &Shop::Chefs_Humains_Inf},
        {"Chefs_Humains_Sup", &Shop::Chefs_Humains_Sup},
        {"Chefs_Orcs_Inf", &Shop::Chefs_Orcs_Inf},
        {"Chefs_Orcs_Sup", &Shop::Chefs_Orcs_Sup},
    });
    b.Field("Unite_JOUEUR_Bonus", &Shop::Unite_JOUEUR_Bonus)
        .Field("TemplateBoutonUnitEnnemie", &Shop::TemplateBoutonUnitEnnemie)
        .Field("ConteneurArmeeEnnemie", &Shop::ConteneurArmeeEnnemie);
}

}  // namespace norvane
