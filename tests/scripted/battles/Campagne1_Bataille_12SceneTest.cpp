// Story battle 12 end to end, headless, played only through the interface: taps on tiles, clicks on the
// panels and buttons, the Return key. The test owns the clock and the random source, and thins the
// computer's army through its unit objects so the battle ends in a few turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/GameComponents.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/InputFeed.h"
#include "platform/NumberFormat.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "scripted/battles/Campagne1_Bataille_12_script.h"
#include "services/Analytics_Norvane.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "support/ServiceFixture.h"
#include "support/UiScene.h"
#include "ui/UnitOverlay.h"
#include "ui/panels/UIGameOver.h"
#include "ui/panels/UIUnitDeployment.h"
#include "units/Unit.h"

namespace {

using namespace norvane;
using engine::UiTest;

const std::string kCanvas = "Vyrn_HexGrid/UIObject/MainCanvas/";
const std::string kSuite = kCanvas + "PanelStoryTelling/BoutonSuite";
const std::string kEndTurn = kCanvas + "HUD/HUDbuttons/BoutonFinTour";
const std::string kDeploy = kCanvas + "UnitDeployment/";
const std::string kGameOver = kCanvas + "GameOver/";

class Bataille12SceneTest : public ::testing::Test {
  protected:
    Bataille12SceneTest() {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(12);
        SolidPlayerPrefs::SetString("PlayerUniqueID", kUser);
        EXPECT_TRUE(engine_.scenes().LoadNow("Campagne1_Bataille_12"));
        // On the loaded scene's probe; the battle ends frames later.
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) {
            winners_.push_back(w);
            timerAtEnd_ = sb_->GetGameTimer();
        });
        engine::SceneObject* grid = engine::SceneObject::Find("Vyrn_HexGrid");
        sb_ = grid->GetComponent<SupportBatailles>();
        script_ = grid->GetComponent<Campagne1_Bataille_12_script>();
    }
    ~Bataille12SceneTest() override {
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    // Steps until the condition holds, at most `limit` seconds.
    bool Until(const std::function<bool()>& done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    engine::SceneObject* Obj(const std::string& path) const { return testing_support::FindUnderGrid(path); }
    bool Shown(const std::string& path) const { return testing_support::ShownUnderGrid(path); }
    bool Click(const std::string& path) { return UiTest::ClickPath(engine_, path); }
    // A finger on a visible part of the tile: its middle, or beside it where an overlay's icon covers
    // the middle, as a player would. The tile must be in view.
    void Tap(const Tile* t) {
        const engine::Camera* cam = engine::Camera::main();
        const float r = 0.3f;
        const engine::Vector3 offsets[] = {{0, 0, 0},  {0, 0, -r}, {r, 0, 0},      {-r, 0, 0},
                                           {0, 0, r},  {r, 0, -r}, {-r, 0, -r},    {r, 0, r},
                                           {-r, 0, r}, {0, 0, -0.4f}};
        for (const engine::Vector3& o : offsets) {
            const engine::Vector3 p = cam->WorldToScreenPoint(t->GetPos() + o);
            const engine::Vector2 at(p.x, p.y);
            if (engine::EventSystem::RaycastAt(at) || GridManager::GetTileOnPos(t->GetPos() + o) != t) continue;
            ASSERT_TRUE(p.x > 0 && p.y > 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height())
                << t->object()->name() << " is out of view";
            UiTest::TapAt(engine_, at);
            return;
        }
        FAIL() << "no visible part of " << t->object()->name();
    }
    void Key(engine::KeyCode k) {
        engine::InputFeed::PressKey(k);
        engine_.Step(0.01);
        engine::InputFeed::ReleaseKey(k);
        engine_.Step(0.01);
    }
    static std::vector<Unit*> UnitsOf(int faction) {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(faction))
            if (u && !u->IsDestroyed()) out.push_back(u.get());
        return out;
    }
    static bool Idle() { return TurnControl::ClearToProceed(); }
    static bool Badge(const Unit* u) {
        const UnitOverlay* o = u->MonUnitOverlay.get();
        return o && o->iconFondAffDG && o->iconFondAffDG->isActiveAndEnabled();
    }
    static bool AnyBadge() {
        for (const auto& u : FactionManager::GetAllUnit())
            if (u && Badge(u.get())) return true;
        return false;
    }
    int Left() const {
        const engine::Text* t = Obj(kDeploy + "Reste/Nombre")->GetComponent<engine::Text>();
        return std::stoi(t->text);
    }

    void CloseLine(int line) {
        ASSERT_TRUE(Until([this] { return sb_->PanelStoryTelling->activeSelf(); })) << "line " << line;
        EXPECT_EQ(sb_->pointeurStoryTelling, line);
        ASSERT_TRUE(Click(kSuite)) << "line " << line;
    }

    // The deployment panel: two units placed by taps (the second after stepping the offer with an
    // arrow), the rest by the panel's button, which also closes the step.
    void Deploy() {
        ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::UnitDeployment; }, 5));
        ASSERT_TRUE(Until([this] { return Shown(kDeploy + "Terminer"); }, 5));
        const int total = static_cast<int>(FactionManager::GetDeployingUnitList().size());
        ASSERT_GT(total, 2);
        EXPECT_EQ(Left(), total);
        std::vector<Tile*> tiles;
        for (int c = 0; c <= 2; ++c)
            for (int d = 2; d <= 9; ++d)
                if (Tile* t = sb_->TileAt(c, d); t && t->deployAreaID == 0 && !t->unit) tiles.push_back(t);
        ASSERT_GE(tiles.size(), 2u);
        Unit* offered = FactionManager::GetDeployingUnitList()[0].get();
        Tap(tiles[0]);
        EXPECT_EQ(tiles[0]->unit.get(), offered);
        EXPECT_EQ(Left(), total - 1);
        const int before = FactionManager::GetDeployingUnitID();
        ASSERT_TRUE(Click(kDeploy + "FlecheDroite"));
        EXPECT_NE(FactionManager::GetDeployingUnitID(), before);
        Tap(tiles[3]);
        EXPECT_NE(tiles[3]->unit.get(), nullptr);
        EXPECT_EQ(Left(), total - 2);
        ASSERT_TRUE(Click(kDeploy + "Terminer"));
        Seconds(0.1);
        EXPECT_TRUE(FactionManager::GetDeployingUnitList().empty());
        EXPECT_FALSE(Shown(kCanvas + "UnitDeployment"));
    }

    void Opening() {
        Deploy();
        // The heroes arrive, then the two opening lines, each closed by the panel's button.
        CloseLine(0);
        ASSERT_TRUE(script_->Cendor && script_->Cendor->object()->activeSelf());
        ASSERT_TRUE(script_->Pretresse && script_->Pretresse->object()->activeSelf());
        CloseLine(1);
        ASSERT_TRUE(Until([] { return GameControl::GetGamePhase() == _GamePhase::Play; }, 10));
        ASSERT_TRUE(Until([] { return FactionManager::IsPlayerTurn() && Idle(); }, 10));
    }

    // Back on the player's turn with the gate open, or the battle over; the last enemy may also fall to a
    // counter-attack in the computer's own turn, and then the victory dialogue holds the gate.
    bool NextPlayerTurn() {
        const auto back = [this] {
            return !winners_.empty() || UnitsOf(1).empty() || (FactionManager::IsPlayerTurn() && Idle());
        };
        const bool ok = Until(back, 60);
        if (!ok) ADD_FAILURE() << "faction " << FactionManager::GetSelectedFactionID() << " idle " << Idle()
                               << " phase " << static_cast<int>(GameControl::GetGamePhase());
        return ok;
    }
    void EndTurnByButton() {
        ASSERT_TRUE(Until(Idle));
        Tap(UnitsOf(0)[0]->tile.get());
        ASSERT_TRUE(Shown(kEndTurn));
        ASSERT_TRUE(Click(kEndTurn));
        ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 2));
    }
    void EndTurnByReturn() {
        ASSERT_TRUE(Until(Idle));
        Tap(UnitsOf(0)[0]->tile.get());
        ASSERT_EQ(GameControl::selectedUnit.get(), UnitsOf(0)[0]);
        Key(engine::KeyCode::Return);
        ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 2));
    }

    // One player's turn: every unit that can hit an enemy does, by a tap on it, after the badge shows
    // the predicted damage; a unit that cannot walks toward the nearest enemy with two taps.
    void PlayTurn() {
        for (Unit* u : UnitsOf(0)) {
            if (!winners_.empty() || UnitsOf(1).empty()) return;
            if (u->IsDestroyed() || !u->tile) continue;
            ASSERT_TRUE(Until(Idle));
            Tap(u->tile.get());
            if (GameControl::selectedUnit.get() != u) continue;
            GridManager* gm = GridManager::instance.get();
            Unit* target = nullptr;
            for (const auto& t : gm->attackableTileList)
                if (t && t->unit && t->unit->factionID == 1) target = t->unit.get();
            if (target) {
                EXPECT_TRUE(Badge(target)) << "the predicted damage shows on the enemy in reach";
                Tap(target->tile.get());
                ++attacks_;
                // The last blow opens the victory dialogue, which holds the gate until it is read.
                ASSERT_TRUE(Until([] { return Idle() || UnitsOf(1).empty(); }));
                EXPECT_FALSE(AnyBadge()) << "the predicted damage is cleared once the blow is struck";
                continue;
            }
            // The walkable tile closest to the nearest enemy.
            Tile* best = nullptr;
            float bestDist = std::numeric_limits<float>::max();
            for (const auto& t : gm->walkableTileList)
                for (Unit* e : UnitsOf(1))
                    if (t && e->tile) {
                        const float d = (t->GetPos() - e->tile->GetPos()).magnitude();
                        if (d < bestDist) bestDist = d, best = t.get();
                    }
            if (!best) continue;
            Tap(best);
            Tap(best);
            EXPECT_TRUE(Until([&] { return u->tile.get() == best && Idle(); }, 10))
                << u->object()->name() << " at " << u->tile->object()->name() << " to " << best->object()->name()
                << " sel " << (GameControl::selectedUnit ? GameControl::selectedUnit->object()->name() : "-");
        }
    }

    // The sends of the statistics sender as the service received them: f, name, user, value, updateonlyif.
    using Send = std::tuple<std::string, std::string, std::string, std::string, std::string>;
    std::multiset<Send> Sent(std::size_t count) {
        EXPECT_TRUE(service_.hooks().WaitForRequests(count, std::chrono::seconds(5)));
        std::multiset<Send> got;
        for (const auto& r : service_.hooks().Requests())
            got.insert({r.Value("f"), r.Value("name"), r.Value("user"), r.Value("value"), r.Value("updateonlyif")});
        return got;
    }
    std::string Aggregate(const std::string& f, const std::string& name) {
        const auto v = service_.service().Stats().Aggregate(f, name);
        return v ? engine::NumberFormat::FormatShortest(*v) : "none";
    }
    static inline const std::string kUser = "joueur 12&\xC3\xA9";

    testing_support::ServiceFixture service_;
    testing_support::ScopedUserData user_;
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    SupportBatailles* sb_ = nullptr;
    Campagne1_Bataille_12_script* script_ = nullptr;
    std::vector<int> winners_;
    // The battle time when the game-over event came, which the statistics sender read.
    float timerAtEnd_ = 0;
    int attacks_ = 0;
};

