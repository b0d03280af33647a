/*
 * Fills the daily challenge screen from stored preferences: season figures, bonuses, grade and
 * crowns, opponents, objective and the list of rules. Initialisation does the whole refresh, once
 * from Start and again whenever the client reports a loaded challenge. Its steps depend on each
 * other, since the grade step writes bonus preferences that later steps read back. The
 * announcement windows form a chain of their own: Start schedules the first, and closing it may
 * open the second, which uses the grade found by the last refresh. Most preferences about the
 * player's progress carry the player's id in their key, while those of the challenge itself do
 * not.
 */
#include "modes/daily/Dailyrun_Parametres.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/InitialisationMainMenu.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Dailyrun_GestionBoutique.h"
#include "modes/daily/DailyScreen.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "services/Norvane_GameServices.h"
#include "services/SocialNetworks.h"
#include "text/Placeholders.h"
#include "text/TextSlots.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {
namespace {

constexpr int kAchievementEmpereur = 55;
// Top of the grade scale: GradeAffiche treats anything above it as no grade, AffichageGrade looks
// for no next grade there, and reaching it unlocks the achievement.
constexpr int kGradeMax = 6;
// Added to the displayed emerald total when the objective is 1.
constexpr int kPointsDrapeau = 10;
// From this many emeralds on the map, Regles shows the rule for many emeralds instead of the one
// for some.
constexpr int kSeuilEmeraudes = 21;

std::string Joueur() { return SolidPlayerPrefs::GetString("PlayerUniqueID", ""); }
int Pref(const std::string& key) { return SolidPlayerPrefs::GetInt(key, 0); }
const std::string& Ltxt(int slot) { return Localisation::Ltxt[slot]; }

// An unset label is skipped, so a scene may leave out texts it does not show.
void Ecrire(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void Montrer(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Montrer(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.get()) Montrer(t->object(), shown);
}

// Used to hide a label together with the block around it. Gives null for an unset label and for
// one without a parent, which Montrer accepts.
engine::SceneObject* Parent(const engine::Ref<engine::Text>& label) {
    engine::Text* t = label.get();
    engine::Transform* p = t ? t->transform().parent() : nullptr;
    return p ? &p->object() : nullptr;
}

// The icon at `index` of the list; an index outside it, or an empty entry, shows no icon.
void Icone(const engine::Ref<engine::Image>& image, const std::vector<std::string>& list, int index) {
    engine::Image* i = image.get();
    if (!i) return;
    const bool has = index >= 0 && static_cast<std::size_t>(index) < list.size() && !list[index].empty();
    i->SetSprite(has ? list[index] : "");
    i->SetEnabled(has);
}

// A stored grade outside 0 to 6 reads as no grade.
int GradeAffiche(int g) { return g >= 0 && g <= kGradeMax ? g : 0; }

// Bonuses add up over the grades, so this sums entries 0 to g, both included, and stops at the end
// of a shorter list. For the list 0, 2, 0, 3 a grade of 2 gives 2, and a grade of 3 or more gives
// 5.
template <class V>
int Somme(const std::vector<V>& list, int g) {
    int s = 0;
    for (int i = 0; i <= g && static_cast<std::size_t>(i) < list.size(); ++i) s += static_cast<int>(list[i]);
    return s;
}

// Same range as Somme: a bonus granted at a lower grade is kept at the higher ones.
bool UnParmi(const std::vector<bool>& list, int g) {
    for (int i = 0; i <= g && static_cast<std::size_t>(i) < list.size(); ++i)
        if (list[i]) return true;
    return false;
}

// For 3 this gives "+3 " and the localised word; for 0 or less it is empty, which blanks the
// label.
std::string Bonus(int n) { return n >= 1 ? "+" + std::to_string(n) + " " + Ltxt(TextSlots::kBonus) : ""; }

}  // namespace

void Dailyrun_script_regles::OnRollOver() { Montrer(MonTooltip.get(), true); }

void Dailyrun_script_regles::OnRollOut() { Montrer(MonTooltip.get(), false); }

// Needs a Text on the same object. The amounts are written out here and do not follow the bonus
// lists of Dailyrun_Parametres, so a change to those lists does not reach these texts. With no
// flag set, the label keeps its text.
void Dailyrun_Desc_Nouveau_Grade::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) return;
    if (GradeRoi)
        label->SetText(Ltxt(TextSlots::kEmeralds) + " +3 & " + Ltxt(TextSlots::kBudget) + " +5" +
                       Ltxt(TextSlots::kGoldPieces));
    else if (GradeChevalier)
        label->SetText(Remplacer(Ltxt(TextSlots::kBonusTurnDuration), "$param", "10"));
    else if (GradeMercenaire)
        label->SetText(Ltxt(TextSlots::kEmeralds) + " +3");
    else if (GradeMilicien)
        label->SetText(Ltxt(TextSlots::kBudget) + " +2" + Ltxt(TextSlots::kGoldPieces));
}

