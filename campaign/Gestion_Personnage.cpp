/*
 * Holds the campaign hero's sheet in memory and in the preference store, one snapshot per level,
 * counting from 13 down to 1. A single table of keys drives loading, saving, defaults and
 * deletion, so the four agree on names and members. Stat changes and ability purchases edit step
 * flags and the point balance in memory, and reach the store once the hero is saved. On a battle
 * unit, Start loads a snapshot and then copies the totals, each an initial value plus the active
 * step's bonus, into the unit. Without a unit it loads the level chosen for the sheet.
 */
#include "campaign/Gestion_Personnage.h"

#include <algorithm>
#include <initializer_list>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "units/AbilityManagerUnit.h"
#include "units/PerkManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace norvane {

using G = Gestion_Personnage;

namespace {

// One key of a level's snapshot: the field it carries and its value in the level-13 defaults.
struct Cle {
    // The suffix is part of the storage format: after a rename, values stored under the old name
    // are no longer found and load as 0.
    std::string suffix;
    // One of these four member pointers is set per entry. Loading and saving test them in turn and
    // treat an entry with none of the first three as a list element, so a new kind of field needs
    // its own branch in both.
    int G::*entier = nullptr;
    float G::*reel = nullptr;
    bool G::*drapeau = nullptr;
    std::vector<int> G::*liste = nullptr;
    // Counts from 0, while the number at the end of the suffix counts from 1.
    std::size_t index = 0;
    // A double holds the int, float and flag defaults alike; they are cast back when the defaults
    // are written.
    double niveau13 = 0;
    // When false, the key is saved but skipped on load, so the field keeps the value it had in
    // memory.
    bool chargee = true;
};

// Built on the first call and shared afterwards. Within a list, entries must stay in rising index
// order starting at 0, because the index 0 entry is what makes the loader clear that list.
const std::vector<Cle>& Snapshot() {
    static const std::vector<Cle> table = [] {
        std::vector<Cle> t;
        auto entier = [&t](std::string s, int G::*m, double v, bool chargee = true) {
            t.push_back({.suffix = std::move(s), .entier = m, .niveau13 = v, .chargee = chargee});
        };
        auto reel = [&t](std::string s, float G::*m, double v) {
            t.push_back({.suffix = std::move(s), .reel = m, .niveau13 = v});
        };
        // Expands a list into one key per element: "_Personnage_MVT_Steps" with {1, 0} gives
        // "_Personnage_MVT_Steps1" = 1 at index 0 and "_Personnage_MVT_Steps2" = 0 at index 1.
        auto liste = [&t](const std::string& s, std::vector<int> G::*m, std::initializer_list<int> v) {
            std::size_t i = 0;
            for (int x : v) {
                t.push_back({.suffix = s + std::to_string(i + 1), .liste = m, .index = i, .niveau13 = static_cast<double>(x)});
                ++i;
            }
        };
        // Steps and values are parallel lists: the flag at position i switches on the value at
        // position i, so both need the same length.
        auto stat = [&](const std::string& nom, std::vector<int> G::*steps, std::initializer_list<int> s,
                        std::vector<int> G::*valeurs, std::initializer_list<int> v) {
            liste(nom + "_Steps", steps, s);
            liste(nom + "_Valeurs", valeurs, v);
        };
        entier("_Personnage_Nbr_Pts_Perso", &G::Nbr_Pts_Perso, 0);
        entier("_Personnage_NiveauPersonnage", &G::Personnage_NiveauPersonnage, G::kPremierNiveau);
        // Written for the record; the hero's type always comes from the scene.
        entier("_Personnage_TypePersonnage", &G::Personnage_TypePersonnage, 0, false);
        entier("_Personnage_value", &G::Personnage_value, G::kPremierNiveau);
        entier("_Personnage_sight", &G::Personnage_sight, 5);
        t.push_back({.suffix = "_Personnage_monture", .drapeau = &G::Personnage_monture, .niveau13 = 1});
        entier("_Personnage_MaxPV", &G::MaxPV_ValeurInitiale, 10);
        // The third step is active, so the starting hero has 10 + 15 = 25 hit points; the 5 and
        // the 10 are not added.
        stat("_Personnage_MaxPV", &G::MaxPV_Steps, {0, 0, 1}, &G::MaxPV_Valeurs, {5, 10, 15});
        entier("_Personnage_MVT", &G::MVT_ValeurInitiale, 3);
        // The first step is active here, giving a move range of 3 + 3 = 6. The second step is
        // worth 0, so moving up to it brings the range down to 3.
        stat("_Personnage_MVT", &G::MVT_Steps, {1, 0}, &G::MVT_Valeurs, {3, 0});
        entier("_Personnage_attackRange", &G::MaxPortee_ValeurInitiale, 1);
        // No step is active, so the range stays at its initial value of 1.
        stat("_Personnage_MaxPortee", &G::MaxPortee_Steps, {0, 0}, &G::MaxPortee_Valeurs, {0, 0});
        entier("_Personnage_attackPerTurn", &G::AttackPerTurn_ValeurInitiale, 1);
        stat("_Personnage_AttackPerTurn", &G::AttackPerTurn_Steps, {0, 1}, &G::AttackPerTurn_Valeurs, {0, 1});
        entier("_Personnage_counterPerTurn", &G::CounterPerTurn_ValeurInitiale, 0);
        stat("_Personnage_CounterPerTurn", &G::CounterPerTurn_Steps, {0, 1}, &G::CounterPerTurn_Valeurs, {1, 2});
        reel("_Personnage_damage", &G::Force_ValeurInitiale, 3.0);
        stat("_Personnage_Force", &G::Force_Steps, {0, 0, 0, 1}, &G::Force_Valeurs, {1, 2, 3, 4});
        reel("_Personnage_HPPerTurn", &G::Regeneration_ValeurInitiale, 0.0);
        stat("_Personnage_Regeneration", &G::Regeneration_Steps, {0, 1}, &G::Regeneration_Valeurs, {1, 2});
        reel("_Personnage_Armure", &G::Armure_ValeurInitiale, 1.0);
        stat("_Personnage_Armure", &G::Armure_Steps, {0, 1}, &G::Armure_Valeurs, {1, 2});
        entier("_Competence1_Step1_ID", &G::Competence1_Step1_ID, 3);
        entier("_Competence1_Step1_Valeur", &G::Competence1_Step1_Valeur, 0);
        entier("_Competence1_Step2_ID", &G::Competence1_Step2_ID, 1);
        entier("_Competence1_Step2_Valeur", &G::Competence1_Step2_Valeur, 0);
        entier("_Competence2_Step1_ID", &G::Competence2_Step1_ID, 4);
        // The one ability rank owned at level 13; it grants id 4.
        entier("_Competence2_Step1_Valeur", &G::Competence2_Step1_Valeur, 1);
        entier("_Competence2_Step2_ID", &G::Competence2_Step2_ID, 3);
        entier("_Competence2_Step2_Valeur", &G::Competence2_Step2_Valeur, 0);
        entier("_Competence3_Step1_ID", &G::Competence3_Step1_ID, 5);
        entier("_Competence3_Step1_Valeur", &G::Competence3_Step1_Valeur, 0);
        entier("_Competence3_Step2_ID", &G::Competence3_Step2_ID, 5);
        entier("_Competence3_Step2_Valeur", &G::Competence3_Step2_Valeur, 0);
        return t;
    }();
    return table;
}

// The ability pairs: rank-1 id and flag, rank-2 id and flag.
struct Paire {
    // Ids say what a rank grants, flags say whether it is owned. Owning rank 2 replaces rank 1, so
    // at most one of the two flags is set by a purchase.
    int G::*id1;
    int G::*rang1;
    int G::*id2;
    int G::*rang2;
};
// Indexed by ability number minus one; the order also fixes the order of both ability queries.
constexpr Paire kCompetences[] = {
    {&G::Competence1_Step1_ID, &G::Competence1_Step1_Valeur, &G::Competence1_Step2_ID, &G::Competence1_Step2_Valeur},
    {&G::Competence2_Step1_ID, &G::Competence2_Step1_Valeur, &G::Competence2_Step2_ID, &G::Competence2_Step2_Valeur},
    {&G::Competence3_Step1_ID, &G::Competence3_Step1_Valeur, &G::Competence3_Step2_ID, &G::Competence3_Step2_Valeur},
};

// These values index the table in StatOf, and the clean-up loop runs from the first to the last,
// so a new stat must be added at the same place in both and kept inside that range.
enum StatId { kForce, kMaxPV, kMVT, kMaxPortee, kAttackPerTurn, kCounterPerTurn, kRegeneration, kArmure };

// The position (1-based) of the active step, 0 when none.
int Position(const std::vector<int>& steps) {
    // Scanning from the end makes the highest flag win: {1, 0, 1} gives 3. Counting down to 1
    // rather than 0 keeps the unsigned index from wrapping.
    for (std::size_t i = steps.size(); i > 0; --i)
        if (steps[i - 1] != 0) return static_cast<int>(i);
    return 0;
}

}  // namespace

