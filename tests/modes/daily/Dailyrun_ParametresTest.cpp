// The challenge screen on its scene, drawn from records written into the store: its blocks, texts, icons and
// rule rows, the points and crowns windows, the grade block and its bonus keys, the calendar, sharing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_Calendrier.h"
#include "modes/daily/Dailyrun_Parametres.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/services/GameServices.h"
#include "platform/ui/UiTest.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"
#include "units/Unit.h"
#include "units/UnitPrototype.h"

namespace norvane {
namespace {

// The id is stored as PlayerUniqueID and appended to the per-player keys, as in "Dailyrun_grade" +
// kId. Some keys further down spell it out, such as "Dailyrun_couronne_recupureep1_14", so a new
// id has to be changed there too.
const std::string kId = "p1";
// Reads the loaded text table at the moment of the call, so expectations compare with the table's
// own entry and survive a rewording of the texts.
std::string T(int slot) { return Localisation::Ltxt[slot]; }
// Fills a text's placeholders. "$param" comes last because it is also the start of "$param1" and
// "$param2": replaced first, it would turn "$param1" into the value followed by a stray 1. Each
// search resumes behind the inserted value, so a value that itself contains a placeholder cannot
// loop for ever. Without a second argument "$param2" is simply removed.
std::string Param(int slot, const std::string& a, const std::string& b = "") {
    std::string t = T(slot);
    for (const auto& [k, v] : {std::pair<std::string, std::string>{"$param1", a}, {"$param2", b}, {"$param", a}})
        for (auto at = t.find(k); at != std::string::npos; at = t.find(k, at + v.size())) t.replace(at, k.size(), v);
    return t;
}

using Record = std::map<std::string, int>;

// The text slot of a template's unit name.
int UnitPrototypeName(const std::string& path) {
    engine::TemplateRef t;
    t.path = path;
    const Unit* u = UnitPrototype::Of(t);
    // A path without a prototype gives slot 0 instead of a crash.
    return u ? u->RefTexte : 0;
}

// One rule row as the player sees it. The defaulted comparison covers all four fields, so the
// badge text counts even while the badge is hidden: a row expected as "" and false must hold an
// empty text there.
struct Row {
    std::string icon, text, badge;
    bool badgeShown;
    bool operator==(const Row&) const = default;
};

// Lets a failed comparison print its rows in readable form. A hidden badge prints as "no badge",
// so two rows that differ merely in a hidden badge's text look alike in the output.
std::ostream& operator<<(std::ostream& o, const Row& r) {
    return o << "{" << r.icon << ", \"" << r.text << "\", " << (r.badgeShown ? r.badge : "no badge") << "}";
}

// Shared setup for the screen's tests. A test writes its record and player keys into the store
// first and calls Screen() afterwards, because the screen draws itself from the store while it
// loads. The checks then read the public fields of the component that Screen() returns.
class Dailyrun_ParametresTest : public ::testing::Test {
  protected:
    Dailyrun_ParametresTest() {
        RegisterGameComponents();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        SolidPlayerPrefs::SetString("PlayerUniqueID", kId);
        // Same season number as in Plain(). With equal seasons the roll-over leaves the player's
        // points, grade and crowns alone; a different number here could wipe the keys that a test
        // has just prepared.
        SolidPlayerPrefs::SetInt("Dailyrun_saison" + kId, 15);
    }

    // Overwrites the given keys and leaves the others as they are. Tests that loop over cases
    // therefore start from the full Plain() record, which sets back what the case before it
    // changed.
    static void Write(const Record& r) {
        for (const auto& [k, v] : r) SolidPlayerPrefs::SetInt(k, v);
    }
    // A plain record of today's challenge: no rule row of its own.
    static Record Plain() {
        // The challenge number equals defi_du_jour, both 14, which makes this today's challenge;
        // lowering numero_bataille alone turns it into an earlier one. Objective 3 adds no rule
        // row, unlike 0 and 1, and the zeros switch the other rules off.
        return {{"saison", 15}, {"numero_bataille", 14}, {"total_bataille", 31}, {"defi_du_jour", 14},
                {"budget", 40}, {"race_joueur", 1}, {"race_ennemi", 2}, {"puissance_unites", 1},
                {"type_bataille", 2}, {"objectif", 3}, {"multiplicateur_points", 1},
                {"multiplicateur_grades", 1}, {"nbr_bonus_1", 0}, {"nbr_bonus_3", 0}, {"nbr_bonus_10", 0},
                {"duree_bataille_gagnee", 0}, {"duree_bataille_perdue", 0}, {"duree_tour", 0},
                {"brouillard_de_guerre", 0}, {"unite_obligatoire_joueur", 0}};
    }