// The events are shared by the whole class and not tied to one client object, so each Add needs
// its Remove in OnDisable; otherwise a disabled screen would still be called.
void Dailyrun_Parametres::OnEnable() {
    Dailyrun_RequeteDB::OnDefiLoadedE.Add(this, &Dailyrun_Parametres::OnDefiLoaded);
    Dailyrun_RequeteDB::OnConnexionImpossibleE.Add(this, &Dailyrun_Parametres::OnConnexionImpossible);
}

void Dailyrun_Parametres::OnDisable() {
    Dailyrun_RequeteDB::OnDefiLoadedE.Remove(this, &Dailyrun_Parametres::OnDefiLoaded);
    Dailyrun_RequeteDB::OnConnexionImpossibleE.Remove(this, &Dailyrun_Parametres::OnConnexionImpossible);
}

void Dailyrun_Parametres::OnDefiLoaded() { Initialisation(); }

// The screen has nothing to show without a challenge, so a failed connection leads back to the
// main menu.
void Dailyrun_Parametres::OnConnexionImpossible() { engine::SceneManager::LoadScene("MainMenu"); }

// The window is only scheduled here, so Initialisation at the end has already set nouveau_grade by
// the time the announcements open.
void Dailyrun_Parametres::Start() {
    const std::string id = Joueur();
    if (Pref("Dailyrun_gains_rubis" + id) >= 1) Invoke(&Dailyrun_Parametres::OuvertureFenetreRubis, 0.5);
    const int total = Pref("total_bataille");
    const int jour = Pref("defi_du_jour");
    int nonJoues = 0;
    // Days still to come are left out: with 31 challenges and today being the 12th, only 1 to 12
    // are looked at.
    for (int n = 1; n <= total; ++n)
        if (n <= jour && Pref("Dailyrun_points" + id + "_" + std::to_string(n)) == 0) ++nonJoues;
    // With nothing left to play, the whole block around the label goes, not just the number.
    if (nonJoues <= 0)
        Montrer(Parent(Text_Defis_Non_Joues), false);
    else
        Ecrire(Text_Defis_Non_Joues, std::to_string(nonJoues));
    Initialisation();
}

// The preference Dailyrun_gains_rubis only decides whether the window opens; the number shown is
// the stored score of the current challenge.
void Dailyrun_Parametres::OuvertureFenetreRubis() {
    Ecrire(Text_FenetreAnnonce_Rubis,
           std::to_string(Pref("Dailyrun_points" + Joueur() + "_" + std::to_string(Pref("numero_bataille")))));
    Montrer(FenetreAnnonce_Rubis.get(), true);
}

