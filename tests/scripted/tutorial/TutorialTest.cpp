// The tutorial on its own scene, headless: played as a person plays it (clicks on the window's and the HUD's
// buttons, taps on tiles and on the ability bar), its handlers and rulings, and its figures over seeds. The
// test owns the clock and the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/BattleFixture.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioClip.h"
#include "platform/Camera.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTest.h"
#include "scripted/SupportBatailles.h"
#include "scripted/tutorial/TutorialAutopilot.h"
#include "scripted/tutorial/Tutorial_script.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"
#include "ui/hud/BattleHudFixture.h"
#include "ui/hud/UIAbilityButtonUnit.h"
#include "ui/panels/UIGameOver.h"
#include "units/AbilityManagerUnit.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"

namespace {

using namespace norvane;
using engine::UiTest;

const std::string kCanvas = "Vyrn_HexGrid/UIObject/MainCanvas/";
const std::string kContinue = kCanvas + "Tutoriel/FenetreTuto/BoutonTutoObj";
const std::string kEndTurn = kCanvas + "HUD/HUDbuttons/BoutonFinTour";
const std::string kBar = kCanvas + "AbilityButtons_Unit/AnchorBottom/BarreCompetences/";

class TutorialTest : public ::testing::Test {
  protected:
    explicit TutorialTest(int seed = 7, bool computer = false) {
        RegisterGameComponents();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::AudioClip::ClearCache();
        engine::AudioBackend::SetCurrent(&audio_);
        AIManager::playsEverySide = computer;
        engine::GameServices::SignInLocal();
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
        engine::Random::InitState(seed);
    }
    ~TutorialTest() override {
        AIManager::playsEverySide = false;
        engine::GameServices::SignOutLocal();
        engine::AudioBackend::SetCurrent(nullptr);
        engine::AudioClip::ClearCache();
        battle_test::ResetBattleStatics();
        engine::InputFeed::Reset();
    }