TEST_F(Bataille12SceneTest, PlayedByHandFromTheDeploymentToTheVictoryScene) {
    Opening();
    EXPECT_TRUE(winners_.empty());
    ASSERT_FALSE(UnitsOf(1).empty());

    // The High Priestess casts her first ability from the ability bar: the button tapped twice.
    Unit* priestess = script_->Pretresse.get();
    ASSERT_NE(priestess, nullptr);
    Tap(priestess->tile.get());
    ASSERT_EQ(GameControl::selectedUnit.get(), priestess);
    const std::string firstAbility = kCanvas + "AbilityButtons_Unit/AnchorBottom/BarreCompetences/button";
    ASSERT_TRUE(Click(firstAbility));
    EXPECT_EQ(priestess->abilityList.at(0).useCount, 0) << "the first tap only chooses";
    ASSERT_TRUE(Click(firstAbility));
    EXPECT_EQ(priestess->abilityList.at(0).useCount, 1);
    ASSERT_TRUE(Until(Idle));

    // Two rounds where the player only ends the turn, once by the button and once by Return.
    EndTurnByButton();
    ASSERT_TRUE(NextPlayerTurn());
    EndTurnByReturn();
    ASSERT_TRUE(NextPlayerTurn());
    ASSERT_TRUE(winners_.empty());

    // The computer's army thinned to its two units nearest the hero, left one point of life each.
    std::vector<Unit*> enemies = UnitsOf(1);
    const engine::Vector3 hero = script_->Cendor->transform().position();
    std::sort(enemies.begin(), enemies.end(), [&hero](Unit* a, Unit* b) {
        return (a->transform().position() - hero).magnitude() < (b->transform().position() - hero).magnitude();
    });
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (i < 2) enemies[i]->HP = 1;
        else enemies[i]->ApplyDamage(enemies[i]->HP + 100, false);
    }
    ASSERT_TRUE(Until(Idle));

    for (int round = 0; round < 8 && winners_.empty() && !UnitsOf(1).empty(); ++round) {
        PlayTurn();
        if (!winners_.empty() || UnitsOf(1).empty()) break;
        EndTurnByButton();
        ASSERT_TRUE(NextPlayerTurn());
    }
    ASSERT_TRUE(UnitsOf(1).empty()) << "the last enemies fall to the player's blows";
    EXPECT_GT(attacks_, 0);
    EXPECT_TRUE(winners_.empty()) << "the victory waits for its dialogue";

    // The victory dialogue, the heroes' departure, then the game-over screen and its continue.
    CloseLine(2);
    CloseLine(3);
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 10));
    EXPECT_EQ(winners_, std::vector<int>{0});
    ASSERT_TRUE(Until([this] { return Shown(kGameOver + "Victoire/Continuer"); }, 3));
    EXPECT_TRUE(Shown(kGameOver + "Conclusion"));
    EXPECT_FALSE(Shown(kGameOver + "Defaite"));
    EXPECT_EQ(SolidPlayerPrefs::GetInt("Campagne1_Bataille_12_BatailleGagnee", 0), 1);

    // The statistics of the victory: seven sends with the start, which travel at once.
    const std::string t = engine::NumberFormat::FormatShortest(engine::NumberFormat::RoundHalfEven(timerAtEnd_));
    const std::string kills = std::to_string(sb_->unitesTuees), lost = std::to_string(sb_->unitesPerdues);
    const std::string turns = std::to_string(SolidPlayerPrefs::GetInt("dernierTour", 0));
    const std::multiset<Send> sends = {
        {"add", "map12_commencees", kUser, "1", ""},   {"new", "map12_duree", kUser, t, "lower"},
        {"add", "map12_terminees", kUser, "1", ""},    {"add", "map12_victoires", kUser, "1", ""},
        {"new", "map12_tuees", kUser, kills, "higher"}, {"new", "map12_perdues", kUser, lost, "lower"},
        {"new", "map12_tours", kUser, turns, "lower"}};
    EXPECT_EQ(Sent(7), sends);
    engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Analytics_Norvane>()->OnGameOver(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(Sent(7).size(), 7u) << "nothing at a second game over";
    EXPECT_EQ(Aggregate("average", "map12_tuees"), kills);
    EXPECT_EQ(Aggregate("max", "map12_tuees"), kills);
    EXPECT_EQ(Aggregate("min", "map12_perdues"), lost);
    EXPECT_EQ(Aggregate("min", "map12_tours"), turns);
    EXPECT_EQ(service_.service().Stats().Counter("map12_victoires"), 1.0);
    ASSERT_TRUE(Click(kGameOver + "Victoire/Continuer"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "Campagne1_Victoire"; }, 2));
}