// Can be called repeatedly, since it reads the preferences anew and rebuilds the crowns and rule
// rows. progression_grade comes first because it changes the grade and the crowns that
// AffichageGrade draws. desc_bonus_grade must precede the bonus labels and Regles, which read the
// preferences it writes. The emerald label must be filled before Regles, which copies its text.
void Dailyrun_Parametres::Initialisation() {
    const std::string id = Joueur();
    const int numero = Pref("numero_bataille");
    const int jour = Pref("defi_du_jour");
    const bool duJour = numero == jour;
    Ecrire(Text_saison, std::to_string(Pref("Dailyrun_saison" + id)));
    Ecrire(Text_points_saison, std::to_string(Pref("Dailyrun_points_saison" + id)));
    Ecrire(Text_date_finsaison, InitialisationMainMenu::DateSaison(SolidPlayerPrefs::GetString("saison_date", ""),
                                                                   SolidPlayerPrefs::GetString("Langue", "")));
    Ecrire(Text_nbr_defis, Ltxt(TextSlots::kChallenge) + " " + std::to_string(numero) + "/" +
                               std::to_string(Pref("total_bataille")));
    Ecrire(Text_pts_meilleurscore, std::to_string(Pref("Dailyrun_points" + id + "_" + std::to_string(numero))));
    // True while the crown of this challenge has not been collected yet. The first-attempt block
    // needs that and today's challenge as well.
    const bool couronne = Pref("Dailyrun_couronne_recupuree" + id + "_" + std::to_string(numero)) == 0;
    Montrer(Block_premiere_tentative.get(), couronne && duJour);
    Montrer(Text_Couronne_non_recuperable.get(), !duJour);

    // All three are hidden first, so a refresh for another challenge leaves no earlier label
    // standing.
    Montrer(Text_desc_bonus_Couronnes, false);
    Montrer(Text_desc_bonus_Prestige, false);
    Montrer(Text_desc_no_bonus_jour, false);
    const int multGrades = Pref("multiplicateur_grades");
    const int multPoints = Pref("multiplicateur_points");
    // Only one multiplier is shown, and the one for grades goes first: with 2 for grades and 3 for
    // points, the screen reads "X2" on the crown label and nothing about points.
    if (multGrades >= 2) {
        Montrer(Text_desc_bonus_Couronnes, true);
        Ecrire(Text_desc_bonus_Couronnes, "X" + std::to_string(multGrades));
    } else if (multPoints >= 2) {
        Montrer(Text_desc_bonus_Prestige, true);
        Ecrire(Text_desc_bonus_Prestige, "X" + std::to_string(multPoints));
    } else {
        Montrer(Text_desc_no_bonus_jour, true);
    }
    // A challenge from an earlier day shows only the text for no bonus, whatever its multipliers
    // say, so this overrides the choice made above.
    if (!duJour) {
        Montrer(Text_desc_no_bonus.get(), true);
        Montrer(Text_desc_bonus_Couronnes, false);
        Montrer(Text_desc_bonus_Prestige, false);
        Montrer(Text_desc_no_bonus_jour, false);
    } else {
        Montrer(Text_desc_no_bonus.get(), false);
    }

    progression_grade();
    AffichageGrade();
    Ecrire(Text_liste_bonus_grade, desc_bonus_grade());

    Ecrire(Text_Budget, std::to_string(Pref("budget")));
    Ecrire(Text_BonusBudget, Bonus(Pref("Dailyrun_grade_bonusOr")));
    Icone(Image_Race_Joueur, icones_races, Pref("race_joueur"));
    Icone(Image_Race_Ennemi, icones_races, Pref("race_ennemi"));
    Icone(Image_Lieu, icones_lieux, Pref("type_bataille"));

    // The three counts are for emeralds worth 1, 3 and 10. With 5, 2 and 1 of them the sum is 5 +
    // 6 + 10 = 21, shown as 31 when the objective is 1.
    const int emeraudes = Pref("nbr_bonus_1") + 3 * Pref("nbr_bonus_3") + 10 * Pref("nbr_bonus_10");
    Ecrire(Text_Emmeraudes, std::to_string(emeraudes + (Pref("objectif") == 1 ? kPointsDrapeau : 0)));
    Ecrire(Text_BonusEmeraudes, Bonus(Pref("Dailyrun_grade_bonusRubis")));
    Ecrire(Text_objectif, GetObjectif());
    Icone(Icone_objectif, icones_objectif, Pref("objectif"));
    Regles();
}