struct Gestion_Personnage::Stat {
    std::vector<int> G::*steps;
    std::vector<int> G::*valeurs;
    // Paid stats cost a point a step up and refund one a step down; the story moves the free ones.
    bool payant;
};

// The index is not checked, so callers must pass a StatId. The entries must follow the order of
// that enum.
const Gestion_Personnage::Stat& Gestion_Personnage::StatOf(int which) {
    static const Stat stats[] = {
        {&G::Force_Steps, &G::Force_Valeurs, true},
        {&G::MaxPV_Steps, &G::MaxPV_Valeurs, true},
        {&G::MVT_Steps, &G::MVT_Valeurs, false},
        {&G::MaxPortee_Steps, &G::MaxPortee_Valeurs, false},
        {&G::AttackPerTurn_Steps, &G::AttackPerTurn_Valeurs, true},
        {&G::CounterPerTurn_Steps, &G::CounterPerTurn_Valeurs, true},
        {&G::Regeneration_Steps, &G::Regeneration_Valeurs, true},
        {&G::Armure_Steps, &G::Armure_Valeurs, false},
    };
    return stats[which];
}

// With the single active step the code maintains, the sum is just that step's value. If the lists
// differ in length, the surplus entries are ignored.
int Gestion_Personnage::Bonus(const std::vector<int>& steps, const std::vector<int>& valeurs) {
    int bonus = 0;
    for (std::size_t i = 0; i < std::min(steps.size(), valeurs.size()); ++i)
        if (steps[i] != 0) bonus += valeurs[i];
    return bonus;
}

