/*
 * Runs the skirmish shop from a settings object: Start derives the budgets from it, lets the
 * computer buy either a special or a category army, and last brings back the survivors of a
 * series. The settings work both ways: they supply mode, tier, race and enemy, and receive the
 * chosen machine and the name of the battle scene. RamenerSurvivants looks its units up in the
 * offer, so JOUEUR_UnitList must be filled before it runs.
 */
#include "modes/GestionBoutique.h"

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "text/TextSlots.h"
#include "ui/panels/UIunitButton.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {
namespace {

using P = Script_ParametresModeFree;
constexpr int kHumains = 1;
constexpr int kAchatsSP = 20;
constexpr int kAchatsSP4 = 10;

int Pref(const char* key) { return SolidPlayerPrefs::GetInt(key, 0); }

void Ecrire(const engine::Ref<engine::Text>& text, int slot) {
    if (engine::Text* t = text.get()) t->SetText(Localisation::Ltxt[slot]);
}

}  // namespace

void GestionBoutique::Start() {
    MonScript_ParametresModeFree = P::FindOuMenu();
    P* p = MonScript_ParametresModeFree.get();
    if (!p) return;
    if (p->mode == P::kDefence) {
        if (engine::SceneObject* o = BoutonMachines.get()) o->SetActive(false);
        if (engine::SceneObject* o = BoutonUnites.get()) o->SetActive(false);
    }
    BudgetMax = Budget = p->GetBudget();
    // With BudgetMax 1000, difficulty 0 gives 1500, 1 gives 2000 and 2 gives 2500. It rests on
    // BudgetMax, so the cuts for later battles of a series touch only the player.
    BudgetAI = static_cast<float>(BudgetMax) * 1.5f + static_cast<float>(BudgetMax) * 0.5f *
                                                           static_cast<float>(p->difficulte);
    int note = TextSlots::kSeriesFullBudget;
    if (Pref(P::kCleNbr) >= 2) {
        // Battle 2 of a series halves the gold, 1001 becoming 500, and battle 3 leaves none;
        // another number keeps the full sum. Each cut also moves the note to a later text slot.
        const int numero = Pref(P::kCleNumero);
        if (numero == 2) {
            Budget = BudgetMax / 2;
            note = TextSlots::kSeriesFullBudget + 1;
        } else if (numero == 3) {
            Budget = 0;
            note = TextSlots::kSeriesFullBudget + 2;
        }
    }
    Ecrire(TextBudgetSerie, note);
    if (p->mode == P::kClassic) Ecrire(TextInfos, TextSlots::kShopInfoClassic);
    if (p->mode == P::kDefence) Ecrire(TextInfos, TextSlots::kShopInfoDefence);
    if (const UnitList* offre = OffreJoueur(p->niveau, p->race)) JOUEUR_UnitList = *offre;
    FrameScrollBar();
    // Not seeded: every visit meets a new army.
    if (engine::Random::Range(0, kTiragesArmee) == 0)
        ConstructionArmeeAI_SP();
    else
        ConstructionArmeeAI();
    FrameOffre();
    FrameObligatoires();
    FrameBudgetPlanifie();
    RamenerSurvivants();
}

void GestionBoutique::ConstructionArmeeAI() {
    const P* p = MonScript_ParametresModeFree.get();
    // Any enemy but 1 counts as orcs, and any tier but 1 as the upper one.
    CategoriesAI(SourcesAI(p && p->ennemi == kHumains, p && p->niveau == 1));
    // An empty category is a failed try, so a shop without lists still stops.
    AchatsParCategories(false);
}

void GestionBoutique::ConstructionArmeeAI_SP() {
    const P* p = MonScript_ParametresModeFree.get();
    const bool inferieur = p && p->niveau == 1;
    auto achat = [this](const UnitList& l, std::size_t i, int fois) {
        for (int n = 0; n < fois; ++n)
            if (i < l.size()) AchatUniteAI(l[i]);
    };
    // Hands over the whole list and leaves the choice of unit to ValidationAchatUniteAI; a failed
    // try still uses up one of the passes.
    auto essais = [this](const UnitList& l, int fois) {
        for (int n = 0; n < fois; ++n) ValidationAchatUniteAI(l);
    };
    if (p && p->ennemi == kHumains) {
        const UnitList& armee = inferieur ? Unites_AI_Humain_ArmeeSP1 : Unites_AI_Humain_ArmeeSP2;
        // The single entry 0 goes first, before twenty tries at entry 1 can use up the budget.
        achat(armee, 0, 1);
        achat(armee, 1, kAchatsSP);
        return;
    }
    // Drawn before the tier is known, for both tiers.
    const int r = engine::Random::Range(0, 2);
    if (inferieur) {
        essais(r == 1 ? Unites_AI_Orc_ArmeeSP2 : Unites_AI_Orc_ArmeeSP1, kAchatsSP);
    } else if (r == 1) {
        essais(Unites_AI_Orc_ArmeeSP3, kAchatsSP);
    } else {
        achat(Unites_AI_Orc_ArmeeSP4, 0, 1);
        achat(Unites_AI_Orc_ArmeeSP4, 1, kAchatsSP4);
    }
}