// Adds one row to the rule list. The badge text is written even when its panel is hidden. Without
// a template, a container or the row script there is nothing to fill and the call ends early.
void Dailyrun_Parametres::AjouterRegle(std::size_t icone, const std::string& texte, const std::string& badge,
                                       bool avecBadge) {
    engine::SceneObject* row = CopieDans(Image_Regle.get(), Conteneur_Regles.get(), Image_Regle ? Image_Regle->name() : "");
    Dailyrun_script_regles* r = row ? row->GetComponent<Dailyrun_script_regles>() : nullptr;
    if (!r) return;
    Icone(r->MonImage, icones_Regles, static_cast<int>(icone));
    Ecrire(r->MonText, texte);
    // Starts hidden; OnRollOver shows it while the pointer is on the row.
    Montrer(r->MonTooltip.get(), false);
    Montrer(r->Panel_Indicateur.get(), avecBadge);
    Ecrire(r->Text_Indicateur, badge);
}

// Rebuilds the rows from nothing, in the order of the calls below. The first argument of
// AjouterRegle is an index into icones_Regles, so that list's order in the scene has to match
// these numbers.
void Dailyrun_Parametres::Regles() {
    ViderConteneur(Conteneur_Regles.get());
    const int objectif = Pref("objectif");
    // Makes one line of text per pair: the first number replaces $param1, the second $param2. The
    // pair 2, 4 puts 2 in the first place and 4 in the second.
    auto lignes = [](int slot, std::initializer_list<std::pair<int, int>> pairs) {
        std::string out;
        for (const auto& [prestige, n] : pairs)
            out += Remplacer(Remplacer(Ltxt(slot), "$param1", std::to_string(prestige)), "$param2",
                             std::to_string(n)) +
                   "\n";
        return out;
    };
    const std::string victoire = Ltxt(TextSlots::kObjectiveBonusVictory);
    // Objectives 0 and 4 reward few losses, 1 and 2 a quick win. Objective 3 gets no such row.
    if (objectif == 0 || objectif == 4)
        AjouterRegle(7, lignes(TextSlots::kBonusIfFewLosses, {{2, 4}, {4, 3}, {6, 2}, {8, 1}, {10, 0}}), victoire,
                     true);
    else if (objectif == 1 || objectif == 2)
        AjouterRegle(8, lignes(TextSlots::kBonusIfQuickWin, {{2, 5}, {4, 4}, {6, 3}, {8, 2}, {10, 1}}), victoire,
                     true);
    const std::string tours = " " + Ltxt(TextSlots::kTurnsHeading);
    // At most one of the two turn rules is shown: a number of turns to survive hides the turn
    // limit, even when both are set.
    if (const int gagnee = Pref("duree_bataille_gagnee"); gagnee >= 1)
        AjouterRegle(0, Remplacer(Ltxt(TextSlots::kRuleSurviveTurns), "$param", std::to_string(gagnee)) + "\n",
                     std::to_string(gagnee) + tours, true);
    else if (const int perdue = Pref("duree_bataille_perdue"); perdue >= 1)
        AjouterRegle(1, Remplacer(Ltxt(TextSlots::kRuleTurnLimit), "$param", std::to_string(perdue)) + "\n",
                     std::to_string(perdue) + tours, true);
    if (const int duree = Pref("duree_tour"); duree >= 1)
        AjouterRegle(2, Remplacer(Ltxt(TextSlots::kRuleTurnTimer), "$param", std::to_string(duree)) + "\n",
                     std::to_string(duree) + " s.", true);
    if (Pref("brouillard_de_guerre") == 1) AjouterRegle(3, Ltxt(TextSlots::kRuleNightBattle), "", false);
    const int b1 = Pref("nbr_bonus_1"), b3 = Pref("nbr_bonus_3"), b10 = Pref("nbr_bonus_10");
    const int rubis = Pref("Dailyrun_grade_bonusRubis");
    // Reuses the text that Initialisation has just put on the emerald label and appends the grade
    // bonus: a label of 31 and a bonus of 3 give "31(+3)".
    const std::string badge = (Text_Emmeraudes ? Text_Emmeraudes->text : std::string()) +
                              (rubis >= 1 ? "(+" + std::to_string(rubis) + ")" : "");
    // Counts only the emeralds on the map, without the 10 for objective 1 and without the grade
    // bonus. The sum of 21 from 5, 2 and 1 just reaches the threshold.
    if (b1 + 3 * b3 + 10 * b10 >= kSeuilEmeraudes)
        AjouterRegle(4, Ltxt(TextSlots::kRuleManyEmeralds), badge, true);
    else if (b1 != 0 || b3 != 0 || b10 != 0)
        AjouterRegle(5, Ltxt(TextSlots::kRuleSomeEmeralds), badge, true);
    const ArmyShop::UnitList* chefs =
        Dailyrun_GestionBoutique::ChefsPour(Pref("puissance_unites"), Pref("race_joueur"), Chefs_Humains_Inf,
                                            Chefs_Humains_Sup, Chefs_Orcs_Inf, Chefs_Orcs_Sup);
    // The row appears only if the list has an entry for the required unit and that entry leads to
    // a Unit; otherwise the rule is left out.
    if (const engine::TemplateRef* chef = Dailyrun_GestionBoutique::Chef(chefs, Pref("unite_obligatoire_joueur")))
        if (const Unit* u = UnitPrototype::Of(*chef)) {
            const std::string nom = Ltxt(u->RefTexte);
            AjouterRegle(6, Ltxt(TextSlots::kRuleSpecialUnit) + nom + "\n", nom, true);
        }
}