    // Loads the scene afresh and runs one frame so that its components have started and drawn. The
    // result belongs to that scene, so a pointer from an earlier call must not be used after the
    // next one. It is null if the scene does not load, which is why callers assert on it first.
    Dailyrun_Parametres* Screen() {
        if (!engine_.scenes().LoadNow("Dailyrun_Parametres")) return nullptr;
        engine_.Step(1.0 / 60.0);
        return engine::FindObjectOfType<Dailyrun_Parametres>();
    }
    // An object counts as shown when it is active together with its parents, so hiding a
    // surrounding block hides its texts as well. A null pointer counts as hidden.
    static bool Shown(engine::SceneObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t && Shown(t->object()); }

    // Collects the rows in child order, so comparing the result also checks the order in which the
    // screen adds its rules. Children without the row component are skipped.
    static std::vector<Row> Rows(Dailyrun_Parametres* s) {
        std::vector<Row> rows;
        for (engine::Transform* c : s->Conteneur_Regles->transform().children()) {
            auto* r = c->object().GetComponent<Dailyrun_script_regles>();
            if (!r) continue;
            rows.push_back({r->MonImage->sprite, r->MonText->text, r->Text_Indicateur->text,
                            Shown(r->Panel_Indicateur.get())});
        }
        return rows;
    }