    void Load(const char* scene = "Tutorial") {
        ASSERT_TRUE(engine_.scenes().LoadNow(scene));
        GameControl::onGameOverE.Add(probe_.Get(), [this](int w) {
            winners_.push_back(w);
            overAt_ = engine::Time::time();
        });
        tuto_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<Tutorial_script>();
        sb_ = engine::SceneObject::Find("Vyrn_HexGrid")->GetComponent<SupportBatailles>();
        ASSERT_NE(tuto_, nullptr);
    }

    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 100.0 + 0.5); ++i) engine_.Step(0.01);
    }
    bool Until(const std::function<bool()>& done, double limit = 30.0) {
        for (int i = 0; i < static_cast<int>(limit * 100.0) && !done(); ++i) engine_.Step(0.01);
        return done();
    }
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
    bool Click(const std::string& path) { return UiTest::ClickPath(engine_, path); }
    bool WindowWithButton() const { return Shown(tuto_->FenetreTuto) && Shown(tuto_->BoutonTutoObj); }
    // Waits for the window's button (a step may first hide the window it shows again), reads a moment and
    // clicks it.
    void Continue(int from) {
        Seconds(0.6);
        ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == from && WindowWithButton(); })) << "step " << from;
        Seconds(0.3);
        ASSERT_TRUE(Click(kContinue)) << "step " << from;
    }
    // Waits until the step, begun a moment ago, lets the player act on the board.
    void Open(int step) {
        ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == step; })) << "step " << step;
        Seconds(0.1);
        ASSERT_TRUE(Until([&] {
            return tuto_->EtapeTuto == step && !Shown(tuto_->BlocClick) && TurnControl::ClearToProceed() &&
                   FactionManager::IsPlayerTurn();
        })) << "step " << step;
    }
    // A point of the tile that no interface covers, if any.
    static std::optional<engine::Vector2> VisiblePoint(const Tile* t) {
        const engine::Camera* cam = engine::Camera::main();
        const float r = 0.3f;
        const engine::Vector3 offsets[] = {{0, 0, 0}, {0, 0, -r}, {r, 0, 0}, {-r, 0, 0}, {0, 0, r}};
        for (const engine::Vector3& o : offsets) {
            const engine::Vector3 p = cam->WorldToScreenPoint(t->GetPos() + o);
            const engine::Vector2 at(p.x, p.y);
            if (p.x <= 0 || p.y <= 0 || p.x >= engine::Screen::width() || p.y >= engine::Screen::height()) continue;
            if (engine::EventSystem::RaycastAt(at) || GridManager::GetTileOnPos(t->GetPos() + o) != t) continue;
            return at;
        }
        return std::nullopt;
    }
    // A finger on a visible part of the tile, as a player would.
    void Tap(const Tile* t) {
        ASSERT_NE(t, nullptr);
        // A panel over it (the rewind's) goes after a moment.
        Until([t] { return VisiblePoint(t).has_value(); }, 5);
        const auto at = VisiblePoint(t);
        if (!at) {
            const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(t->GetPos());
            const engine::SceneObject* over = engine::EventSystem::RaycastAt(engine::Vector2(p.x, p.y));
            FAIL() << "no visible part of " << t->object()->name() << " under " << (over ? over->name() : "nothing");
        }
        UiTest::TapAt(engine_, *at);
        Seconds(0.05);
    }
    // A tap that acts: the first tap on an empty tile only previews it.
    void Act(const Tile* t) {
        Tap(t);
        if (!t->unit) Tap(t);
    }
    void AbilityButton(Unit* unit, int prefabID) {
        const auto& list = unit->GetAbilityList();
        auto* bar = engine::FindObjectOfType<UIAbilityButtonUnit>();
        ASSERT_NE(bar, nullptr);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].prefabID == prefabID) {
                ASSERT_TRUE(Click(kBar + bar->buttonList[i].rootObj->name()));
                return;
            }
        FAIL() << "no ability " << prefabID << " among " << list.size() << " ids " << unit->abilityIDList.size() << " step " << tuto_->EtapeTuto << " unit " << unit->unitName;
    }
    // A free tile of the list in view, within `within` of `near` when given.
    static Tile* Walkable(const TileList& list, Tile* near = nullptr, int within = 100) {
        for (const auto& t : list)
            if (t && t->walkable && !t->unit && VisiblePoint(t.get()) &&
                (!near || GridManager::GetDistance(t.get(), near, false) <= within))
                return t.get();
        return nullptr;
    }
    // A free tile of the list in view at exactly `d` from `from`, or beyond it with `beyond`.
    static Tile* At(const TileList& list, Tile* from, int d, bool beyond = false) {
        for (const auto& t : list) {
            if (!t || t->unit || !VisiblePoint(t.get())) continue;
            const int k = GridManager::GetDistance(t.get(), from, false);
            if (beyond ? k > d : k == d) return t.get();
        }
        return nullptr;
    }
    // The end-turn button, once the step uncovers it and the gate lets it show.
    void EndTurn() {
        ASSERT_TRUE(Until([&] {
            const engine::Transform* t = sb_->transform().Find("UIObject/MainCanvas/HUD/HUDbuttons/BoutonFinTour");
            return t && t->object().activeInHierarchy() && !Shown(tuto_->Cache_ButtonEnd);
        }));
        ASSERT_TRUE(Click(kEndTurn));
        ASSERT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 2));
    }
    // The knight's tiles from his start to the end of his charge.
    TileList ChargeLine() const {
        Tile* from = tuto_->TileChevalier.get();
        Tile* to = tuto_->TileCharge.get();
        const int d = GridManager::GetDistance(from, to, false);
        TileList line;
        for (const auto& t : GridManager::instance->GetGrid().tileList)
            if (GridManager::GetDistance(from, t.get(), false) + GridManager::GetDistance(t.get(), to, false) == d)
                line.push_back(t);
        return line;
    }
    int Plays(const char* clip) const { return static_cast<int>(audio_.PlaysOf(clip).size()); }

    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    Tutorial_script* tuto_ = nullptr;
    SupportBatailles* sb_ = nullptr;
    std::vector<int> winners_;
    double overAt_ = -1;
};