int Gestion_Personnage::BonusOf(const Stat& s) const {
    return Bonus(this->*s.steps, this->*s.valeurs);
}

// Returns 1 at the top step, -1 when the bonus is 0, and 0 in between. The top is tested first, so
// a top step worth 0 still gives 1. A lower step worth 0 gives -1 although it is active: attacks
// with steps {1, 0} and values {0, 1} are an example. An empty list gives -1.
int Gestion_Personnage::Borne(const Stat& s) const {
    const std::vector<int>& steps = this->*s.steps;
    if (!steps.empty() && Position(steps) == static_cast<int>(steps.size())) return 1;
    return BonusOf(s) == 0 ? -1 : 0;
}

// Moves one step whatever the size of the change; only its sign counts. At either end, or for a
// change of 0, neither flags nor points move. The balance is not checked and may go negative. From
// Force {0, 0, 0, 1}, a change of -1 gives {0, 0, 1, 0}: damage falls from 3 + 4 = 7 to 3 + 3 = 6
// and one point comes back.
void Gestion_Personnage::Changement(const Stat& s, int changement) {
    std::vector<int>& steps = this->*s.steps;
    const int p = Position(steps);
    const int n = static_cast<int>(steps.size());
    if (changement > 0 && p < n) {
        // Position 0 means no step is active, so there is no old flag to clear before setting the
        // first one.
        if (p != 0) steps[p - 1] = 0;
        steps[p] = 1;
        if (s.payant) Nbr_Pts_Perso -= 1;
    } else if (changement < 0 && p >= 1) {
        steps[p - 1] = 0;
        // Leaving the first step has no lower flag to set: the stat ends with no step and its
        // initial value alone.
        if (p - 1 != 0) steps[p - 2] = 1;
        if (s.payant) Nbr_Pts_Perso += 1;
    }
}

// Restores the single-flag form that Changement relies on, since it clears just the highest flag.
// {1, 0, 2} becomes {0, 0, 1}. Returns true if a flag had to be altered, which includes a lone 2
// turned into 1.
bool Gestion_Personnage::NettoyageSteps() {
    bool nettoye = false;
    for (int which = kForce; which <= kArmure; ++which) {
        std::vector<int>& steps = this->*StatOf(which).steps;
        // Taken before the loop, which overwrites the flags the position is read from.
        const int p = Position(steps);
        for (int i = 0; i < static_cast<int>(steps.size()); ++i) {
            const int voulu = i + 1 == p ? 1 : 0;
            if (steps[i] != voulu) nettoye = true;
            steps[i] = voulu;
        }
    }
    return nettoye;
}

