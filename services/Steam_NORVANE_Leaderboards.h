// The desktop storefront's one leaderboard, the running total of enemies killed. Class-wide state: the find
// answer and the uploads arrive on the timer thread that runs the storefront's notifications.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/Component.h"
#include "platform/services/Storefront.h"

namespace norvane {

class Steam_NORVANE_Leaderboards : public engine::Component {
  public:
    static constexpr const char* s_leaderboardName = "NORVANE_LEADERBOARD_1";
    static constexpr engine::LeaderboardUploadMethod s_leaderboardMethod = engine::LeaderboardUploadMethod::KeepBest;
    // Written by the find answer on the timer thread, the handle before the flag.
    static inline std::atomic<std::uint64_t> s_currentLeaderboard{0};
    static inline std::atomic<bool> s_initialized{false};
    static constexpr int kTickMs = 1000;

    static void Init();
    static void InitTimer();
    static void OnLeaderboardFindResult(const engine::LeaderboardFindResult& pCallback, bool failure);
    static void UpdateScore(int score);
    static void OnLeaderboardUploadResult(const engine::LeaderboardUploadResult& pCallback, bool failure);
    static void timer1_Tick();
};

}  // namespace norvane
