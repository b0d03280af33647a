/*
 * Tests the local storefront by itself, then the leaderboard and achievement classes that run on
 * top of it. The first test drives callbacks by hand on its own file. The next two share one
 * storefront for the whole process, whose answers are delivered by a timer thread, so they wait
 * for log lines with a time limit. The shared storefront must be set before the leaderboard is
 * initialised. A last short test covers the review window.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/services/Storefront.h"
#include "services/FenetreReviewSteam.h"
#include "services/Steam_NORVANE_Leaderboards.h"
#include "services/Steam_NORVANE_StatsAndAchievements.h"
#include "support/TestAssets.h"

namespace norvane {
namespace {

using Stats = Steam_NORVANE_StatsAndAchievements;
using Boards = Steam_NORVANE_Leaderboards;

// Log lines from any thread, read under a lock.
class Lines {
  public:
    Lines() : id_(engine::Log::AddSink([this](engine::LogLevel, std::string_view t) {
                  std::lock_guard lock(mutex_);
                  lines_.emplace_back(t);
              })) {}
    ~Lines() { engine::Log::RemoveSink(id_); }
    // Returns a copy, so a caller can walk the lines without the lock while other threads go on
    // logging.
    std::vector<std::string> All() {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Polls for up to 400 times 10 ms, about 4 seconds. The whole line must match, and one logged
    // before the call counts too.
    bool WaitFor(const std::string& line) {
        for (int i = 0; i < 400; ++i) {
            for (const auto& l : All())
                if (l == line) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
    // Must stay the last member: its initialiser registers the sink, which may be called from
    // another thread at once and needs the mutex and the vector already built.
    int id_;
};

// One storefront for the process: the timer thread keeps running the notifications of the current one.
engine::LocalStorefront& Local() {
    static testing_support::TempDir dir;
    // The lambda runs once, on the first call. Set takes ownership, so the raw pointer is good
    // only while no other storefront is set in its place.
    static engine::LocalStorefront* local = [] {
        auto s = std::make_unique<engine::LocalStorefront>(dir.path() / "storefront.json");
        engine::LocalStorefront* raw = s.get();
        engine::Storefront::Set(std::move(s));
        return raw;
    }();
    return *local;
}

TEST(StorefrontTest, TheLocalStorefrontAnswersInOrderToTheBoundHandlersAndKeepsItsFile) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "storefront.json";
    std::vector<std::string> got;
    {
        // The inner scope ends this storefront before the same file is opened again below.
        engine::LocalStorefront s(file);
        const auto find = s.FindLeaderboard("B");
        const auto keep = s.UploadLeaderboardScore(1, engine::LeaderboardUploadMethod::KeepBest, 40, {});
        // Under KeepBest a score of 30 after 40 still succeeds, but the best stays 40 and the
        // result says it did not change.
        const auto lower = s.UploadLeaderboardScore(1, engine::LeaderboardUploadMethod::KeepBest, 30, {});
        // No leaderboard has the number 9, so this upload must come back as failed.
        const auto nowhere = s.UploadLeaderboardScore(9, engine::LeaderboardUploadMethod::KeepBest, 30, {});
        EXPECT_NE(find, 0u);
        auto upload = [&](const char* tag) {
            return engine::Storefront::UploadHandler([&got, tag](const engine::LeaderboardUploadResult& r, bool) {
                got.push_back(std::string(tag) + (r.success ? " ok " : " failed ") + std::to_string(r.score) +
                              (r.scoreChanged ? " changed" : " kept"));
            });
        };
        // Bound in the reverse of the call order on purpose: the answers must follow the order of
        // the calls, keep before lower.
        s.Bind(lower, upload("lower"));
        s.Bind(keep, upload("keep"));
        s.RunCallbacks();  // the find is not bound yet: it waits, the rest keep their order
        s.Bind(find, engine::Storefront::FindHandler([&got](const engine::LeaderboardFindResult& r, bool) {
            got.push_back("find " + std::to_string(r.leaderboard) + (r.found ? " found" : ""));
        }));
        s.Bind(nowhere, upload("nowhere"));
        s.RunCallbacks();
        // A further run must deliver nothing twice; the expected list holds each answer once.
        s.RunCallbacks();
        EXPECT_TRUE(s.SetAchievement("NORVANE_ACHIEVEMENT_07"));
    }
    EXPECT_EQ(got, (std::vector<std::string>{"keep ok 40 changed", "lower ok 30 kept", "find 1 found",
                                             "nowhere failed 30 kept"}));
    engine::LocalStorefront again(file);
    int best = 0;
    EXPECT_TRUE(again.Best("B", best));
    EXPECT_EQ(best, 40);
    EXPECT_TRUE(again.Achieved("NORVANE_ACHIEVEMENT_07"));
    again.ResetAllStats(true);
    EXPECT_FALSE(again.Best("B", best));
    EXPECT_FALSE(again.Achieved("NORVANE_ACHIEVEMENT_07"));
}

TEST(StorefrontTest, TheLeaderboardPostsTheRunningKillTotalOnceTheTimerHasDeliveredTheFind) {
    engine::LocalStorefront& local = Local();
    Lines lines;
    Stats stats;
    // Before the find has been delivered, a score is dropped with one log line. This needs the
    // static leaderboard state to be untouched by earlier tests in the process.
    Boards::UpdateScore(5);
    EXPECT_EQ(lines.All(), (std::vector<std::string>{"Can't upload to the leaderboard because isn't loadded yet"}));

    Boards::Init();
    // The find is answered on the timer thread, so this waits up to 300 times 5 ms, 1.5 seconds,
    // before the assertion decides.
    for (int i = 0; i < 300 && !Boards::s_initialized.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(Boards::s_initialized.load());
    EXPECT_NE(Boards::s_currentLeaderboard.load(), 0u);

    // Each call adds to a running total, and the total is what gets posted: 3, then 3 + 3 = 6.
    stats.SteamAchievementsAdd_NbrEnnemisTues(3);
    stats.SteamAchievementsAdd_NbrEnnemisTues(3);
    EXPECT_TRUE(lines.WaitFor("uploading score(3) to steam leaderboard(NORVANE_LEADERBOARD_1)"));
    EXPECT_TRUE(lines.WaitFor("uploading score(6) to steam leaderboard(NORVANE_LEADERBOARD_1)"));
    EXPECT_TRUE(lines.WaitFor("STEAM LEADERBOARDS: failure - False Completed - 1 NewScore: 1 Score 3 HasChanged - 1"));
    EXPECT_TRUE(lines.WaitFor("STEAM LEADERBOARDS: failure - False Completed - 1 NewScore: 1 Score 6 HasChanged - 1"));
    EXPECT_TRUE(lines.WaitFor("Mon cumul de tues 6"));
    int best = 0;
    // Read only after both results were seen in the log, so the best score has settled at 6.
    ASSERT_TRUE(local.Best("NORVANE_LEADERBOARD_1", best));
    EXPECT_EQ(best, 6);
    EXPECT_TRUE(stats.m_bStoreStats);
}

TEST(StorefrontTest, AchievementsCountersAndNotificationsGoThroughTheStorefront) {
    engine::LocalStorefront& local = Local();
    Stats stats;
    EXPECT_EQ(Stats::IdOf(Stats::Achievement::NORVANE_ACHIEVEMENT_01), "NORVANE_ACHIEVEMENT_01");
    // The array counts from 0 and the achievement numbers from 1, so index 54 holds number 55.
    EXPECT_EQ(Stats::IdOf(stats.m_Achievements[54].m_eAchievementID), "NORVANE_ACHIEVEMENT_55");
    EXPECT_FALSE(stats.m_bStoreStats);
    // Created after stats, so anything logged while that object was built is left out of the
    // counts below.
    Lines lines;
    // Valid numbers run from 1 to 55. The values just outside, 0 and 56, log one line each and
    // leave the store flag unset.
    stats.UnlockSimpleAchievement(0);
    stats.UnlockSimpleAchievement(56);
    EXPECT_EQ(lines.All().size(), 2u);
    EXPECT_FALSE(stats.m_bStoreStats);
    stats.UnlockSimpleAchievement(1);
    stats.UnlockSimpleAchievement(55);
    EXPECT_TRUE(local.Achieved("NORVANE_ACHIEVEMENT_01"));
    EXPECT_TRUE(local.Achieved("NORVANE_ACHIEVEMENT_55"));
    EXPECT_TRUE(stats.m_Achievements[0].m_bAchieved && stats.m_Achievements[54].m_bAchieved);
    EXPECT_FALSE(stats.m_Achievements[1].m_bAchieved);

    stats.SteamAchievementsAdd_Soins(4);
    stats.SteamAchievementsAdd_Soins(5);
    stats.SteamAchievementsAdd_TuesMachine(1);
    stats.SteamAchievementsAdd_Trolls(2);
    stats.SteamAchievementsAdd_Batailles(1);
    const std::vector<std::string> counted = {"Mon cumul de soins 4", "Mon cumul de soins 9", "Mon cumul de tues machine 1",
                                              "Mon cumul de trolls 2", "Mon cumul de batailles 1"};
    auto all = lines.All();
    // Compares the last five lines only, because the unlocks above may have logged lines of their
    // own.
    EXPECT_EQ(std::vector<std::string>(all.end() - 5, all.end()), counted);

    for (const auto& [label, value] : std::vector<std::pair<std::string, int>>{{"", 0}, {"NORVANE_STATS_KILLS", 5}, {"x", -1}})
        EXPECT_FALSE(stats.Set_NORVANE_Stats(label, value));

    const std::size_t before = lines.All().size();
    // Success is silent, and so is a failure reported with 77 as the first argument; the same
    // failure with 0 is logged below.
    stats.OnUserStatsStored(0, engine::StoreResult::OK);
    stats.OnUserStatsStored(77, engine::StoreResult::Fail);
    EXPECT_EQ(lines.All().size(), before);
    stats.OnUserStatsStored(0, engine::StoreResult::InvalidParam);
    stats.OnUserStatsStored(0, engine::StoreResult::Fail);
    // This one call accounts for the last two expected lines.
    stats.OnAchievementStored("NORVANE_ACHIEVEMENT_03");
    all = lines.All();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              (std::vector<std::string>{"StoreStats - some failed to validate", "StoreStats - failed, Fail",
                                        "Achievement ---> NORVANE_ACHIEVEMENT_03",
                                        "Achievement ---> Steam non initialisé"}));
    stats.RESET_ALL_STATS();
    EXPECT_FALSE(local.Achieved("NORVANE_ACHIEVEMENT_01"));
}

TEST(StorefrontTest, TheReviewWindowHidesItself) {
    engine::Engine engine;
    engine::SceneObject* o = engine::CreateObject("FenetreReviewSteam");
    o->AddComponent<FenetreReviewSteam>();
    // One frame is enough for the component to switch its own object off.
    engine.Step(1.0 / 60.0);
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace norvane
