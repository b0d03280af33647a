// The reference service's season ranking of the daily challenge: one entry per player key and season,
// kept in the service's data folder, and the three endpoints the game's season board asks.
#pragma once

#include "server/RouteTarget.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace norvane::service {

class SeasonBoard {
  public:
    struct Entry {
        std::string player;
        std::string name;
        int points = 0;
        int grade = 0;
        int platform = 0;
        // Order of the post that set these points: the earlier post wins a tie.
        long long order = 0;
    };
    static constexpr std::size_t kNameMax = 24;
    static constexpr int kPlatformMax = 99;

    explicit SeasonBoard(std::filesystem::path file);

    // "R|Q", or nullopt for a player without an entry in the season.
    std::optional<std::string> Rank(int season, std::string_view player);
    // Stores or replaces the player's entry; false (nothing changed) when the file cannot be written.
    bool Add(int season, Entry entry);
    // "N|name|grade|points|platform..." from the zero-based offset, at most ten groups; "0" for an empty page.
    std::string Page(int season, long long offset);

    // "|", tags and control characters removed, at most kNameMax characters, "?" when nothing is left.
    static std::string CleanName(std::string_view name);

    // Serves "/dailyrun/GetRank.php", "/dailyrun/AddScore.php" and "/dailyrun/GetScores.php".
    static void AddRoutes(ReferenceService& service, httplib::Server& server);

  private:
    std::vector<Entry> Ranked(int season) const;
    bool Save() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::map<int, std::vector<Entry>> seasons_;
    long long next_ = 1;
};

}  // namespace norvane::service