    // Members are built from top to bottom and destroyed in reverse, so the scoped user data
    // exists before the engine starts and is still there while the engine shuts down.
    testing_support::ScopedUserData data_;
    testing_support::SubscriptionCheck check_;
    engine::Engine engine_;
    testing_support::EventProbes probes_;
};

// Builds the expected picture for four records, then loads the screen once per record and compares
// every block. The cases are meant to share one store, so what an earlier case wrote has to be
// reset or overwritten by the next.
TEST_F(Dailyrun_ParametresTest, EachRecordShowsItsBlocksTextsIconsAndRuleRows) {
    const std::string tours = " " + T(137);
    const std::string victoire = T(1287);
    // Builds a text of several lines from one slot, with the first number of a pair in $param1 and
    // the second in $param2. Each line ends in a line break, the last one too, as the row's text
    // is expected to do.
    auto lines = [](int slot, std::vector<std::pair<int, int>> pairs) {
        std::string out;
        for (const auto& [a, b] : pairs) out += Param(slot, std::to_string(a), std::to_string(b)) + "\n";
        return out;
    };
    // Both tables step by 2 in the first number and fall by 1 in the second: low losses run from 2
    // and 4 down to 10 and 0, a quick win from 2 and 5 down to 10 and 1.
    const std::string lowLosses = lines(1283, {{2, 4}, {4, 3}, {6, 2}, {8, 1}, {10, 0}});
    const std::string quickWin = lines(1284, {{2, 5}, {4, 4}, {6, 3}, {8, 2}, {10, 1}});
    struct Case {
        const char* name;
        Record record;
        const char* langue;
        const char* date;
        bool premiereTentative, nonRecuperable;
        const char* couronnes;  // nullptr: hidden
        // As with couronnes, nullptr means that the text is expected to be hidden.
        const char* prestige;
        bool noBonusJour, noBonus;
        std::string emeraudes;
        std::vector<Row> rows;
    };
    // This first load serves to read the icon lists. R refers into that screen, so the rows copy
    // their icon names out of it here, before the loop loads the scene again and the reference
    // goes stale.
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    const auto& R = s->icones_Regles;
    const std::string chef = T(UnitPrototypeName("Units/NorvaneGuard"));
    std::vector<Case> cases;
    {
        // Both multipliers are raised, to 2 for grades and 3 for points, yet one text is expected:
        // the crowns show X2 and the prestige multiplier stays hidden. The emeralds are 1 x 1 + 2
        // x 10 = 21.
        Case c{"today with every rule, both multipliers", Plain(), "english", "03/31/2026", true, false, "X2",
               nullptr, false, false, "21", {}};
        for (auto [k, v] : Record{{"multiplicateur_grades", 2}, {"multiplicateur_points", 3}, {"objectif", 0},
                                  {"duree_bataille_gagnee", 8}, {"duree_bataille_perdue", 12}, {"duree_tour", 60},
                                  {"brouillard_de_guerre", 1}, {"nbr_bonus_1", 1}, {"nbr_bonus_10", 2},
                                  {"unite_obligatoire_joueur", 2}})
            c.record[k] = v;
        // Rows come in a fixed order: objective, battle length, turn length, fog, emeralds,
        // required unit. Both battle lengths are set, 8 for the win and 12 for the loss, but the
        // win's limit alone gets a row. The two emerald counts likewise share one row, with the
        // total as its badge.
        c.rows = {{R[7], lowLosses, victoire, true},
                  {R[0], Param(1210, "8") + "\n", "8" + tours, true},
                  {R[2], Param(1212, "60") + "\n", "60 s.", true},
                  {R[3], T(1213), "", false},
                  {R[4], T(1214), "21", true},
                  {R[6], T(1216) + chef + "\n", chef, true}};
        cases.push_back(c);
    }
    {
        // Challenge 3 lies before today's 14, so the notice about the crown appears and the points
        // multiplier of 2 is not advertised. Emeralds come to 30: 2 x 10 from the bonus, and 10
        // more that go with objective 1.
        Case c{"an earlier challenge", Plain(), "francais", "31/03", false, true, nullptr, nullptr, false, true,
               "30", {}};
        for (auto [k, v] : Record{{"numero_bataille", 3}, {"multiplicateur_points", 2}, {"objectif", 1},
                                  {"nbr_bonus_10", 2}, {"duree_bataille_perdue", 12}})
            c.record[k] = v;
        // With no limit for the win, the loss limit of 12 gets the battle-length row. The emerald
        // row uses another icon and text than in the first case, because nbr_bonus_1 is 0 here.
        c.rows = {{R[8], quickWin, victoire, true},
                  {R[1], Param(1211, "12") + "\n", "12" + tours, true},
                  {R[5], T(1215), "30", true}};
        cases.push_back(c);
    }
    {
        // Today's challenge again, but its crown is already held, so the first-attempt block is
        // gone while the points multiplier still shows as X2. The 10 emeralds come with objective
        // 1 alone, since the bonus counts are zero.
        Case c{"today's crown already won, the prestige multiplier", Plain(), "Chinois", "03/31/2026", false, false,
               nullptr, "X2", false, false, "10", {}};
        c.record["multiplicateur_points"] = 2;
        c.record["objectif"] = 1;
        c.record["Dailyrun_couronne_recupureep1_14"] = 1;
        c.rows = {{R[8], quickWin, victoire, true}};
        cases.push_back(c);
    }
    {
        Case c{"no rule, no multiplier", Plain(), "German", "31/03", true, false, nullptr, nullptr, true, false,
               "0", {}};
        // A special unit is for humans and orcs only.
        c.record["race_joueur"] = 3;
        c.record["unite_obligatoire_joueur"] = 1;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Changes the stored language without reloading the text table. The rows were built from
        // the English table above and must still match, so the date's layout is what varies:
        // month, day and year, or just day and month as in "31/03".
        SolidPlayerPrefs::SetString("Langue", c.langue);
        SolidPlayerPrefs::SetString("saison_date", "03/31/2026");
        // Plain() does not contain this key, so the crown won in one case would carry over to the
        // next. It is cleared before Write() so that a case which sets it to 1 keeps its value.
        SolidPlayerPrefs::SetInt("Dailyrun_couronne_recupureep1_14", 0);
        Write(c.record);
        s = Screen();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Text_date_finsaison->text, c.date);
        EXPECT_EQ(s->Text_nbr_defis->text,
                  T(1259) + " " + std::to_string(c.record.at("numero_bataille")) + "/31");
        EXPECT_EQ(Shown(s->Block_premiere_tentative.get()), c.premiereTentative);
        EXPECT_EQ(Shown(s->Text_Couronne_non_recuperable.get()), c.nonRecuperable);
        EXPECT_EQ(Shown(s->Text_desc_bonus_Couronnes), c.couronnes != nullptr);
        if (c.couronnes) {
            EXPECT_EQ(s->Text_desc_bonus_Couronnes->text, c.couronnes);
        }
        EXPECT_EQ(Shown(s->Text_desc_bonus_Prestige), c.prestige != nullptr);
        if (c.prestige) {
            EXPECT_EQ(s->Text_desc_bonus_Prestige->text, c.prestige);
        }
        EXPECT_EQ(Shown(s->Text_desc_no_bonus_jour), c.noBonusJour);
        EXPECT_EQ(Shown(s->Text_desc_no_bonus.get()), c.noBonus);
        EXPECT_EQ(s->Text_Emmeraudes->text, c.emeraudes);
        EXPECT_EQ(s->Text_Budget->text, "40");
        // Objective texts lie in consecutive slots from 1224, so objective 3 reads slot 1227.
        EXPECT_EQ(s->Text_objectif->text, T(1224 + c.record.at("objectif")));
        EXPECT_EQ(s->Icone_objectif->sprite, s->icones_objectif[static_cast<std::size_t>(c.record.at("objectif"))]);
        EXPECT_EQ(s->Image_Race_Joueur->sprite,
                  s->icones_races[static_cast<std::size_t>(c.record.at("race_joueur"))]);
        // No case changes race_ennemi or type_bataille, so both icons are fixed at index 2.
        EXPECT_EQ(s->Image_Race_Ennemi->sprite, s->icones_races[2]);
        EXPECT_EQ(s->Image_Lieu->sprite, s->icones_lieux[2]);
        EXPECT_EQ(Rows(s), c.rows);
    }
}

// Values beyond the lists must leave the screen usable: images are switched off, the objective's
// text is empty and no row appears. French normally shows just day and month, but a date without
// slashes cannot be split and is shown whole.
TEST_F(Dailyrun_ParametresTest, ANumberOutsideItsListShowsNoIconAndADateWithoutASlashShowsAsStored) {
    Record r = Plain();
    r["race_joueur"] = 9;
    r["objectif"] = -1;
    r["puissance_unites"] = 2;
    r["unite_obligatoire_joueur"] = 7;
    Write(r);
    SolidPlayerPrefs::SetString("Langue", "francais");
    SolidPlayerPrefs::SetString("saison_date", "20260331");
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Image_Race_Joueur->enabled());
    EXPECT_FALSE(s->Icone_objectif->enabled());
    EXPECT_EQ(s->Text_objectif->text, "");
    EXPECT_TRUE(Rows(s).empty());
    EXPECT_EQ(s->Text_date_finsaison->text, "20260331");
}