TEST_F(TutorialTest, APersonPlaysEveryStepToTheVictory) {
    Load();
    // The board's reserved tiles stay out of reach until the knight comes.
    TileList reserved = ChargeLine();
    for (Tile* t : {tuto_->TileLancier.get(), tuto_->TileCendor.get()}) reserved.emplace_back(t);
    EXPECT_EQ(reserved.size(), 6u);
    for (const auto& t : reserved) EXPECT_FALSE(t->walkable) << t->object()->name();
    EXPECT_TRUE(Shown(tuto_->BlocClick));
    EXPECT_FALSE(Shown(tuto_->FenetreTuto));

    ASSERT_TRUE(Until([&] { return WindowWithButton(); }));
    EXPECT_EQ(tuto_->TitreTuto->text, Localisation::Ltxt[624]);
    EXPECT_EQ(tuto_->TexteTuto->alignment, engine::Text::Alignment::UpperCenter);
    EXPECT_TRUE(tuto_->GateTenue());
    for (int s : {0, 1, 4, 5}) {
        Continue(s);
        EXPECT_TRUE(tuto_->GateTenue()) << s;
        EXPECT_FALSE(TurnControl::ClearToProceed()) << s;
    }
    EXPECT_EQ(tuto_->TexteTuto->alignment, engine::Text::Alignment::UpperLeft);

    // Step 6: the gate opens once Allie1 is selected; a free move, then the end of the turn.
    Unit* allie1 = tuto_->Allie1.get();
    ASSERT_NE(allie1, nullptr);
    Open(6);
    EXPECT_FALSE(tuto_->GateTenue());
    EXPECT_EQ(GameControl::selectedUnit.get(), allie1);
    Tile* free = Walkable(GridManager::instance->walkableTileList);
    Act(free);
    ASSERT_TRUE(Until([&] { return allie1->tile.get() == free && TurnControl::ClearToProceed(); }));
    EndTurn();

    // Step 7: only the tiles around the enemy; a tap elsewhere moves nothing.
    Open(7);
    Unit* ennemi1 = tuto_->Ennemi1.get();
    ASSERT_NE(ennemi1, nullptr);
    EXPECT_FLOAT_EQ(ennemi1->HP, 10);
    EXPECT_FLOAT_EQ(ennemi1->damageMin, 4);
    EXPECT_FLOAT_EQ(ennemi1->damageMax, 4);
    EXPECT_EQ(ennemi1->counterPerTurn, 0);
    EXPECT_FALSE(ennemi1->Recul);
    for (const auto& t : tuto_->GetTilesAutorisees())
        EXPECT_LE(GridManager::GetDistance(t.get(), ennemi1->tile.get(), false), 1);
    Tile* before = allie1->tile.get();
    Tile* outside = At(GridManager::instance->walkableTileList, ennemi1->tile.get(), 1, true);
    ASSERT_NE(outside, nullptr);
    Act(outside);
    Seconds(1);
    EXPECT_EQ(allie1->tile.get(), before);
    Tile* next = At(GridManager::instance->walkableTileList, ennemi1->tile.get(), 1);
    ASSERT_NE(next, nullptr);
    Act(next);
    ASSERT_TRUE(Until([&] { return allie1->tile.get() == next && TurnControl::ClearToProceed(); }));
    Tap(ennemi1->tile.get());
    ASSERT_TRUE(Until([&] { return !Shown(tuto_->Cache_ButtonEnd) && TurnControl::ClearToProceed(); }));
    EXPECT_FLOAT_EQ(ennemi1->HP, 5);
    EndTurn();

    // Steps 8 and 9: the crossbowman shoots the enemy, the only tile allowed.
    Continue(8);
    Open(9);
    ASSERT_EQ(tuto_->GetTilesAutorisees().size(), 1u);
    EXPECT_EQ(tuto_->GetTilesAutorisees()[0].get(), ennemi1->tile.get());
    Unit* allie2 = tuto_->Allie2.get();
    ASSERT_NE(allie2, nullptr);
    EXPECT_TRUE(allie2->GetAbilityList().empty());
    // A tap on the other unit selects nothing.
    Tap(allie1->tile.get());
    EXPECT_EQ(GameControl::selectedUnit.get(), allie2);
    Tap(ennemi1->tile.get());
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 10; }));

    // Steps 10 to 12: the priestess walks within reach and heals through the bar.
    Continue(10);
    Open(11);
    Unit* allie3 = tuto_->Allie3.get();
    ASSERT_NE(allie3, nullptr);
    EXPECT_EQ(GameControl::selectedUnit.get(), allie3);
    Tile* reach = Walkable(GridManager::instance->walkableTileList, allie1->tile.get(), 3);
    ASSERT_NE(reach, nullptr);
    Act(reach);
    ASSERT_TRUE(Until([&] { return !Shown(tuto_->Cache_ButtonsCompetences) && TurnControl::ClearToProceed(); }));
    const float wounded = allie1->HP;
    AbilityButton(allie3, 6);
    AbilityButton(allie3, 6);
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 12 && allie1->HP > wounded; }, 5));

    // Step 13: Rage, the longer walk it gives, and the blow that kills; the crossbowman leaves unharmed.
    const int lost = sb_->unitesPerdues;
    Continue(12);
    Open(13);
    EXPECT_FALSE(tuto_->Allie2);
    EXPECT_EQ(sb_->unitesPerdues, lost);
    Unit* ennemi3 = tuto_->Ennemi3.get();
    ASSERT_NE(ennemi3, nullptr);
    EXPECT_FLOAT_EQ(ennemi3->HP, 6);
    ASSERT_FALSE(tuto_->GetTilesAutorisees().empty());
    for (const auto& t : tuto_->GetTilesAutorisees())
        EXPECT_LE(GridManager::GetDistance(t.get(), ennemi3->tile.get(), false), 1);
    AbilityButton(allie1, TemplateIds::kRageAbility);
    AbilityButton(allie1, TemplateIds::kRageAbility);
    ASSERT_TRUE(Until([&] { return allie1->GetMoveRange() == 5 && TurnControl::ClearToProceed(); }, 5));
    Seconds(0.1);
    Tile* nextTo = At(GridManager::instance->walkableTileList, ennemi3->tile.get(), 1);
    ASSERT_NE(nextTo, nullptr);
    Act(nextTo);
    ASSERT_TRUE(Until([&] { return allie1->tile.get() == nextTo && TurnControl::ClearToProceed(); }));
    Tap(ennemi3->tile.get());
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 14; }));

    // Steps 14 to 16: the knight's straight charge leaves the third enemy standing.
    Continue(14);
    Unit* allie4 = tuto_->Allie4.get();
    Unit* ennemi2 = tuto_->Ennemi2.get();
    ASSERT_TRUE(allie4 && ennemi2);
    EXPECT_EQ(allie4->tile.get(), tuto_->TileChevalier.get());
    EXPECT_EQ(ennemi2->counterPerTurn, 0);
    Open(15);
    ASSERT_EQ(tuto_->GetTilesAutorisees().size(), 1u);
    EXPECT_EQ(tuto_->GetTilesAutorisees()[0].get(), tuto_->TileCharge.get());
    Tile* aside = At(GridManager::instance->walkableTileList, tuto_->TileCharge.get(), 2, true);
    ASSERT_NE(aside, nullptr);
    Act(aside);
    Seconds(0.5);
    EXPECT_EQ(allie4->tile.get(), tuto_->TileChevalier.get());
    Act(tuto_->TileCharge.get());
    ASSERT_TRUE(Until([&] { return allie4->tile.get() == tuto_->TileCharge.get() && TurnControl::ClearToProceed(); }));
    Tap(ennemi2->tile.get());
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 16; }));
    ASSERT_TRUE(Until([] { return TurnControl::ClearToProceed(); }));
    EXPECT_GT(ennemi2->HP, 0);

    // Steps 17 to 19: Cendor rewinds the knight, who charges again.
    Continue(16);
    Open(17);
    ASSERT_NE(tuto_->AllieCendor, nullptr);
    AbilityButton(tuto_->AllieCendor.get(), 4);
    EXPECT_EQ(tuto_->EtapeTuto, 18);
    // The camera goes to the knight first; a tap elsewhere targets nothing.
    Seconds(0.8);
    EXPECT_EQ(tuto_->GetTilesAutorisees().size(), 2u);
    Tap(At(GridManager::instance->GetGrid().tileList, tuto_->TileCharge.get(), 1));
    Seconds(0.3);
    EXPECT_EQ(tuto_->EtapeTuto, 18);
    // The board leaves the target mode on a tap beside it: the rewind is chosen again.
    if (!GridManager::instance->targetMode) AbilityButton(tuto_->AllieCendor.get(), 4);
    ASSERT_TRUE(GridManager::instance->targetMode);
    Tap(tuto_->TileCharge.get());
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 19; }, 10));
    Open(19);
    ASSERT_TRUE(Until([&] { return allie4->tile.get() == tuto_->TileChevalier.get(); }));
    // The rewind holds the turn until the knight stands back at his start.
    ASSERT_TRUE(Until([] { return TurnControl::ClearToProceed(); }, 10));
    Act(tuto_->TileCharge.get());
    ASSERT_TRUE(Until([&] { return allie4->tile.get() == tuto_->TileCharge.get() && TurnControl::ClearToProceed(); }));
    Tap(ennemi2->tile.get());
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 20; }));

    // Steps 20 and 21: one victory, 1 s after the last click, and achievement 34.
    ASSERT_TRUE(Until([&] { return WindowWithButton(); }));
    EXPECT_EQ(Plays("SonVictoire"), 1);
    Seconds(0.3);
    ASSERT_TRUE(Click(kContinue));
    const double clicked = engine::Time::time();
    ASSERT_TRUE(Until([&] { return !winners_.empty(); }, 3));
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_NEAR(overAt_ - clicked, 1.0, 0.05);
    EXPECT_TRUE(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_34"));
    EXPECT_FALSE(engine::GameServices::IsAchievementUnlocked("NORVANE_ACHIEVEMENT_15"));
    for (Unit* u : {allie1, allie3, allie4, tuto_->AllieCendor.get()}) EXPECT_FALSE(u->IsDestroyed());
    // The game-over screen goes back to the main menu, without the rewind.
    const UIGameOver* over = engine::FindObjectOfType<UIGameOver>(true);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->MonLevelSuivant, "MainMenu");
    EXPECT_EQ(over->MonLevelSuivantDefaite, "MainMenu");
    EXPECT_FALSE(over->EffetRewind);
}

}  // namespace

