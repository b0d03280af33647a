/*
 * Keeps a ranking per season in memory, mirrors it to a JSON file and serves it through three GET
 * routes. A post is checked in the AddScore route, cleaned, and handed to Add, which rewrites the
 * whole file before the change counts. Reads sort a copy of the season on demand, so the stored
 * lists stay unsorted. The public members that touch the seasons take the mutex, while Ranked and
 * Save rely on their caller holding it.
 */
#include "server/SeasonBoard.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/TextFile.h"
#include "server/ReferenceService.h"
#include "server/Replies.h"

namespace norvane::service {
namespace {

constexpr std::size_t kPage = 10;

// A whole number: digits only, within int32 (long long for offsets).
template <class N>
std::optional<N> Whole(std::string_view v) {
    // Eighteen digits always fit a long long; for int, from_chars reports values such as
    // 2147483648 as out of range. An empty text, which the routes pass for a missing key, is
    // refused here.
    if (v.empty() || v.size() > 18) return std::nullopt;
    for (char c : v)
        if (c < '0' || c > '9') return std::nullopt;
    N n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

// The season a player key names: the number after its last "_saison".
std::optional<int> SeasonOfKey(std::string_view player) {
    // "abc_saison12" gives 12. A key that starts with "_saison" has no player part and is refused;
    // 7 is the length of "_saison".
    const auto at = player.rfind("_saison");
    if (at == std::string_view::npos || at == 0) return std::nullopt;
    return Whole<int>(player.substr(at + 7));
}

}  // namespace

SeasonBoard::SeasonBoard(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream in(file_, std::ios::binary);
    // A missing file is the normal first run and leaves the board empty without a warning.
    if (!in) return;
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        engine::Log::Warning("Season board: " + file_.filename().string() + " is unreadable; starting empty");
        return;
    }
    for (const auto& e : j) {
        if (!e.is_object()) continue;
        Entry x;
        const int season = e.value("season", 0);
        x.player = e.value("player", std::string());
        x.name = e.value("name", std::string());
        x.points = e.value("points", 0);
        x.grade = e.value("grade", 0);
        x.platform = e.value("platform", 0);
        x.order = e.value("order", 0LL);
        if (season <= 0 || x.player.empty()) continue;
        // Keeps next_ above each loaded order, so posts after a restart rank behind older ones
        // with equal points.
        next_ = std::max(next_, x.order + 1);
        seasons_[season].push_back(std::move(x));
    }
}

bool SeasonBoard::Save() const {
    nlohmann::json all = nlohmann::json::array();
    for (const auto& [season, entries] : seasons_)
        for (const Entry& e : entries)
            all.push_back({{"season", season}, {"player", e.player}, {"name", e.name}, {"points", e.points},
                           {"grade", e.grade}, {"platform", e.platform}, {"order", e.order}});
    return engine::ReplaceFile(file_, all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<SeasonBoard::Entry> SeasonBoard::Ranked(int season) const {
    const auto it = seasons_.find(season);
    if (it == seasons_.end()) return {};
    std::vector<Entry> out = it->second;
    // Highest points first, then the earlier post. Players with equal points still get different
    // ranks: 50, 50, 40 become 1, 2, 3.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
        return a.points != b.points ? a.points > b.points : a.order < b.order;
    });
    return out;
}

std::optional<std::string> SeasonBoard::Rank(int season, std::string_view player) {
    std::lock_guard lock(mutex_);
    const auto ranked = Ranked(season);
    for (std::size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i].player == player) return std::to_string(i + 1) + "|" + std::to_string(ranked[i].points);
    return std::nullopt;
}

bool SeasonBoard::Add(int season, Entry entry) {
    std::lock_guard lock(mutex_);
    // Copied so that a failed Save can put back both the entries and the counter; memory never
    // runs ahead of the file.
    const auto before = seasons_;
    const long long next = next_;
    auto& entries = seasons_[season];
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.player == entry.player; });
    // Posting the same points again keeps the old place in a tie, while the name, grade and
    // platform are still updated. Different points, even lower ones, replace the entry and take a
    // new order.
    if (it != entries.end() && it->points == entry.points) {
        entry.order = it->order;
    } else {
        entry.order = next_++;
    }
    if (it != entries.end())
        *it = std::move(entry);
    else
        entries.push_back(std::move(entry));
    if (Save()) return true;
    seasons_ = before;
    next_ = next;
    return false;
}