TEST_F(Dailyrun_ParametresTest, ARowShowsItsTooltipWhileThePointerIsOverIt) {
    Record r = Plain();
    r["brouillard_de_guerre"] = 1;
    Write(r);
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    // Gives the container time to place its row; the centre read below would otherwise be that of
    // a row not yet laid out.
    engine::UiTest::Frames(engine_, 2);
    ASSERT_EQ(s->Conteneur_Regles->transform().childCount(), 1u);
    auto* row = s->Conteneur_Regles->transform().GetChild(0)->object().GetComponent<Dailyrun_script_regles>();
    const auto at = engine::UiTest::CenterOf("Canvas/Conteneur_Regles/Image_Regle");
    ASSERT_TRUE(at.has_value());
    EXPECT_FALSE(Shown(row->MonTooltip.get()));
    engine::UiTest::MoveTo(engine_, *at);
    EXPECT_TRUE(Shown(row->MonTooltip.get()));
    // A point near the corner, away from the row, so that the pointer leaves it and the tooltip
    // closes.
    engine::UiTest::MoveTo(engine_, engine::Vector2(2, 2));
    EXPECT_FALSE(Shown(row->MonTooltip.get()));
}

// Follows the two windows in sequence: the points window opens by itself after a delay, and
// closing it decides whether the crowns window comes next. That takes both a crown gain and
// bataille_du_jour set to 1; if one of them is zero, the sequence ends with the points window.
TEST_F(Dailyrun_ParametresTest, ThePointsWindowOpensHalfASecondAfterTheStartAndTheCrownsWindowOnlyAfterIt) {
    const struct {
        const char* name;
        int gainsMedailles, batailleDuJour, medailles;
        bool crownsWindow;
        int panel;  // the new-grade panel shown, -1 for the crown count
    } cases[] = {
        {"crowns won today", 2, 1, 0, true, -1},
        {"a new grade", 1, 1, 1, true, 0},
        {"today's challenge fetched by number", 2, 0, 0, false, -1},
        {"a new best score without crowns", 0, 1, 0, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(Plain());
        // Set back for each case, since loading the screen with one crown raises grade 0 to 1 and
        // stores it. That rise is what the "a new grade" case relies on to show panel 0.
        SolidPlayerPrefs::SetInt("Dailyrun_grade" + kId, 0);
        SolidPlayerPrefs::SetInt("Dailyrun_medailles" + kId, c.medailles);
        // A gain other than zero triggers the window, but the number shown comes from the points
        // of challenge 14: 120, not 15.
        SolidPlayerPrefs::SetInt("Dailyrun_gains_rubis" + kId, 15);
        SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_14", 120);
        SolidPlayerPrefs::SetInt("Dailyrun_gains_medailles" + kId, c.gainsMedailles);
        SolidPlayerPrefs::SetInt("bataille_du_jour", c.batailleDuJour);
        Dailyrun_Parametres* s = Screen();
        ASSERT_NE(s, nullptr);
        // Screen() has already run one frame, so this makes 26, short of the 30 that fill half a
        // second at 60 frames per second. Ten more bring it to 36, past the delay.
        engine::UiTest::Frames(engine_, 25);
        EXPECT_FALSE(Shown(s->FenetreAnnonce_Rubis.get()));
        engine::UiTest::Frames(engine_, 10);
        EXPECT_TRUE(Shown(s->FenetreAnnonce_Rubis.get()));
        EXPECT_EQ(s->Text_FenetreAnnonce_Rubis->text, "120");
        EXPECT_FALSE(Shown(s->FenetreAnnonce_Medailles.get()));
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/FenetreAnnonce_Rubis/Fenetre/Bouton_Fermeture_Rubis"));
        EXPECT_FALSE(Shown(s->FenetreAnnonce_Rubis.get()));
        // Closing uses up the gain, so the window does not return at the next visit.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_gains_rubis" + kId, -1), 0);
        EXPECT_EQ(Shown(s->FenetreAnnonce_Medailles.get()), c.crownsWindow);
        // The crown gain is used up when its window is opened. Where the window stays shut the
        // stored gain remains, for example 2 for the challenge fetched by number.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_gains_medailles" + kId, -1),
                  c.crownsWindow ? 0 : c.gainsMedailles);
        if (!c.crownsWindow) continue;
        EXPECT_EQ(Shown(s->FenetreAnnonce_Medailles_Panel_Medailles.get()), c.panel < 0);
        if (c.panel < 0) {
            EXPECT_EQ(s->Text_FenetreAnnonce_Medailles->text, "+" + std::to_string(c.gainsMedailles));
        }
        // Panel i belongs to grade i + 1. At most one may be visible, and none while the crown
        // count is shown.
        for (std::size_t i = 0; i < s->FenetreAnnonce_Medailles_Panel_Grades.size(); ++i)
            EXPECT_EQ(Shown(s->FenetreAnnonce_Medailles_Panel_Grades[i].get()), static_cast<int>(i) == c.panel) << i;
    }
}