// --- the stat table ------------------------------------------------------------------------------------

float G::Get_Force_Bonus() const { return static_cast<float>(BonusOf(StatOf(kForce))); }
int G::Get_Force_Borne() const { return Borne(StatOf(kForce)); }
float G::Get_Personnage_damage() const { return Force_ValeurInitiale + Get_Force_Bonus(); }
void G::Changement_Personnage_damage(int changement) { Changement(StatOf(kForce), changement); }

int G::Get_HPPersonnage_Bonus() const { return BonusOf(StatOf(kMaxPV)); }
int G::Get_HPPersonnage_Borne() const { return Borne(StatOf(kMaxPV)); }
float G::Get_defaultHPPersonnage() const { return static_cast<float>(MaxPV_ValeurInitiale + Get_HPPersonnage_Bonus()); }
void G::Changement_defaultHPPersonnage(int changement) { Changement(StatOf(kMaxPV), changement); }

int G::Get_MVT_Bonus() const { return BonusOf(StatOf(kMVT)); }
int G::Get_MVT_Borne() const { return Borne(StatOf(kMVT)); }
int G::Get_Personnage_moveRange() const { return MVT_ValeurInitiale + Get_MVT_Bonus(); }
void G::Changement_Personnage_moveRange(int changement) { Changement(StatOf(kMVT), changement); }

int G::Get_MaxPortee_Bonus() const { return BonusOf(StatOf(kMaxPortee)); }
int G::Get_Personnage_attackRange() const { return MaxPortee_ValeurInitiale + Get_MaxPortee_Bonus(); }
void G::Changement_Personnage_attackRange(int changement) { Changement(StatOf(kMaxPortee), changement); }

int G::Get_AttackPerTurn_Bonus() const { return BonusOf(StatOf(kAttackPerTurn)); }
int G::Get_AttackPerTurn_Borne() const { return Borne(StatOf(kAttackPerTurn)); }
int G::Get_Personnage_attackPerTurn() const { return AttackPerTurn_ValeurInitiale + Get_AttackPerTurn_Bonus(); }
void G::Changement_Personnage_attackPerTurn(int changement) { Changement(StatOf(kAttackPerTurn), changement); }

int G::Get_CounterPerTurn_Bonus() const { return BonusOf(StatOf(kCounterPerTurn)); }
int G::Get_CounterPerTurn_Borne() const { return Borne(StatOf(kCounterPerTurn)); }
int G::Get_Personnage_counterPerTurn() const { return CounterPerTurn_ValeurInitiale + Get_CounterPerTurn_Bonus(); }
void G::Changement_Personnage_counterPerTurn(int changement) { Changement(StatOf(kCounterPerTurn), changement); }

float G::Get_Regeneration_Bonus() const { return static_cast<float>(BonusOf(StatOf(kRegeneration))); }
int G::Get_Regeneration_Borne() const { return Borne(StatOf(kRegeneration)); }
float G::Get_Personnage_HPPerTurn() const { return Regeneration_ValeurInitiale + Get_Regeneration_Bonus(); }
void G::Changement_Personnage_HPPerTurn(int changement) { Changement(StatOf(kRegeneration), changement); }

float G::Get_Armure_Bonus() const { return static_cast<float>(BonusOf(StatOf(kArmure))); }
float G::Get_Personnage_Armure() const { return Armure_ValeurInitiale + Get_Armure_Bonus(); }
void G::Changement_Personnage_Armure(int changement) { Changement(StatOf(kArmure), changement); }

// --- abilities -----------------------------------------------------------------------------------------

const std::vector<int>& G::Get_Personnage_Competences() {
    // Refills the shared list, so a reference kept from an earlier call to either query now shows
    // these flags instead.
    Personnage_ComptencesID.clear();
    for (const Paire& c : kCompetences) {
        Personnage_ComptencesID.push_back(this->*c.rang1);
        Personnage_ComptencesID.push_back(this->*c.rang2);
    }
    return Personnage_ComptencesID;
}