// The five texts must sit in consecutive slots from kDailyObjectives on, since the objective is
// added as an offset. A value outside 0 to 4 gives an empty text.
std::string Dailyrun_Parametres::GetObjectif() const {
    const int objectif = Pref("objectif");
    return objectif >= 0 && objectif <= 4 ? Ltxt(TextSlots::kDailyObjectives + objectif) : "";
}

// Races 1 and 5 share a name. A number outside 1 to 6 gives a fixed marker text.
std::string Dailyrun_Parametres::GetNomRace(int race) {
    switch (race) {
        case 1:
        case 5: return Ltxt(TextSlots::kRaceHumans);
        case 2: return Ltxt(TextSlots::kRaceOrcs);
        case 3: return Ltxt(TextSlots::kRaceUndeads);
        case 4: return Ltxt(TextSlots::kRaceAncientGods);
        case 6: return Ltxt(TextSlots::kRaceBoss);
        default: return "error nom race";
    }
}

std::string Dailyrun_Parametres::GetNomBataille() {
    switch (Pref("type_bataille")) {
        case 1: return "les Montagnes Noires";
        case 2: return "le Désert des Scorpions";
        case 3: return "les Marais des Tourments";
        case 4:
        case 5: return "Norvane";
        case 6: return "Forêt";
        default: return "error nom bataille";
    }
}

