/*
 * Provides a storefront whose leaderboard calls are answered later, and a local version that keeps
 * achievements and best scores in a JSON file. A call queues its answer and returns a number; the
 * caller binds a handler to that number, and RunCallbacks brings the two together. Calls, Bind and
 * RunCallbacks share mutex_, while a separate mutex covers the current storefront. Public methods
 * of the local version take the lock themselves, and Save relies on its caller holding it.
 */
#include "platform/services/Storefront.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/TextFile.h"

namespace engine {
namespace {

std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<Storefront>& current() {
    static std::unique_ptr<Storefront> s;
    return s;
}

}  // namespace

std::string_view NameOf(StoreResult result) {
    switch (result) {
        case StoreResult::OK: return "OK";
        case StoreResult::Fail: return "Fail";
        case StoreResult::NoConnection: return "NoConnection";
        case StoreResult::InvalidParam: return "InvalidParam";
        case StoreResult::AccessDenied: return "AccessDenied";
        case StoreResult::Timeout: return "Timeout";
    }
    return "Unknown";
}

void Storefront::Bind(CallHandle call, FindHandler handler) {
    std::lock_guard lock(mutex_);
    // A second Bind for the same call replaces the first handler.
    handlers_[call] = std::move(handler);
}

void Storefront::Bind(CallHandle call, UploadHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[call] = std::move(handler);
}

Storefront::CallHandle Storefront::Queue(Answer answer) {
    std::lock_guard lock(mutex_);
    // The number is the key that joins this answer to the handler bound afterwards.
    const CallHandle call = next_++;
    answers_.emplace_back(call, std::move(answer));
    return call;
}

void Storefront::RunCallbacks() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        for (auto it = answers_.begin(); it != answers_.end();) {
            const auto h = handlers_.find(it->first);
            // An answer nobody has bound yet stays queued for a later run, so Bind may safely
            // follow the call that returned the number.
            if (h == handlers_.end()) {
                ++it;
                continue;
            }
            // Handler and answer are both moved out and erased, so a handler runs once per call.
            auto handler = std::move(h->second);
            handlers_.erase(h);
            Answer answer = std::move(it->second);
            it = answers_.erase(it);
            ready.push_back([handler = std::move(handler), answer = std::move(answer)] {
                // The answer's type picks the handler's type. If the bound handler is of the other
                // kind or empty, the answer is dropped quietly.
                if (const auto* f = std::get_if<LeaderboardFindResult>(&answer)) {
                    if (const auto* fh = std::get_if<FindHandler>(&handler); fh && *fh) (*fh)(*f, false);
                } else if (const auto* u = std::get_if<LeaderboardUploadResult>(&answer)) {
                    if (const auto* uh = std::get_if<UploadHandler>(&handler); uh && *uh) (*uh)(*u, false);
                }
            });
        }
    }
    // Outside the lock: a handler may make the next call.
    for (auto& r : ready) r();
}

Storefront& Storefront::Current() {
    std::lock_guard lock(currentMutex());
    // A local storefront is made on first use, or again after Set was given null. The lock covers
    // the pointer alone, so a returned reference must not be used after Set replaces the object.
    if (!current()) current() = std::make_unique<LocalStorefront>();
    return *current();
}

void Storefront::Set(std::unique_ptr<Storefront> storefront) {
    std::lock_guard lock(currentMutex());
    current() = std::move(storefront);
}

LocalStorefront::LocalStorefront(std::filesystem::path file)
    : file_(file.empty() ? Device::DataFolder() / "storefront.json" : std::move(file)) {
    Load();
}