std::vector<int>& G::GetPersonnageCompetencesList() {
    // Clearing first also drops the ids that Setup_Unit_Ability appended to this same list, so
    // they do not pile up over repeated calls.
    Personnage_ComptencesID.clear();
    for (const Paire& c : kCompetences) {
        if (this->*c.rang1 != 0) Personnage_ComptencesID.push_back(this->*c.id1);
        if (this->*c.rang2 != 0) Personnage_ComptencesID.push_back(this->*c.id2);
    }
    return Personnage_ComptencesID;
}

void G::Set_Personnage_Competences(int NumComp, int RangComp, int Value) {
    // Ability numbers run from 1 to 3; another number is logged and changes neither flags nor
    // points.
    if (NumComp < 1 || NumComp > static_cast<int>(std::size(kCompetences))) {
        engine::Log::Info("Default case. Il y a eu un problème");
        return;
    }
    const Paire& c = kCompetences[NumComp - 1];
    int& rang1 = this->*c.rang1;
    int& rang2 = this->*c.rang2;
    // Rank 1 is bought only when neither rank is owned and returned only when it is itself owned.
    // While rank 2 is owned, both requests leave the flags and points alone. Any other rank number
    // falls through to the rank 2 code.
    if (RangComp == 1) {
        if (Value == 0 && rang1 != 0) {
            rang1 = 0;
            Nbr_Pts_Perso += 1;
        } else if (rang1 == 0 && Value == 1 && rang2 == 0) {
            rang1 = 1;
            Nbr_Pts_Perso -= 1;
        }
        return;
    }
    // The sheet asks for rank 2 only over an owned rank 1, and gives it back only when owned.
    rang2 = Value;
    // Rank 1 takes the opposite flag: buying rank 2 gives flags 0 and 1 for one more point, two in
    // total, and returning it gives 1 and 0 with one point back. This branch does not check what
    // is owned, so repeating a request would move the points again.
    rang1 = InverseValueComp(Value);
    Nbr_Pts_Perso += Value == 0 ? 1 : -1;
}

// --- keys ----------------------------------------------------------------------------------------------

const std::string& G::Prefixe() {
    // Callers before the start would otherwise write keys of no family.
    if (Pref.empty()) Pref = "Personnage_TypeJeu" + std::to_string(TypeJeu);
    // A prefix already filled is returned as it is, so changing TypeJeu alone does not redirect
    // the keys; Start rebuilds it.
    return Pref;
}

std::string G::CleMeilleurNiveau() {
    return Prefixe() + "_MeilleurNiveau";
}

// For TypeJeu 0 and level 13, the suffix "_Personnage_MVT" gives
// "Personnage_TypeJeu013_Personnage_MVT".
std::string G::CleSnapshot(int lvl, std::string_view suffix) {
    return Prefixe() + std::to_string(lvl) + std::string(suffix);
}

// Includes the keys that are saved but not loaded.
std::vector<std::string> G::SuffixesSnapshot() {
    std::vector<std::string> out;
    for (const Cle& k : Snapshot()) out.push_back(k.suffix);
    return out;
}

// --- loading and saving --------------------------------------------------------------------------------

void G::Start() {
    // Must be read before the prefix is built from it, and the prefix before any hero key is
    // looked up.
    TypeJeu = SolidPlayerPrefs::GetInt("TypeJeu", 0);
    ClassePersonnage = SolidPlayerPrefs::GetInt("ClassePersonnage", 0);
    Pref = "Personnage_TypeJeu" + std::to_string(TypeJeu);
    if (SolidPlayerPrefs::HasKey(Pref))
        MeilleurNiveau = SolidPlayerPrefs::GetInt(CleMeilleurNiveau(), 0);
    else
        SolidPlayerPrefs::SetInt(CleMeilleurNiveau(), MeilleurNiveau);

    Unit* unit = GetComponent<Unit>();
    if (!unit) {
        AccesPersonnage();
        return;
    }
    Personnage = unit;
    // Levels count down, so the larger number is the less advanced hero. With a best level of 10
    // and a unit of level 12 in the scene, the level 12 snapshot is used.
    const int lvl = std::max(MeilleurNiveau, unit->NiveauPersonnage);
    // Before any campaign (or in a battle opened on its own) the scene's hero plays as the scene made him.
    if (!SolidPlayerPrefs::HasKey(CleSnapshot(lvl, "_Personnage_NiveauPersonnage"))) {
        engine::Log::Warning("No stored hero of level " + std::to_string(lvl) + ": '" + object()->name() +
                             "' keeps the stats of its scene");
        return;
    }
    // Loading must come first: the set-up copies the fields it fills.
    ChargementPrefsPersonnage(lvl);
    Setup_Personnage();
}