// Crowns alone open nothing, because their window is reached through the points window. Sixty
// frames are about twice the delay, so a window that was merely late would be noticed.
TEST_F(Dailyrun_ParametresTest, WithoutAPointsGainNoWindowOpens) {
    Write(Plain());
    SolidPlayerPrefs::SetInt("Dailyrun_gains_medailles" + kId, 3);
    SolidPlayerPrefs::SetInt("bataille_du_jour", 1);
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    engine::UiTest::Frames(engine_, 60);
    EXPECT_FALSE(Shown(s->FenetreAnnonce_Rubis.get()));
    EXPECT_FALSE(Shown(s->FenetreAnnonce_Medailles.get()));
}

// The count covers challenges 1 to 14, today's included: with 3 and 7 played, 14 - 2 = 12 remain.
// Once nothing is left, the block around the number disappears instead of showing 0.
TEST_F(Dailyrun_ParametresTest, TheUnplayedCountShowsThePastChallengesNotPlayed) {
    for (const auto& [played, shown] : std::vector<std::pair<std::vector<int>, std::string>>{
             {{}, "14"}, {{3, 7}, "12"}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, ""}}) {
        SCOPED_TRACE(shown);
        Write(Plain());
        // Clears the whole month first, so that points from the previous case do not count as
        // played.
        for (int n = 1; n <= 31; ++n) SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_" + std::to_string(n), 0);
        for (int n : played) SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_" + std::to_string(n), 50);
        Dailyrun_Parametres* s = Screen();
        ASSERT_NE(s, nullptr);
        engine::SceneObject* holder = &s->Text_Defis_Non_Joues->transform().parent()->object();
        EXPECT_EQ(Shown(holder), !shown.empty());
        if (!shown.empty()) {
            EXPECT_EQ(s->Text_Defis_Non_Joues->text, shown);
        }
    }
}

// Rising from grade g costs g + 1 crowns, and one redraw makes at most one step. Three crowns at
// grade 0 become grade 1 with 2 left, then grade 2 with 0. Grade 5 with 9 crowns pays 6 and keeps
// 3. Grade 6 is the top, so its crowns stay unspent, and a negative count is brought back to 0.
TEST_F(Dailyrun_ParametresTest, GradesRiseOneAtATimeAndTheirBonusesAddUpIntoTheSharedKeys) {
    const struct {
        int grade, crowns;
        int grade1, crowns1, grade2, crowns2;  // after one redraw, after two
    } cases[] = {
        {0, 1, 1, 0, 1, 0}, {2, 2, 2, 2, 2, 2}, {0, 3, 1, 2, 2, 0}, {6, 6, 6, 6, 6, 6},
        {6, 7, 6, 7, 6, 7}, {5, 9, 6, 3, 6, 3}, {1, -3, 1, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.grade) + " with " + std::to_string(c.crowns));
        Write(Plain());
        SolidPlayerPrefs::SetInt("Dailyrun_grade" + kId, c.grade);
        SolidPlayerPrefs::SetInt("Dailyrun_medailles" + kId, c.crowns);
        Dailyrun_Parametres* s = Screen();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade" + kId, -1), c.grade1);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_medailles" + kId, -1), c.crowns1);
        // Redraws from the store without reloading the scene, which is when the second possible
        // step takes place.
        s->Initialisation();
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade" + kId, -1), c.grade2);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_medailles" + kId, -1), c.crowns2);
        const int g = c.grade2;
        EXPECT_EQ(Shown(s->Panel_Grade.get()), g != 0);
        EXPECT_EQ(Shown(s->Panel_NoGrade.get()), g == 0);
        // Grade names start at slot 1244 for grade 1, and 1237 stands for no grade. The next
        // grade's name is therefore at 1244 + g, one slot further than the current one.
        EXPECT_EQ(s->Text_nom_grade->text, T(g == 0 ? 1237 : 1243 + g));
        EXPECT_EQ(s->Icone_nom_grade->sprite, s->icones_grades[static_cast<std::size_t>(g)]);
        EXPECT_EQ(Shown(&s->Text_nom_prochain_grade->transform().parent()->object()), g < 6);
        if (g < 6) {
            EXPECT_EQ(s->Text_nom_prochain_grade->text, T(1244 + g));
            // One place per crown that the next step costs. At grade 2 with 2 crowns there are
            // three places: two full ones followed by a transparent one.
            ASSERT_EQ(s->Conteneur_Couronnes_Vides->transform().childCount(), static_cast<std::size_t>(g + 1));
            ASSERT_EQ(s->Conteneur_Couronnes_Pleines->transform().childCount(), static_cast<std::size_t>(g + 1));
            for (int i = 0; i <= g; ++i)
                EXPECT_EQ(s->Conteneur_Couronnes_Pleines->transform().GetChild(static_cast<std::size_t>(i))->object().name(),
                          i < c.crowns2 ? "Couronne_Pleine" : "Couronne_Trans");
        }
    }
}