void GestionBoutique::RamenerSurvivants() {
    if (Pref(P::kCleNbr) < 2 || Pref(P::kCleNumero) < 2) return;
    const int n = Pref("BattleMode_Nbr_Unite");
    // The stored count drives the loop below, so a value outside 0 to kSurvivantsMax drops all
    // survivors, not just the excess.
    if (n < 0 || n > kSurvivantsMax) {
        engine::Log::Warning("Skirmish shop: " + std::to_string(n) + " survivors stored, none carried over");
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int ref = SolidPlayerPrefs::GetInt("BattleMode_RefUnite_" + std::to_string(i), -1);
        // The stored number is a prefabID, while the card wants the offer's index, hence the
        // search. With 7 at offer index 0 and 9 at index 2, survivors 7, 7, 9 give cards for 0, 0,
        // 2. A survivor absent from the offer is dropped.
        for (int index = 0; index < static_cast<int>(JOUEUR_UnitList.size()); ++index) {
            const engine::TemplateRef& t = JOUEUR_UnitList[static_cast<std::size_t>(index)];
            const Unit* u = UnitPrototype::Of(t);
            if (!u || u->prefabID != ref) continue;
            AddUniteFenetre(index, kAchetee, ParentUnitesAchetees.get());
            // A carried unique unit is held: the offer cannot sell a second one.
            if (IsUnique(t) && !CheckIfUniqueAchetee(t)) Unites_Uniques_achetees.push_back(t);
        }
    }
}

void GestionBoutique::RecordMachine(int code) {
    // The frame's 1 ballista, 2 catapult, 0 none; the settings hold 0, 1 and -1.
    if (P* p = MonScript_ParametresModeFree.get()) p->SetMaMachine(code - 1);
}

void GestionBoutique::OnUnitTooDear(const Unit&) { engine::Log::Info("Trop chere !"); }

bool GestionBoutique::RefusesAI(const engine::TemplateRef& unit) const {
    const P* p = MonScript_ParametresModeFree.get();
    // Only defence mode refuses anything, and there just the one prefabID; a template without a
    // unit passes.
    if (!p || p->mode != P::kDefence) return false;
    const Unit* u = UnitPrototype::Of(unit);
    return u && u->prefabID == TemplateIds::kNotForDefence;
}

int GestionBoutique::UnitesJoueur() const {
    engine::SceneObject* parent = ParentUnitesAchetees.get();
    if (!parent) return 0;
    int n = 0;
    for (engine::Transform* c : parent->transform().children()) {
        const UIunitButton* b = c->object().GetComponent<UIunitButton>();
        // A card awaiting destruction is still a child, so it is skipped lest a removed unit
        // count. Machines have other kinds and are left out: six units and a ballista count as 6.
        if (b && !c->object().destroyPending() && (b->MonType == kAchetee || b->MonType == kObligatoire)) ++n;
    }
    return n;
}

std::string GestionBoutique::SuffixeTaille(int unites) {
    // 6 units give "0", 7 and 12 give "1", 13 gives "2". BattleScene passes the larger army, so 5
    // against 13 gives "2".
    return unites <= 6 ? "0" : unites <= 12 ? "1" : "2";
}

std::string GestionBoutique::BattleScene() const {
    P* p = MonScript_ParametresModeFree.get();
    // A real name, not an empty one, so the shop is left instead of staying open.
    if (!p) return "MainMenu";
    const int joueur = UnitesJoueur();
    const int ai = static_cast<int>(AI_UnitList.size());
    std::string suffixe = SuffixeTaille(std::max(joueur, ai));
    engine::Log::Info(std::to_string(joueur) + " unités chez le joueur");
    engine::Log::Info(std::to_string(ai) + " unités chez l'AI");
    engine::Log::Info("SuffixeTaille : " + suffixe);
    if (p->mode == P::kDefence) suffixe = "2";
    // Mode 1, biome 3 and suffix 0 make BatailleMode_130. That name stays in the settings, while
    // the scene returned is the loading one.
    p->SceneBataille = "BatailleMode_" + std::to_string(p->mode) + std::to_string(p->biome) + suffixe;
    return "Mode_Free_Chargement";
}

void GestionBoutique::Register() {
    using Shop = GestionBoutique;
    auto b = engine::ComponentRegistry::Register<Shop>("GestionBoutique");
    ArmyShop::RegisterFrame(b);
    // The strings are the keys the scene data uses, so a renamed member must keep its string.
    ListesRaceNiveau::RegisterLists<Shop>(b, {
        {"Unites_AI_Humain_ArmeeSP1", &Shop::Unites_AI_Humain_ArmeeSP1},
        {"Unites_AI_Humain_ArmeeSP2", &Shop::Unites_AI_Humain_ArmeeSP2},
        {"Unites_AI_Orc_ArmeeSP1", &Shop::Unites_AI_Orc_ArmeeSP1},
        {"Unites_AI_Orc_ArmeeSP2", &Shop::Unites_AI_Orc_ArmeeSP2},
        {"Unites_AI_Orc_ArmeeSP3", &Shop::Unites_AI_Orc_ArmeeSP3},
        {"Unites_AI_Orc_ArmeeSP4", &Shop::Unites_AI_Orc_ArmeeSP4},
    });
    b.Field("TextInfos", &Shop::TextInfos).Field("TextBudgetSerie", &Shop::TextBudgetSerie);
}

}  // namespace norvane
