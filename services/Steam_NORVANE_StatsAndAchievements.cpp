/*
 * Turns game events into storefront achievements and running totals. An unlock by number becomes
 * an entry of m_Achievements, whose identifier goes to the current storefront. The five
 * SteamAchievementsAdd methods share Ajouter, which adds, logs and raises m_bStoreStats, and the
 * kill counter also feeds the leaderboard. Answers from the storefront end up as log lines.
 */
#include "services/Steam_NORVANE_StatsAndAchievements.h"

#include <cstdio>

#include "platform/Log.h"
#include "services/Steam_NORVANE_Leaderboards.h"

namespace norvane {

// The enum counts from 0 and the identifiers from 1, so value 6 gives "NORVANE_ACHIEVEMENT_07".
// The longest result takes 22 characters and the closing zero, well within the 32 bytes.
std::string Steam_NORVANE_StatsAndAchievements::IdOf(Achievement a) {
    char id[32];
    std::snprintf(id, sizeof id, "NORVANE_ACHIEVEMENT_%02d", static_cast<int>(a) + 1);
    return id;
}

Steam_NORVANE_StatsAndAchievements::Steam_NORVANE_StatsAndAchievements() {
    // Default-built entries would all carry the first achievement's ID, so entry i is given ID i
    // here.
    for (int i = 0; i < kAchievements; ++i) m_Achievements[static_cast<std::size_t>(i)] = {static_cast<Achievement>(i), "", ""};
}

void Steam_NORVANE_StatsAndAchievements::UnlockSimpleAchievement(int NumAchievement) {
    if (NumAchievement < 1 || NumAchievement > kAchievements) {
        engine::Log::Warning("Storefront: no achievement " + std::to_string(NumAchievement));
        return;
    }
    // Numbers start at 1 and the array at 0: 55 reaches the last entry, index 54.
    UnlockAchievement(m_Achievements[static_cast<std::size_t>(NumAchievement - 1)]);
}

void Steam_NORVANE_StatsAndAchievements::UnlockAchievement(Achievement_t& achievement) {
    achievement.m_bAchieved = true;
    engine::Storefront::Current().SetAchievement(IdOf(achievement.m_eAchievementID));
    m_bStoreStats = true;
}

// The counter comes in by reference, so the caller reads the new total straight after the call.
// The label is expected to end in a space, as the number is joined directly to it.
void Steam_NORVANE_StatsAndAchievements::Ajouter(std::int32_t& compteur, int NBR, const char* ligne) {
    compteur += NBR;
    engine::Log::Info(ligne + std::to_string(compteur));
    m_bStoreStats = true;
}

void Steam_NORVANE_StatsAndAchievements::SteamAchievementsAdd_NbrEnnemisTues(int NBR) {
    Ajouter(NORVANE_STATS_KILLS, NBR, "Mon cumul de tues ");
    // Sends the total, not the increment, so it must follow Ajouter: 40 kills plus 3 uploads 43.
    Steam_NORVANE_Leaderboards::UpdateScore(NORVANE_STATS_KILLS);
}

void Steam_NORVANE_StatsAndAchievements::SteamAchievementsAdd_Soins(int NBR) {
    Ajouter(NORVANE_STATS_SOINS, NBR, "Mon cumul de soins ");
}

void Steam_NORVANE_StatsAndAchievements::SteamAchievementsAdd_TuesMachine(int NBR) {
    Ajouter(NORVANE_STATS_MACHINES, NBR, "Mon cumul de tues machine ");
}

void Steam_NORVANE_StatsAndAchievements::SteamAchievementsAdd_Trolls(int NBR) {
    Ajouter(NORVANE_STATS_TROLLS, NBR, "Mon cumul de trolls ");
}

void Steam_NORVANE_StatsAndAchievements::SteamAchievementsAdd_Batailles(int NBR) {
    Ajouter(NORVANE_STATS_BATAILLES, NBR, "Mon cumul de batailles ");
}

void Steam_NORVANE_StatsAndAchievements::RESET_ALL_STATS() {
    engine::Storefront::Current().ResetAllStats(true);
    engine::Storefront::Current().RequestCurrentStats();
}

bool Steam_NORVANE_StatsAndAchievements::Set_NORVANE_Stats(std::string_view, int) { return false; }

void Steam_NORVANE_StatsAndAchievements::OnGameStateChange(int) {}

void Steam_NORVANE_StatsAndAchievements::OnUserStatsReceived() {}

void Steam_NORVANE_StatsAndAchievements::OnUserStatsStored(std::uint64_t gameId, engine::StoreResult result) {
    // A success, or an answer for another game's ID, ends here without a log line.
    if (result == engine::StoreResult::OK || gameId != m_GameID) return;
    if (result == engine::StoreResult::InvalidParam) {
        engine::Log::Info("StoreStats - some failed to validate");
        OnUserStatsReceived();
        return;
    }
    engine::Log::Info("StoreStats - failed, " + std::string(engine::NameOf(result)));
}

void Steam_NORVANE_StatsAndAchievements::OnAchievementStored(std::string_view id) {
    engine::Log::Info("Achievement ---> " + std::string(id));
    engine::Log::Info("Achievement ---> Steam non initialisé");
}

}  // namespace norvane