// The level to show comes from "NiveauPersonnageFiche". When that key is absent, the best level is
// used and stored as the choice. The result is true on every path.
bool G::AccesPersonnage() {
    if (!SolidPlayerPrefs::HasKey(Prefixe())) InitialisationPrefsPersonnage1();
    if (SolidPlayerPrefs::HasKey("NiveauPersonnageFiche")) {
        ChargementPrefsPersonnage(SolidPlayerPrefs::GetInt("NiveauPersonnageFiche", 0));
    } else {
        SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", MeilleurNiveau);
        ChargementPrefsPersonnage(MeilleurNiveau);
    }
    return true;
}

// Replaces the hero in memory with a stored one. Missing keys read as 0, so a level that was never
// saved gives a hero of level 0, which EnregistrementPrefsPersonnage refuses to save.
void G::ChargementPrefsPersonnage(int lvl) {
    // Emptying each list once, through its first entry, drops the sizes it had before, so it ends
    // with exactly the length the table gives it.
    for (const Cle& k : Snapshot())
        if (k.liste && k.index == 0) (this->*k.liste).clear();
    for (const Cle& k : Snapshot()) {
        if (!k.chargee) continue;
        const std::string key = CleSnapshot(lvl, k.suffix);
        if (k.entier) {
            this->*k.entier = SolidPlayerPrefs::GetInt(key, 0);
        } else if (k.reel) {
            this->*k.reel = SolidPlayerPrefs::GetFloat(key, 0.0f);
        } else if (k.drapeau) {
            this->*k.drapeau = SolidPlayerPrefs::GetInt(key, 0) != 0;
        } else {
            std::vector<int>& l = this->*k.liste;
            // Makes room for this element; as indexes arrive in rising order, the list grows by
            // one each time.
            if (l.size() <= k.index) l.resize(k.index + 1);
            l[k.index] = SolidPlayerPrefs::GetInt(key, 0);
        }
    }
    // Runs after the whole table is read, since the highest flag of a stat is known only once its
    // list is complete.
    if (NettoyageSteps())
        engine::Log::Warning("Hero snapshot of level " + std::to_string(lvl) +
                             ": step flags other than one 0 or 1 per stat, kept the highest step");
}

// The level held by the hero chooses the snapshot. Setting a new level and then saving therefore
// writes a separate snapshot and leaves the one of the previous level as it was.
void G::EnregistrementPrefsPersonnage() {
    const int lvl = Personnage_NiveauPersonnage;
    // The all-zero hero of a level without snapshot would overwrite the best level with 0.
    if (lvl < kDernierNiveau) {
        engine::Log::Warning("Hero of level " + std::to_string(lvl) + " not saved: no such level");
        return;
    }
    // Judged against the stored best level too: this scene's copy may be older than the store's.
    const std::string best = CleMeilleurNiveau();
    // Lower is better. If this copy says 13, the store says 10 and the hero is level 12, the copy
    // becomes 12 while the stored 10 stays.
    const int stored = SolidPlayerPrefs::HasKey(best) ? SolidPlayerPrefs::GetInt(best, MeilleurNiveau) : MeilleurNiveau;
    if (lvl < MeilleurNiveau) MeilleurNiveau = lvl;
    if (lvl < stored) SolidPlayerPrefs::SetInt(best, lvl);
    for (const Cle& k : Snapshot()) {
        const std::string key = CleSnapshot(lvl, k.suffix);
        if (k.entier) {
            SolidPlayerPrefs::SetInt(key, this->*k.entier);
        } else if (k.reel) {
            SolidPlayerPrefs::SetFloat(key, this->*k.reel);
        } else if (k.drapeau) {
            SolidPlayerPrefs::SetInt(key, this->*k.drapeau ? 1 : 0);
        } else {
            const std::vector<int>& l = this->*k.liste;
            // A list shorter than the table is padded with 0, so the key is still written and no
            // older value survives under it.
            SolidPlayerPrefs::SetInt(key, k.index < l.size() ? l[k.index] : 0);
        }
    }
    SolidPlayerPrefs::Save();
}