namespace {

// The director's handlers from a given step: the step after the call and the success sounds played at once.
TEST_F(TutorialTest, TheHandlersActOnTheirOwnStepAndUnitOnly) {
    Load();
    ASSERT_TRUE(Until([&] { return WindowWithButton(); }));
    Tutorial_script& t = *tuto_;
    const auto spawn = [&](int x, int y, int faction) {
        return sb_->SpawnUnite(t.UniteType1, sb_->TileAt(x, y), faction, 180);
    };
    t.Allie3 = spawn(1, 1, 0);
    t.Allie4 = spawn(1, 3, 0);
    t.AllieCendor = spawn(1, 5, 0);
    Unit* orc = spawn(12, 7, 1);
    struct Case {
        const char* name;
        int step;
        std::function<void()> call;
        int after, sounds;
    };
    const Case cases[] = {
        {"another ability's button at 11", 11, [&] { t.onAbilityButtonClick(21); }, 11, 0},
        {"the heal's button at 11", 11, [&] { t.onAbilityButtonClick(6); }, 12, 1},
        {"another ability's button at 17", 17, [&] { t.onAbilityButtonClick(6); }, 17, 0},
        {"the rewind's button at 17", 17, [&] { t.onAbilityButtonClick(4); }, 18, 0},
        {"any button at 13", 13, [&] { t.onAbilityButtonClick(4); }, 13, 1},
        {"the priestess's heal at 11", 11, [&] { t.onUnitCompetence(t.Allie3.get()); }, 11, 1},
        {"another unit's ability at 18", 18, [&] { t.onUnitCompetence(t.Allie4.get()); }, 18, 0},
        {"Cendor's ability at 18", 18, [&] { t.onUnitCompetence(t.AllieCendor.get()); }, 19, 0},
        {"another unit's attack at 15", 15, [&] { t.onAttaque(t.Allie3.get()); }, 15, 0},
        {"the knight's attack at 15", 15, [&] { t.onAttaque(t.Allie4.get()); }, 16, 0},
    };
    for (const Case& c : cases) {
        t.EtapeTuto = c.step;
        audio_.Clear();
        c.call();
        EXPECT_EQ(t.EtapeTuto, c.after) << c.name;
        EXPECT_EQ(Plays("SonReussite"), c.sounds) << c.name;
    }
    EXPECT_EQ(t.GetTilesAutorisees().size(), 1u);
    EXPECT_EQ(t.GetTilesAutorisees()[0].get(), t.TileCharge.get());

    // The end of a computer unit's move empties the allowed tiles too.
    t.EtapeTuto = 7;
    t.onUnitFinDeMVT(orc);
    EXPECT_TRUE(t.GetTilesAutorisees().empty());

    // Enemy deaths: Ennemi1 before step 10 moves the step on, later it only sounds.
    struct Death {
        engine::Ref<Unit> Tutorial_script::*who;
        int step, after, sounds;
    };
    int x = 3;
    for (const Death& d : {Death{&Tutorial_script::Ennemi1, 7, 8, 1}, Death{&Tutorial_script::Ennemi1, 10, 10, 1},
                           Death{&Tutorial_script::Ennemi3, 13, 14, 1}, Death{&Tutorial_script::Ennemi2, 19, 20, 0},
                           Death{&Tutorial_script::Ennemi2, 20, 20, 0}}) {
        t.*d.who = spawn(x++, 8, 1);
        t.EtapeTuto = d.step;
        audio_.Clear();
        (t.*d.who)->ApplyDamage(100, false);
        EXPECT_EQ(t.EtapeTuto, d.after) << d.step;
        EXPECT_EQ(Plays("SonReussite"), d.sounds) << d.step;
    }
}

TEST_F(TutorialTest, TwoAdvancesInOneFramePlayTheLaterStepTwiceAndPastTheLastNothing) {
    Load();
    ASSERT_TRUE(Until([&] { return WindowWithButton(); }));
    Seconds(0.5);
    tuto_->EtapeTuto = 18;
    tuto_->ClickMoi();
    tuto_->ClickMoi();
    EXPECT_EQ(tuto_->EtapeTuto, 20);
    Seconds(3);
    EXPECT_EQ(Plays("SonVictoire"), 2);

    tuto_->EtapeTuto = Tutorial_script::kDerniereEtape;
    tuto_->ClickMoi();
    Seconds(3);
    EXPECT_TRUE(winners_.empty());
}

TEST_F(TutorialTest, ATileAtTheDistanceOrTheNearestFreeOneOrNone) {
    Load();
    Tile* from = tuto_->Allie1->tile.get();
    engine::LogCapture log;
    Tile* exact = tuto_->TileAEcart(from, 3, "test");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(GridManager::GetDistance(from, exact, false), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // Farther than the board reaches: the farthest free tile, with a warning.
    int farthest = 0;
    for (const auto& t : GridManager::instance->GetGrid().tileList)
        if (t->walkable && !t->unit) farthest = std::max(farthest, GridManager::GetDistance(from, t.get(), false));
    Tile* far = tuto_->TileAEcart(from, 40, "test");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(GridManager::GetDistance(from, far, false), farthest);
    EXPECT_TRUE(log.ContainsPart("no free tile at 40 for test"));

    for (const auto& t : GridManager::instance->GetGrid().tileList) t->walkable = false;
    EXPECT_EQ(tuto_->TileAEcart(from, 3, "test"), nullptr);
    EXPECT_TRUE(log.ContainsPart("no free walkable tile for test"));
}

TEST_F(TutorialTest, AMissingObjectTileOrTemplateIsNamedOnceAndTheStepsGoOn) {
    battle_test::ScopedSceneCopy copy("Tutorial", "Tutorial", [](nlohmann::json& scene) {
        for (auto& o : scene["objects"])
            if (o["name"] == "Vyrn_HexGrid")
                for (auto& c : o["components"])
                    if (c["type"] == "Tutorial_script")
                        for (const char* f : {"BlocClick", "TileCharge", "UniteType2", "fleche7"})
                            c["fields"].erase(f);
    });
    engine::LogCapture log;
    Load();
    for (const char* name : {"BlocClick", "TileCharge", "UniteType2", "fleche7"})
        EXPECT_TRUE(log.Contains(std::string("Tutorial: the scene sets no ") + name +
                                 "; the steps that need it skip it"))
            << name;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
    for (int s : {0, 1, 4, 5}) Continue(s);
    Open(6);
    EXPECT_FALSE(tuto_->GateTenue());
}

// The computer plays the player's side through the autopilot, which the test can take away at a step.
class TutorialPlayedTest : public TutorialTest, public ::testing::WithParamInterface<int> {
  protected:
    TutorialPlayedTest() : TutorialTest(GetParam(), true) {}
    // Until the step is open on the board, then the test plays on by itself.
    void Reach(int step) {
        ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == step; }, 120)) << "step " << step;
        Seconds(0.05);
        ASSERT_TRUE(Until([&] {
            return tuto_->EtapeTuto == step && !Shown(tuto_->BlocClick) && TurnControl::ClearToProceed() &&
                   FactionManager::IsPlayerTurn();
        }, 120)) << "step " << step;
        TakeOver();
    }
    void TakeOver() {
        if (auto* pilot = tuto_->object()->GetComponent<TutorialAutopilot>()) engine::DestroyImmediate(pilot);
    }
};