TEST_F(Bataille12SceneTest, TheHerosDeathEndsOnTheDefeatPanel) {
    Opening();
    // The hero left one point of life; the player only ends turns until the computer strikes him down.
    script_->Cendor->HP = 1;
    for (int round = 0; round < 12 && winners_.empty(); ++round) {
        if (round % 2 == 0) EndTurnByButton();
        else EndTurnByReturn();
        ASSERT_TRUE(NextPlayerTurn());
    }
    ASSERT_TRUE(Until([this] { return !winners_.empty(); }, 5));
    EXPECT_EQ(winners_, std::vector<int>{1});
    ASSERT_TRUE(Until([this] { return Shown(kGameOver + "Defaite/Continuer"); }, 3));
    EXPECT_TRUE(Shown(kGameOver + "ConclusionDefaite"));
    EXPECT_FALSE(Shown(kGameOver + "Victoire"));
    EXPECT_FALSE(Shown(kGameOver + "Conclusion"));
    // A defeat sends four statistics, the start's among them.
    const std::string t = engine::NumberFormat::FormatShortest(engine::NumberFormat::RoundHalfEven(timerAtEnd_));
    EXPECT_EQ(Sent(4), (std::multiset<Send>{{"add", "map12_commencees", kUser, "1", ""},
                                            {"new", "map12_duree", kUser, t, "lower"},
                                            {"add", "map12_terminees", kUser, "1", ""},
                                            {"add", "map12_defaites", kUser, "1", ""}}));
    EXPECT_EQ(Aggregate("average", "map12_duree"), t);
    EXPECT_EQ(Aggregate("min", "map12_duree"), t);
    EXPECT_EQ(Aggregate("max", "map12_duree"), t);
    ASSERT_TRUE(Click(kGameOver + "Defaite/Continuer"));
    ASSERT_TRUE(Until([] { return engine::SceneManager::ActiveSceneName() == "Campagne1"; }, 2));
}

}  // namespace
