// A desktop storefront's achievements, stats and leaderboards. There is no storefront client here: the local
// implementation keeps the achievements set and each leaderboard's best score in a file of the data folder.
// Find and upload answer later, through RunCallbacks, to the handler bound to their call handle.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class StoreResult { OK = 1, Fail = 2, NoConnection = 3, InvalidParam = 8, AccessDenied = 15, Timeout = 16 };
std::string_view NameOf(StoreResult result);

enum class LeaderboardUploadMethod { KeepBest, ForceUpdate };

struct LeaderboardFindResult {
    std::uint64_t leaderboard = 0;
    bool found = false;
};

struct LeaderboardUploadResult {
    bool success = false;
    std::uint64_t leaderboard = 0;
    int score = 0;
    bool scoreChanged = false;
    int globalRankNew = 0;
    int globalRankPrevious = 0;
};

class Storefront {
  public:
    using CallHandle = std::uint64_t;
    using FindHandler = std::function<void(const LeaderboardFindResult&, bool ioFailure)>;
    using UploadHandler = std::function<void(const LeaderboardUploadResult&, bool ioFailure)>;

    virtual ~Storefront() = default;

    virtual bool SetAchievement(std::string_view id) = 0;
    virtual bool ResetAllStats(bool achievementsToo) = 0;
    virtual bool RequestCurrentStats() = 0;
    // A call handle now (0 when the call cannot be made); the answer at a later RunCallbacks.
    virtual CallHandle FindLeaderboard(std::string_view name) = 0;
    virtual CallHandle UploadLeaderboardScore(std::uint64_t leaderboard, LeaderboardUploadMethod method, int score,
                                              const std::vector<int>& details) = 0;

    void Bind(CallHandle call, FindHandler handler);
    void Bind(CallHandle call, UploadHandler handler);
    // Delivers the queued answers in order, on the calling thread; an answer whose handler is not bound yet
    // waits for a later run.
    void RunCallbacks();

    // The storefront in use: the local one until another is set.
    static Storefront& Current();
    static void Set(std::unique_ptr<Storefront> storefront);

  protected:
    using Answer = std::variant<LeaderboardFindResult, LeaderboardUploadResult>;
    CallHandle Queue(Answer answer);

  private:
    std::mutex mutex_;
    CallHandle next_ = 1;
    std::deque<std::pair<CallHandle, Answer>> answers_;
    std::map<CallHandle, std::variant<FindHandler, UploadHandler>> handlers_;
};

class LocalStorefront : public Storefront {
  public:
    // `file` holds the achievements set and the best scores; the data folder's "storefront.json" by default.
    explicit LocalStorefront(std::filesystem::path file = {});

    bool SetAchievement(std::string_view id) override;
    bool ResetAllStats(bool achievementsToo) override;
    bool RequestCurrentStats() override;
    CallHandle FindLeaderboard(std::string_view name) override;
    CallHandle UploadLeaderboardScore(std::uint64_t leaderboard, LeaderboardUploadMethod method, int score,
                                      const std::vector<int>& details) override;

    bool Achieved(std::string_view id);
    // nullopt-like: false when the board has no score yet.
    bool Best(std::string_view board, int& score);

  private:
    void Load();
    bool Save();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::set<std::string, std::less<>> achievements_;
    std::map<std::string, int, std::less<>> best_;
    std::vector<std::string> boards_;
};

}  // namespace engine