// Every attack leaves or kills its enemy as its step needs, nobody of the player's side falls, and no draw
// lands on the knight's reserved tiles.
TEST_P(TutorialPlayedTest, EveryStepEndsAsItNeedsWhateverTheDraw) {
    Load();
    // The faction of each fallen unit and the step it moved the tutorial to.
    std::vector<std::pair<int, int>> deaths;
    Unit::onUnitDestroyedE.Add(probe_.Get(), [&](Unit* u) { deaths.emplace_back(u->factionID, tuto_->EtapeTuto); });
    int casts = 0;
    AbilityManagerUnit::onAbilityActivatedE.Add(probe_.Get(), [&] { ++casts; });
    TileList reserved = ChargeLine();
    for (Tile* t : {tuto_->TileChevalier.get(), tuto_->TileLancier.get(), tuto_->TileCendor.get()})
        reserved.emplace_back(t);
    std::vector<Tile*> draws;
    float ennemi1AfterBlow = -1, ennemi2AfterCharge = -1;
    const bool over = Until([&] {
        if (Tile* m = tuto_->Matile.get(); m && (draws.empty() || draws.back() != m)) draws.push_back(m);
        if (tuto_->EtapeTuto == 8 && ennemi1AfterBlow < 0 && tuto_->Ennemi1) ennemi1AfterBlow = tuto_->Ennemi1->HP;
        if (tuto_->EtapeTuto == 16 && ennemi2AfterCharge < 0 && tuto_->Ennemi2) ennemi2AfterCharge = tuto_->Ennemi2->HP;
        return !winners_.empty();
    }, 300);
    ASSERT_TRUE(over);
    EXPECT_EQ(winners_, std::vector<int>{0});
    EXPECT_GT(ennemi1AfterBlow, 0);
    EXPECT_LT(ennemi1AfterBlow, 10);
    EXPECT_GT(ennemi2AfterCharge, 0);
    ASSERT_EQ(deaths.size(), 3u);
    EXPECT_EQ(deaths[0], std::make_pair(1, 10));
    EXPECT_EQ(deaths[1], std::make_pair(1, 14));
    EXPECT_EQ(deaths[2], std::make_pair(1, 20));
    EXPECT_EQ(casts, 3);
    // Ennemi1, the crossbowman, the priestess, Ennemi3.
    EXPECT_EQ(draws.size(), 4u);
    for (Tile* d : draws) EXPECT_EQ(std::count(reserved.begin(), reserved.end(), d), 0) << d->object()->name();
    // Both charges ran straight along the line.
    EXPECT_EQ(audio_.PlaysOf("Charge").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TutorialPlayedTest, ::testing::Values(3, 7, 11, 19));

class TutorialRulingsTest : public TutorialPlayedTest {};

TEST_P(TutorialRulingsTest, ReturnEndsTheTurnOnlyWhileTheEndTurnButtonIsUncovered) {
    Load();
    Reach(7);
    ASSERT_TRUE(Shown(tuto_->Cache_ButtonEnd));
    ASSERT_FALSE(CameraControl::CameraOccupe);
    UiTest::PressKey(engine_, engine::KeyCode::Return);
    Seconds(0.2);
    EXPECT_TRUE(FactionManager::IsPlayerTurn());
    tuto_->Cache_ButtonEnd->SetActive(false);
    UiTest::PressKey(engine_, engine::KeyCode::Return);
    EXPECT_TRUE(Until([] { return !FactionManager::IsPlayerTurn(); }, 1));
}

TEST_P(TutorialRulingsTest, AnEnemyDeadBeforeItsStepLeavesItsTileAndTheStepGoesOn) {
    Load();
    Reach(7);
    Unit* ennemi1 = tuto_->Ennemi1.get();
    ASSERT_NE(ennemi1, nullptr);
    Tile* died = ennemi1->tile.get();
    ennemi1->ApplyDamage(100, false);
    EXPECT_EQ(tuto_->EtapeTuto, 8);
    Seconds(1);
    EXPECT_EQ(tuto_->TileDe(tuto_->Ennemi1), died);
    Continue(8);
    // The click waits for the crossbowman, drawn four tiles from where the enemy fell.
    ASSERT_TRUE(Until([&] { return tuto_->Allie2 && tuto_->EtapeTuto == 9; }, 2));
    EXPECT_EQ(GridManager::GetDistance(tuto_->Allie2->tile.get(), died, false), 4);
    // Step 9 waits for a death that has come: it moves on at once.
    EXPECT_TRUE(Until([&] { return tuto_->EtapeTuto == 10; }, 0.1));
}

TEST_P(TutorialRulingsTest, RageIsBoundToItsUnitBesideAnAbilityItHadAlready) {
    Load();
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 12 && WindowWithButton(); }, 120));
    TakeOver();
    Unit* allie1 = tuto_->Allie1.get();
    allie1->abilityIDList = {6};
    allie1->abilityList = AbilityManagerUnit::GetAbilityListBasedOnIDList(allie1->abilityIDList);
    Continue(12);
    Seconds(0.2);
    ASSERT_EQ(allie1->GetAbilityList().size(), 2u);
    EXPECT_EQ(allie1->GetAbilityList()[1].prefabID, TemplateIds::kRageAbility);
    for (const UnitAbility& a : allie1->GetAbilityList()) EXPECT_EQ(a.unit.get(), allie1);
}

TEST_P(TutorialRulingsTest, TheKnightsTilesOpenAtStep14AndHisChargeIsStraight) {
    Load();
    ASSERT_TRUE(Until([&] { return tuto_->EtapeTuto == 14 && WindowWithButton(); }, 120));
    TileList open = ChargeLine();
    open.emplace_back(tuto_->TileLancier.get());
    for (const auto& t : open) EXPECT_TRUE(t->walkable || t->unit) << t->object()->name();
    EXPECT_EQ(tuto_->Allie4->tile.get(), tuto_->TileChevalier.get());
    EXPECT_EQ(tuto_->Ennemi2->tile.get(), tuto_->TileLancier.get());
    EXPECT_TRUE(tuto_->TileCendor->walkable);
    EXPECT_EQ(GridManager::GetDistance(tuto_->TileCharge.get(), tuto_->TileLancier.get(), false), 1);
    EXPECT_LE(GridManager::GetDistance(tuto_->TileCharge.get(), tuto_->TileCendor.get(), false), 6);
}

INSTANTIATE_TEST_SUITE_P(Seed, TutorialRulingsTest, ::testing::Values(7));

}  // namespace