// The keys hold sums over the grades reached. Gold is 2 from grade 1 and 5 from grade 5, so grade
// 6 stores 7; emeralds are 3 from grade 3 and 3 from grade 5, so 6. For the machine, -1 means not
// granted and 0 granted from grade 2 on.
TEST_F(Dailyrun_ParametresTest, TheBonusSumsOfEveryGradeUpToTheHeldOneGoIntoTheirKeys) {
    const struct {
        int grade;
        int gold, machine, emeralds, seconds, unit;
        std::string lines;
    } cases[] = {
        {0, 0, -1, 0, 0, 0, ""},
        {1, 2, -1, 0, 0, 0, T(1241) + " +2 " + T(1129) + "\n"},
        {3, 2, 0, 3, 0, 0, T(1241) + " +2 " + T(1129) + "\n" + T(1146) + "\n+3 " + T(1242) + "\n"},
        {6, 7, 0, 6, 10, 1,
         T(1241) + " +7 " + T(1129) + "\n" + T(1146) + "\n+6 " + T(1242) + "\n" + Param(1217, "10") + "\n" + T(1218) +
             "\n"},
        {9, 0, -1, 0, 0, 0, ""},  // a stored grade outside 0 to 6 reads as no grade
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        Write(Plain());
        SolidPlayerPrefs::SetInt("Dailyrun_grade" + kId, c.grade);
        // No crowns, so that loading the screen cannot raise the grade under test.
        SolidPlayerPrefs::SetInt("Dailyrun_medailles" + kId, 0);
        Dailyrun_Parametres* s = Screen();
        ASSERT_NE(s, nullptr);
        // The fallback of -9 is none of the expected values, so a key that was not written fails
        // the check. Of these keys the unit bonus alone carries the player id.
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusOr", -9), c.gold);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_machine", -9), c.machine);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusRubis", -9), c.emeralds);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusDuree", -9), c.seconds);
        EXPECT_EQ(SolidPlayerPrefs::GetInt("Dailyrun_grade_bonusUnite" + kId, -9), c.unit);
        EXPECT_EQ(s->Text_liste_bonus_grade->text, c.lines);
        // This redraw's bonuses beside the budget and the emeralds.
        EXPECT_EQ(s->Text_BonusBudget->text, c.gold ? "+" + std::to_string(c.gold) + " " + T(1233) : "");
        EXPECT_EQ(s->Text_BonusEmeraudes->text, c.emeralds ? "+" + std::to_string(c.emeralds) + " " + T(1233) : "");
    }
}

TEST_F(Dailyrun_ParametresTest, TheEmperorsPanelUnlocksItsAchievementAndEachPanelTellsItsBonus) {
    // Signed in before the panel opens, since the unlock is checked through the same services; the
    // sign-out below undoes this for later tests.
    engine::GameServices::SignInLocal();
    Write(Plain());
    SolidPlayerPrefs::SetInt("Dailyrun_grade" + kId, 5);
    // Six crowns are the exact price of the step from 5 to 6, so loading the screen makes the new
    // grade that its panel announces.
    SolidPlayerPrefs::SetInt("Dailyrun_medailles" + kId, 6);
    SolidPlayerPrefs::SetInt("Dailyrun_gains_rubis" + kId, 5);
    SolidPlayerPrefs::SetInt("Dailyrun_gains_medailles" + kId, 2);
    SolidPlayerPrefs::SetInt("bataille_du_jour", 1);
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nouveau_grade, 6);
    // Called directly instead of waiting for the points window: closing it is the step that opens
    // the crowns window and, with a new grade, its panel.
    s->Fermeture_FenetreAnnonce_Rubis();
    EXPECT_TRUE(Shown(s->FenetreAnnonce_Medailles_Panel_Grades[5].get()));
    EXPECT_TRUE(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_55"));
    engine::GameServices::SignOutLocal();
    const std::string panels = "Canvas/FenetreAnnonce_Medailles/Fenetre/Panel_Grade_";
    // A panel names the bonus of its own grade, not the sum: grade 5 reads +3 and +5, while the
    // list on the screen has by then added up to 6 and 7.
    const std::vector<std::string> texts = {
        T(1241) + " +2" + T(1129), T(1146), T(1242) + " +3", Param(1217, "10"),
        T(1242) + " +3 & " + T(1241) + " +5" + T(1129), T(1218)};
    for (std::size_t g = 0; g < texts.size(); ++g) {
        engine::SceneObject* panel = s->FenetreAnnonce_Medailles_Panel_Grades[g].get();
        panel->SetActive(true);
        // The panel's text is read after a frame in which the panel has been active.
        engine_.Step(1.0 / 60.0);
        EXPECT_EQ(panel->transform().Find("Bonus")->object().GetComponent<engine::Text>()->text, texts[g]) << g;
    }
}