std::string SeasonBoard::Page(int season, long long offset) {
    std::lock_guard lock(mutex_);
    const auto ranked = Ranked(season);
    // Also covers an unknown season, whose ranking is empty.
    if (offset < 0 || offset >= static_cast<long long>(ranked.size())) return "0";
    std::string out = std::to_string(ranked.size());
    const auto from = static_cast<std::size_t>(offset);
    // The leading number is the size of the whole season, not of the page: 23 entries from offset
    // 20 give "23" followed by three groups.
    for (std::size_t i = from; i < ranked.size() && i < from + kPage; ++i) {
        const Entry& e = ranked[i];
        out += "|" + e.name + "|" + std::to_string(e.grade) + "|" + std::to_string(e.points) + "|" +
               std::to_string(e.platform);
    }
    return out;
}

std::string SeasonBoard::CleanName(std::string_view name) {
    std::string out;
    std::size_t chars = 0;
    bool inTag = false;
    // Stops at kNameMax kept characters, counted as whole UTF-8 sequences rather than bytes.
    // "A<b>B|C" becomes "ABC", and a "<" that is never closed drops the rest.
    for (std::size_t i = 0; i < name.size() && chars < kNameMax;) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start one. The loop
        // below then requires each following byte to have the form 10xxxxxx.
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool whole = len != 0 && i + len <= name.size();
        for (std::size_t k = 1; whole && k < len; ++k)
            whole = (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80;
        if (!whole) {
            ++i;  // a stray byte is dropped
            continue;
        }
        if (c == '<') inTag = true;
        const bool keep = !inTag && c >= 0x20 && c != 0x7F && c != '|';
        if (c == '>') inTag = false;
        if (keep) {
            out.append(name.substr(i, len));
            ++chars;
        }
        i += len;
    }
    return out.empty() ? "?" : out;
}

void SeasonBoard::AddRoutes(ReferenceService& service, httplib::Server& server) {
    // The three handlers share ownership, so the board lives as long as the server holding them.
    auto board = std::make_shared<SeasonBoard>(service.options().dataDir / "season_board.json");
    server.Get("/dailyrun/GetRank.php", [board](const httplib::Request& req, httplib::Response& res) {
        const auto player = Only(req, "player_id");
        const auto season = Whole<int>(Only(req, "saison").value_or(""));
        const auto rank = player && season ? board->Rank(*season, *player) : std::nullopt;
        Text(res, rank.value_or("ERROR"));
    });
    const std::string suffix = service.settings().season_checksum_suffix;
    server.Get("/dailyrun/AddScore.php", [board, suffix](const httplib::Request& req, httplib::Response& res) {
        const auto player = Only(req, "player_id");
        const auto name = Only(req, "player_name");
        const auto score = Only(req, "player_score");
        const auto hash = Only(req, "hash");
        const auto points = Whole<int>(score.value_or(""));
        const auto grade = Whole<int>(Only(req, "player_grade").value_or(""));
        const auto platform = Whole<int>(Only(req, "player_plateforme").value_or(""));
        const auto season = Whole<int>(Only(req, "saison").value_or(""));
        if (!player || !name || !hash || !points || !grade || !platform || !season) return Text(res, "ERROR");
        // The hash covers the score text as sent, not the parsed number, so "007" must be hashed
        // with its zeros.
        if (*hash != engine::Md5Hex(*player + *score + suffix)) return Text(res, "ERROR");
        // Whole admits no minus sign, so only upper bounds are needed. The season must match the
        // one in the key, and 0 is refused because the loader skips such entries.
        if (*grade > 6 || *platform > kPlatformMax || SeasonOfKey(*player) != *season || *season == 0)
            return Text(res, "ERROR");
        // The order of 0 is a placeholder that Add replaces.
        Entry e{*player, CleanName(*name), *points, *grade, *platform, 0};
        Text(res, board->Add(*season, std::move(e)) ? "OK" : "ERROR");
    });
    server.Get("/dailyrun/GetScores.php", [board](const httplib::Request& req, httplib::Response& res) {
        const auto season = Whole<int>(Only(req, "saison").value_or(""));
        const auto offset = Whole<long long>(Only(req, "rank").value_or(""));
        Text(res, season && offset ? board->Page(*season, *offset) : "ERROR");
    });
}

}  // namespace norvane::service
