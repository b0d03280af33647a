// The desktop storefront's 55 achievements and five counters. Nothing in this game creates or calls it; a
// desktop build wires it to its storefront.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/services/Storefront.h"

namespace norvane {

// Holds one entry per achievement and one total per counted event. Game code calls the unlock and
// SteamAchievementsAdd methods, while the On methods take the storefront's answers. The data
// members are public, so a caller can change an entry or a total without the storefront hearing of
// it.
class Steam_NORVANE_StatsAndAchievements : public engine::Component {
  public:
    // The values run from 0 to 54 without gaps. Each one doubles as the index of its entry in
    // m_Achievements, and IdOf derives the storefront's number from it, so inserting or reordering
    // names would shift both.
    enum class Achievement {
        NORVANE_ACHIEVEMENT_01 = 0,
        NORVANE_ACHIEVEMENT_02,
        NORVANE_ACHIEVEMENT_03,
        NORVANE_ACHIEVEMENT_04,
        NORVANE_ACHIEVEMENT_05,
        NORVANE_ACHIEVEMENT_06,
        NORVANE_ACHIEVEMENT_07,
        NORVANE_ACHIEVEMENT_08,
        NORVANE_ACHIEVEMENT_09,
        NORVANE_ACHIEVEMENT_10,
        NORVANE_ACHIEVEMENT_11,
        NORVANE_ACHIEVEMENT_12,
        NORVANE_ACHIEVEMENT_13,
        NORVANE_ACHIEVEMENT_14,
        NORVANE_ACHIEVEMENT_15,
        NORVANE_ACHIEVEMENT_16,
        NORVANE_ACHIEVEMENT_17,
        NORVANE_ACHIEVEMENT_18,
        NORVANE_ACHIEVEMENT_19,
        NORVANE_ACHIEVEMENT_20,
        NORVANE_ACHIEVEMENT_21,
        NORVANE_ACHIEVEMENT_22,
        NORVANE_ACHIEVEMENT_23,
        NORVANE_ACHIEVEMENT_24,
        NORVANE_ACHIEVEMENT_25,
        NORVANE_ACHIEVEMENT_26,
        NORVANE_ACHIEVEMENT_27,
        NORVANE_ACHIEVEMENT_28,
        NORVANE_ACHIEVEMENT_29,
        NORVANE_ACHIEVEMENT_30,
        NORVANE_ACHIEVEMENT_31,
        NORVANE_ACHIEVEMENT_32,
        NORVANE_ACHIEVEMENT_33,
        NORVANE_ACHIEVEMENT_34,
        NORVANE_ACHIEVEMENT_35,
        NORVANE_ACHIEVEMENT_36,
        NORVANE_ACHIEVEMENT_37,
        NORVANE_ACHIEVEMENT_38,
        NORVANE_ACHIEVEMENT_39,
        NORVANE_ACHIEVEMENT_40,
        NORVANE_ACHIEVEMENT_41,
        NORVANE_ACHIEVEMENT_42,
        NORVANE_ACHIEVEMENT_43,
        NORVANE_ACHIEVEMENT_44,
        NORVANE_ACHIEVEMENT_45,
        NORVANE_ACHIEVEMENT_46,
        NORVANE_ACHIEVEMENT_47,
        NORVANE_ACHIEVEMENT_48,
        NORVANE_ACHIEVEMENT_49,
        NORVANE_ACHIEVEMENT_50,
        NORVANE_ACHIEVEMENT_51,
        NORVANE_ACHIEVEMENT_52,
        NORVANE_ACHIEVEMENT_53,
        NORVANE_ACHIEVEMENT_54,
        NORVANE_ACHIEVEMENT_55
    };
    // Must equal the number of names in Achievement: it sizes the array, ends the constructor's
    // loop and bounds UnlockSimpleAchievement.
    static constexpr int kAchievements = 55;
    // The identifier at the storefront: "NORVANE_ACHIEVEMENT_01" to "NORVANE_ACHIEVEMENT_55".
    static std::string IdOf(Achievement a);

    class Achievement_t {
      public:
        // std::array needs this to build its entries before the outer constructor's body gives
        // them their IDs.
        Achievement_t() = default;
        // The strings are taken by value and moved into place, so a temporary passed in is not
        // copied again.
        Achievement_t(Achievement id, std::string name, std::string description)
            : m_eAchievementID(id), m_strName(std::move(name)), m_strDescription(std::move(description)) {}
        Achievement m_eAchievementID = Achievement::NORVANE_ACHIEVEMENT_01;
        std::string m_strName, m_strDescription;
        // Set by UnlockAchievement before the storefront is told, whatever the storefront then
        // answers.
        bool m_bAchieved = false;
    };

    Steam_NORVANE_StatsAndAchievements();

    // Entry i belongs to the achievement with value i, which is number i + 1 for
    // UnlockSimpleAchievement.
    std::array<Achievement_t, kAchievements> m_Achievements;
    // Compared with the ID in a stored-stats answer, so that failures of another game are ignored.
    std::uint64_t m_GameID = 0;
    bool m_bRequestedStats = false, m_bStatsValid = false, m_bStoreStats = false;
    // Totals since this object was built, starting at zero and raised through Ajouter.
    std::int32_t NORVANE_STATS_KILLS = 0, NORVANE_STATS_SOINS = 0, NORVANE_STATS_MACHINES = 0,
                 NORVANE_STATS_TROLLS = 0, NORVANE_STATS_BATAILLES = 0;

    // 1 to 55; any other number writes one log line and does nothing.
    void UnlockSimpleAchievement(int NumAchievement);
    // Takes a reference into m_Achievements so that the achieved mark stays in the array. A copy
    // passed here would lose it.
    void UnlockAchievement(Achievement_t& achievement);
    // Besides raising the total, this one passes it on to the leaderboard.
    void SteamAchievementsAdd_NbrEnnemisTues(int NBR);
    void SteamAchievementsAdd_Soins(int NBR);
    void SteamAchievementsAdd_TuesMachine(int NBR);
    void SteamAchievementsAdd_Trolls(int NBR);
    void SteamAchievementsAdd_Batailles(int NBR);
    void RESET_ALL_STATS();
    bool Set_NORVANE_Stats(std::string_view MaStatLabel, int MaStat);
    void OnGameStateChange(int eNewState);

    void OnUserStatsReceived();
    void OnUserStatsStored(std::uint64_t gameId, engine::StoreResult result);
    void OnAchievementStored(std::string_view id);

  private:
    void Ajouter(std::int32_t& compteur, int NBR, const char* ligne);
};

}  // namespace norvane