TEST_F(Dailyrun_ParametresTest, SharingFillsTheRankTheSeasonAndItsPoints) {
    Write(Plain());
    SolidPlayerPrefs::SetInt("Dailyrun_points_saison" + kId, 345);
    Dailyrun_Parametres* s = Screen();
    ASSERT_NE(s, nullptr);
    std::string text = T(1299);
    // Filled in by hand because Param() knows no "$param3" and would replace its "$param" part.
    // All three placeholders must occur in the text, otherwise replace() throws. The rank is
    // expected as "-" here.
    for (const auto& [k, v] : {std::pair<std::string, std::string>{"$param1", "-"}, {"$param3", "15"},
                               {"$param2", "345"}})
        text.replace(text.find(k), k.size(), v);
    engine::LogCapture cap;
    s->ClickBoutonFacebook();
    s->ClickBoutonTwitter();
    EXPECT_TRUE(cap.Contains("ShareOnFacebook: " + text));
    EXPECT_TRUE(cap.Contains("ShareOnTwitter: " + text));
}

TEST_F(Dailyrun_ParametresTest, AFailedDownloadReturnsToTheMainMenu) {
    Write(Plain());
    ASSERT_NE(Screen(), nullptr);
    // Raises the event itself, so no connection is needed. The scene change is checked after one
    // more frame.
    Dailyrun_RequeteDB::OnConnexionImpossibleE.Raise();
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(engine_.scenes().active(), "MainMenu");
}

// Adds a local web service to the screen's setup, as closing the calendar sends a request. Its
// date is the 14th, the number of today's challenge in Plain(). Being declared in the derived
// class, the service is shut down before the engine.
class Dailyrun_CalendrierTest : public Dailyrun_ParametresTest {
  protected:
    Dailyrun_Calendrier* Calendar() { return engine::FindObjectOfType<Dailyrun_Calendrier>(); }
    testing_support::ServiceFixture service_{1.0, {}, "2026-03-14"};
};