// Turns crowns into a grade. Reaching a grade costs as many crowns as its number: if 4 are held
// and the new grade is 3, then 1 remains. A result of 0 leaves the stored grade alone, and
// nouveau_grade keeps the outcome for FenetreMedailles.
void Dailyrun_Parametres::progression_grade() {
    const std::string key = "Dailyrun_medailles" + Joueur();
    int couronnes = Pref(key);
    nouveau_grade = Support_Scenes::GetDailyrunGrade(couronnes);
    if (couronnes < 0) {
        couronnes = 0;
        SolidPlayerPrefs::SetInt(key, 0);
    }
    if (nouveau_grade >= 1) {
        // Crowns and grade change together before the one Save, so the payment and the promotion
        // are stored as a pair.
        SolidPlayerPrefs::SetInt(key, couronnes - nouveau_grade);
        SolidPlayerPrefs::SetInt("Dailyrun_grade" + Joueur(), nouveau_grade);
        SolidPlayerPrefs::Save();
        Montrer(Conteneur_Couronnes_Vides.get(), true);
        Montrer(Conteneur_Couronnes_Pleines.get(), true);
    }
}

// Draws the stored grade and the way to the next one, which takes g + 1 crowns.
void Dailyrun_Parametres::AffichageGrade() {
    const int g = GradeAffiche(Pref("Dailyrun_grade" + Joueur()));
    Montrer(Panel_Grade.get(), g != 0);
    Montrer(Panel_NoGrade.get(), g == 0);
    if (static_cast<std::size_t>(g) < Ref_noms_grades.size()) Ecrire(Text_nom_grade, Ltxt(Ref_noms_grades[g]));
    Icone(Icone_nom_grade, icones_grades, g);
    // There is no next grade at the top, so its block is hidden and no crowns are drawn.
    if (g >= kGradeMax) {
        Montrer(Parent(Text_nom_prochain_grade), false);
        return;
    }
    Montrer(Parent(Text_nom_prochain_grade), true);
    if (static_cast<std::size_t>(g + 1) < Ref_noms_grades.size())
        Ecrire(Text_nom_prochain_grade, Ltxt(Ref_noms_grades[g + 1]));
    Montrer(Conteneur_Couronnes_Vides.get(), true);
    Montrer(Conteneur_Couronnes_Pleines.get(), true);
    ViderConteneur(Conteneur_Couronnes_Vides.get());
    ViderConteneur(Conteneur_Couronnes_Pleines.get());
    const int couronnes = Pref("Dailyrun_medailles" + Joueur());
    for (int i = 1; i <= g + 1; ++i) {
        CopieDans(Couronne_Vide.get(), Conteneur_Couronnes_Vides.get(), "Couronne_Vide");
        // Crowns still missing get a Couronne_Trans, so both containers receive g + 1 children. At
        // grade 2 with 1 crown held, that is 3 empty ones, and above them 1 full and 2
        // Couronne_Trans.
        engine::SceneObject* pleine = i <= couronnes ? Couronne_Pleine.get() : Couronne_Trans.get();
        CopieDans(pleine, Conteneur_Couronnes_Pleines.get(), pleine ? pleine->name() : "");
    }
}

// Does more than describe: it also stores the bonuses of the current grade for other code to read.
// Each preference is first reset and then set if the grade grants it, so a lower grade in a new
// season leaves no old bonus behind.
std::string Dailyrun_Parametres::desc_bonus_grade() {
    const int g = GradeAffiche(Pref("Dailyrun_grade" + Joueur()));
    std::string out;
    SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusOr", 0);
    if (const int s = Somme(bonus_or_grades, g); s >= 1) {
        out += Ltxt(TextSlots::kBudget) + " +" + std::to_string(s) + " " + Ltxt(TextSlots::kGoldPieces) + "\n";
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusOr", s);
    }
    // Here -1 stands for no bonus and 0 for a granted one, unlike the sums, where 0 means none.
    SolidPlayerPrefs::SetInt("Dailyrun_grade_machine", -1);
    if (UnParmi(bonus_machines_grades, g)) {
        out += Ltxt(TextSlots::kWarMachines) + "\n";
        SolidPlayerPrefs::SetInt("Dailyrun_grade_machine", 0);
    }
    SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusRubis", 0);
    if (const int s = Somme(bonus_points_grades, g); s >= 1) {
        out += "+" + std::to_string(s) + " " + Ltxt(TextSlots::kEmeralds) + "\n";
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusRubis", s);
    }
    SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusDuree", 0);
    if (const int s = Somme(bonus_dureetour_grades, g); s >= 1) {
        out += Remplacer(Ltxt(TextSlots::kBonusTurnDuration), "$param", std::to_string(s)) + "\n";
        SolidPlayerPrefs::SetInt("Dailyrun_grade_bonusDuree", s);
    }
    // Per player: the flag carries this player's bonus unit into this player's next season only.
    const std::string unite = "Dailyrun_grade_bonusUnite" + Joueur();
    SolidPlayerPrefs::SetInt(unite, 0);
    if (UnParmi(bonus_unites_grades, g)) {
        out += Ltxt(TextSlots::kBonusUnitNextSeason) + "\n";
        SolidPlayerPrefs::SetInt(unite, 1);
    }
    SolidPlayerPrefs::Save();
    return out;
}