void LocalStorefront::Load() {
    std::ifstream in(file_, std::ios::binary);
    // No file yet is the normal first start, so nothing is logged.
    if (!in) return;
    // With exceptions turned off, malformed text comes back as a discarded value, which is tested
    // next.
    const auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("Storefront: " + file_.filename().string() + " is unreadable; starting empty");
        return;
    }
    // Entries of the wrong type are skipped one by one, so a damaged item does not cost the rest
    // of the file.
    if (const auto a = j.find("achievements"); a != j.end() && a->is_array())
        for (const auto& id : *a)
            if (id.is_string()) achievements_.insert(id.get<std::string>());
    if (const auto b = j.find("leaderboards"); b != j.end() && b->is_object())
        for (const auto& [name, score] : b->items())
            if (score.is_number_integer()) best_[name] = score.get<int>();
}

bool LocalStorefront::Save() {
    nlohmann::json j = {{"achievements", achievements_}, {"leaderboards", best_}};
    // Invalid UTF-8 in a name is replaced; the default handler of dump would throw.
    if (ReplaceFile(file_, j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) return true;
    Log::Warning("Storefront: cannot write " + file_.filename().string());
    return false;
}

bool LocalStorefront::SetAchievement(std::string_view id) {
    std::lock_guard lock(mutex_);
    if (id.empty()) return false;
    achievements_.insert(std::string(id));
    return Save();
}

bool LocalStorefront::ResetAllStats(bool achievementsToo) {
    std::lock_guard lock(mutex_);
    // The names in boards_ stay, so leaderboard handles given out earlier still work after a
    // reset.
    best_.clear();
    if (achievementsToo) achievements_.clear();
    return Save();
}

bool LocalStorefront::RequestCurrentStats() { return true; }

Storefront::CallHandle LocalStorefront::FindLeaderboard(std::string_view name) {
    std::uint64_t handle = 0;
    {
        std::lock_guard lock(mutex_);
        // An empty name gets call number 0 and no queued answer, so a handler bound to it would
        // not run.
        if (name.empty()) return 0;
        // A handle is the index plus one, which leaves 0 to mean not found: the first board gets
        // 1, and asking for it again gives 1.
        for (std::size_t i = 0; i < boards_.size() && !handle; ++i)
            if (boards_[i] == name) handle = i + 1;
        if (!handle) {
            boards_.emplace_back(name);
            handle = boards_.size();
        }
    }
    // Queue locks mutex_ itself, so the block above has to release it first.
    return Queue(LeaderboardFindResult{handle, true});
}

Storefront::CallHandle LocalStorefront::UploadLeaderboardScore(std::uint64_t leaderboard, LeaderboardUploadMethod method,
                                                               int score, const std::vector<int>&) {
    LeaderboardUploadResult r;
    r.leaderboard = leaderboard;
    r.score = score;
    {
        std::lock_guard lock(mutex_);
        // Rejects 0 and handles not given out, which keeps the index below within boards_.
        if (leaderboard == 0 || leaderboard > boards_.size()) {
            r.success = false;
        } else {
            const std::string& name = boards_[leaderboard - 1];
            const auto it = best_.find(name);
            const bool had = it != best_.end();
            // A first score counts as a change. After that ForceUpdate accepts a different score
            // and the other method a higher one: with 120 stored, uploading 90 changes it under
            // ForceUpdate and leaves it otherwise.
            r.scoreChanged = !had || method == LeaderboardUploadMethod::ForceUpdate ? (!had || it->second != score)
                                                                                    : score > it->second;
            // The local player is alone on the board, so the rank is 1, or 0 before any score
            // exists.
            r.globalRankPrevious = had ? 1 : 0;
            if (r.scoreChanged) best_[name] = score;
            // An unchanged score succeeds without writing the file; a changed one succeeds if it
            // could be saved.
            r.success = !r.scoreChanged || Save();
            r.globalRankNew = 1;
        }
    }
    return Queue(r);
}

bool LocalStorefront::Achieved(std::string_view id) {
    std::lock_guard lock(mutex_);
    return achievements_.count(id) != 0;
}

bool LocalStorefront::Best(std::string_view board, int& score) {
    std::lock_guard lock(mutex_);
    const auto it = best_.find(board);
    // `score` is left as it was when the board has no entry.
    if (it == best_.end()) return false;
    score = it->second;
    return true;
}

}  // namespace engine