// Writes the level 13 defaults and best level to the store alone; the fields in memory change at
// the next load. Keys skipped on load are written too.
void G::InitialisationPrefsPersonnage1() {
    SolidPlayerPrefs::SetInt(CleMeilleurNiveau(), kPremierNiveau);
    for (const Cle& k : Snapshot()) {
        const std::string key = CleSnapshot(kPremierNiveau, k.suffix);
        // Float fields must be stored as floats because loading reads them with GetFloat. Flags go
        // in as 0 or 1, like the ints.
        if (k.reel)
            SolidPlayerPrefs::SetFloat(key, static_cast<float>(k.niveau13));
        else
            SolidPlayerPrefs::SetInt(key, static_cast<int>(k.niveau13));
    }
    SolidPlayerPrefs::Save();
}

// Deletes the snapshots of all 13 levels under the current prefix. The best level and the sheet's
// chosen level are separate keys and stay.
void G::SuppressionPrefsPersonnage1() {
    for (int lvl = kPremierNiveau; lvl >= kDernierNiveau; --lvl)
        for (const Cle& k : Snapshot()) SolidPlayerPrefs::DeleteKey(CleSnapshot(lvl, k.suffix));
    SolidPlayerPrefs::Save();
}

void G::ResetCampagne1() {
    SolidPlayerPrefs::SetInt("Campagne1", 0);
    // Deletion has to precede the defaults, or it would remove the level 13 snapshot just written.
    SuppressionPrefsPersonnage1();
    InitialisationPrefsPersonnage1();
    Nbr_Pts_Perso = 0;
}

// --- the battle unit -----------------------------------------------------------------------------------

void G::Setup_Personnage() {
    // A hero without a battle unit, as on the sheet, has nothing to set up.
    Unit* u = Personnage.get();
    if (!u) return;
    u->NiveauPersonnage = Personnage_NiveauPersonnage;
    // The level doubles as the unit's value, as in Get_ValuePersonnage.
    u->value = Personnage_NiveauPersonnage;
    u->defaultHP = Get_defaultHPPersonnage();
    // The hero enters at full health; this relies on the maximum having been set just above. The
    // remaining attacks and counters below start full in the same way.
    u->HP = u->defaultHP;
    u->monture = Personnage_monture;
    u->moveRange = Get_Personnage_moveRange();
    u->attackRange = Get_Personnage_attackRange();
    u->sight = Personnage_sight;
    u->attackPerTurn = Get_Personnage_attackPerTurn();
    u->attackRemain = u->attackPerTurn;
    u->counterPerTurn = Get_Personnage_counterPerTurn();
    u->counterRemain = u->counterPerTurn;
    u->damageMin = Get_Personnage_damage();
    // Equal bounds leave the damage no spread: the level 13 hero has 3 + 4 = 7 for both.
    u->damageMax = u->damageMin;
    u->HPPerTurn = Get_Personnage_HPPerTurn();
    u->Armure = Get_Personnage_Armure();
    u->NiveauPersonnage = Personnage_NiveauPersonnage;
    Setup_Unit_Ability(GetPersonnageCompetencesList());
}

// Appends to the caller's list, which Setup_Personnage passes as the hero's shared ability list.
// At level 13 outside the tutorial it becomes id 4, the rage, then the ids for the unit's prefab.
void G::Setup_Unit_Ability(std::vector<int>& MonabilityIDList) {
    Unit* u = Personnage.get();
    if (!u) return;
    // Outside the tutorial the hero always carries the rage.
    if (engine::SceneManager::ActiveSceneName() != "Tutorial") MonabilityIDList.push_back(TemplateIds::kRageAbility);
    for (int id : PerkManager::GetUnitAbilityIDList(u->prefabID)) MonabilityIDList.push_back(id);
    // The unit's abilities are replaced, not extended, so a second set-up does not double them.
    u->abilityList.clear();
    u->abilityList = AbilityManagerUnit::GetAbilityListBasedOnIDList(MonabilityIDList);
    // Done after the assignment and by reference, so that the abilities held in the unit's own
    // list are the ones linked to it.
    for (UnitAbility& a : u->abilityList) a.SetUnit(u);
}

}  // namespace norvane