// Clearing the gain keeps Start from announcing it again. The medal window follows only if medals
// were won and the battle was the one of the day.
void Dailyrun_Parametres::Fermeture_FenetreAnnonce_Rubis() {
    Montrer(FenetreAnnonce_Rubis.get(), false);
    SolidPlayerPrefs::SetInt("Dailyrun_gains_rubis" + Joueur(), 0);
    if (Pref("Dailyrun_gains_medailles" + Joueur()) > 0 && Pref("bataille_du_jour") == 1) FenetreMedailles();
}

// Shows either the medals won or the new grade, not both, so all panels are hidden before one is
// chosen.
void Dailyrun_Parametres::FenetreMedailles() {
    const std::string gains = "Dailyrun_gains_medailles" + Joueur();
    Montrer(FenetreAnnonce_Medailles.get(), true);
    Montrer(FenetreAnnonce_Medailles_Panel_Medailles.get(), false);
    for (const O& p : FenetreAnnonce_Medailles_Panel_Grades) Montrer(p.get(), false);
    if (nouveau_grade <= 0) {
        Montrer(FenetreAnnonce_Medailles_Panel_Medailles.get(), true);
        Ecrire(Text_FenetreAnnonce_Medailles, "+" + std::to_string(Pref(gains)));
    } else {
        // Grade 1 has its panel at index 0 and grade 6 at index 5. The check above rules out 0,
        // which would wrap around in the unsigned type.
        const std::size_t panel = static_cast<std::size_t>(nouveau_grade - 1);
        if (panel < FenetreAnnonce_Medailles_Panel_Grades.size())
            Montrer(FenetreAnnonce_Medailles_Panel_Grades[panel].get(), true);
        if (nouveau_grade == kGradeMax) Norvane_GameServices::Unlock_Simple_Achievement(kAchievementEmpereur);
    }
    // Cleared last, because the medal text above still reads the amount.
    SolidPlayerPrefs::SetInt(gains, 0);
    SolidPlayerPrefs::Save();
}

// The rank comes from the label on screen and is empty without one, while season and points come
// from the preferences. The order of the replacements does not matter for the wording, since each
// placeholder has its own number.
std::string Dailyrun_Parametres::TexteDePartage() const {
    std::string text = Ltxt(TextSlots::kShareChallengeStanding);
    text = Remplacer(std::move(text), "$param1", Text_rank_saison ? Text_rank_saison->text : std::string());
    text = Remplacer(std::move(text), "$param3", std::to_string(Pref("Dailyrun_saison" + Joueur())));
    return Remplacer(std::move(text), "$param2", std::to_string(Pref("Dailyrun_points_saison" + Joueur())));
}

void Dailyrun_Parametres::ClickBoutonFacebook() { SocialNetworks::ShareOnFacebook(TexteDePartage()); }

void Dailyrun_Parametres::ClickBoutonTwitter() { SocialNetworks::ShareOnTwitter(TexteDePartage()); }

}  // namespace norvane