// Twelve challenges are open and two of them played, 3 and 7, so 10 remain. The second pass opens
// the calendar again and must find the same 30 cells and the same 10, neither added to the first.
TEST_F(Dailyrun_CalendrierTest, ASeasonPlayedInPartShowsEachCellsStatusAndTheCountWithoutDoublingIt) {
    Record r = Plain();
    r["total_bataille"] = 30;
    r["numero_bataille"] = 12;
    r["defi_du_jour"] = 12;
    Write(r);
    SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_3", 80);
    SolidPlayerPrefs::SetInt("Dailyrun_couronne_recupuree" + kId + "_3", 1);
    SolidPlayerPrefs::SetInt("Dailyrun_points" + kId + "_7", 45);
    ASSERT_NE(Screen(), nullptr);
    Dailyrun_Calendrier* cal = Calendar();
    ASSERT_NE(cal, nullptr);
    EXPECT_EQ(cal->defi_selection, 12);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/Bouton_Calendrier"));
        ASSERT_EQ(cal->MesDefis.size(), 30u);
        EXPECT_EQ(cal->ConteneurDefis->transform().childCount(), 30u);
        EXPECT_EQ(cal->nbr_defis_non_joues, 10);
        EXPECT_EQ(cal->Text_nbr_defis_non_joues->text, "10");
        EXPECT_EQ(cal->Text_Navbar->text, Param(1258, "12"));
        for (int n = 1; n <= 30; ++n) {
            SCOPED_TRACE(n);
            Date_Calendrier* d = cal->MesDefis[static_cast<std::size_t>(n - 1)].get();
            EXPECT_EQ(d->object()->name(), "Date_Calendrier_" + std::to_string(n));
            EXPECT_EQ(d->Text_numero->text, std::to_string(n));
            // The day marker follows defi_du_jour and the selection follows the chosen challenge;
            // both are 12 until another cell is clicked.
            EXPECT_EQ(Shown(d->Image_Marqueur_Jour->object()), n == 12);
            EXPECT_EQ(Shown(d->Image_Selection->object()), n == 12);
            const engine::Color fond = d->Image_Fond_numero->color;
            const bool played = n == 3 || n == 7;
            if (n > 12) {
                EXPECT_EQ(fond, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
                EXPECT_TRUE(Shown(d->Image_Cadenas->object()));
                EXPECT_FALSE(Shown(d->Text_Prestige->object()));
            } else if (!played) {
                EXPECT_EQ(fond, engine::Color(247 / 255.0f, 142 / 255.0f, 105 / 255.0f, 1.0f));
                EXPECT_EQ(d->Image_Olivier_d->color, engine::Color(77 / 255.0f, 54 / 255.0f, 32 / 255.0f, 1.0f));
                EXPECT_EQ(d->Image_Olivier_g->color, engine::Color(77 / 255.0f, 54 / 255.0f, 32 / 255.0f, 1.0f));
                EXPECT_EQ(d->Text_Prestige->text, "");
            } else {
                EXPECT_EQ(fond, engine::Color(140 / 255.0f, 216 / 255.0f, 103 / 255.0f, 1.0f));
                EXPECT_EQ(d->Text_Prestige->text, n == 3 ? "80" : "45");
                // Both played cells show their points, but a crown was stored for challenge 3
                // alone.
                EXPECT_EQ(Shown(d->Image_Couronne->object()), n == 3);
            }
        }
        // A locked cell changes nothing, not even the selection line.
        cal->MesDefis[19]->OnClick();
        EXPECT_EQ(cal->defi_selection, 12);
        EXPECT_EQ(cal->Text_Navbar->text, Param(1258, "12"));
        // Cells are stored from index 0, so index 6 is challenge 7 and index 19 above is challenge
        // 20, beyond the open twelve.
        cal->MesDefis[6]->OnClick();
        EXPECT_EQ(cal->defi_selection, 7);
        EXPECT_EQ(cal->Text_Navbar->text, Param(1258, "7"));
        EXPECT_FALSE(Shown(cal->MesDefis[11]->Image_Selection->object()));
        EXPECT_TRUE(Shown(cal->MesDefis[6]->Image_Selection->object()));
        // Restores the selection for the second pass. The panel is hidden directly because
        // Fermeture() would send a request for the selected challenge.
        cal->Click_Defi(12);
        cal->Panel->SetActive(false);
    }
}

// Walks the whole path: a click selects a cell, closing requests that challenge, the reply is
// stored and the screen redraws from it.
TEST_F(Dailyrun_CalendrierTest, ClosingAsksTheServiceForTheSelectionAndTheScreenRedrawsItsRecord) {
    Record r = Plain();
    Write(r);
    SolidPlayerPrefs::SetInt("Dailyrun_saison" + kId, 15);
    ASSERT_NE(Screen(), nullptr);
    Dailyrun_Calendrier* cal = Calendar();
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/Bouton_Calendrier"));
    // The cells are laid out at the end of the next frame.
    engine::UiTest::Frames(engine_, 1);
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/PanelCalendrier/Fenetre/ConteneurDefis/Date_Calendrier_1"));
    ASSERT_TRUE(engine::UiTest::ClickPath(engine_, "Canvas/PanelCalendrier/Fenetre/Bouton_Fermeture_Calendrier"));
    engine::UiTest::Frames(engine_, 5);
    auto requests = service_.hooks().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dailyrun/defi.php");
    EXPECT_EQ(requests[0].Value("numero"), "1");
    EXPECT_EQ(requests[0].Value("saison"), "15");
    // The reply replaces the shown number, but defi_du_jour stays 14 and bataille_du_jour is 0.
    // That difference is how the screen knows an earlier challenge and shows the no-bonus text.
    EXPECT_EQ(SolidPlayerPrefs::GetInt("numero_bataille", 0), 1);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("bataille_du_jour", -1), 0);
    EXPECT_EQ(SolidPlayerPrefs::GetInt("defi_du_jour", 0), 14);
    Dailyrun_Parametres* s = engine::FindObjectOfType<Dailyrun_Parametres>();
    EXPECT_EQ(s->Text_nbr_defis->text, T(1259) + " 1/31");
    EXPECT_TRUE(Shown(s->Text_desc_no_bonus.get()));

    // With no record yet every cell is locked, and closing asks for today's record.
    service_.hooks().ClearRequests();
    // With 0 as today's number every cell lies beyond it and is locked. Selection 0 stands for no
    // choice, so closing asks the address for today's record rather than the one for a number.
    SolidPlayerPrefs::SetInt("defi_du_jour", 0);
    cal->defi_selection = 0;
    cal->Ouverture();
    for (const auto& d : cal->MesDefis) EXPECT_TRUE(Shown(d->Image_Cadenas->object()));
    cal->Fermeture();
    engine::UiTest::Frames(engine_, 5);
    requests = service_.hooks().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/dailyrun/index.php");
}

}  // namespace
}  // namespace norvane
