/*
 * Sends scores to a storefront leaderboard. Init asks for the board by name and starts a timer
 * thread that keeps running the storefront's callbacks; the find result then stores the handle and
 * marks it ready, after which UpdateScore can upload. Handlers called by those callbacks run on
 * the timer thread, so the handle and the ready mark are read and written atomically.
 */
#include "services/Steam_NORVANE_Leaderboards.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Log.h"

namespace norvane {
namespace {

// The timer thread, joined when the process ends.
class Timer {
  public:
    ~Timer() {
        {
            // Set under the mutex so the thread cannot miss it between testing `stop_` and going
            // to sleep.
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // Waits for a tick in progress to end. The thread was never started if Init was not
        // called, hence the test.
        if (thread_.joinable()) thread_.join();
    }
    void Start() {
        std::lock_guard lock(mutex_);
        // A second Start is ignored while the thread exists; assigning over a joinable std::thread
        // would end the process.
        if (thread_.joinable()) return;
        thread_ = std::thread([this] {
            std::unique_lock held(mutex_);
            while (!stop_) {
                // Released during the tick, so Start and the destructor can take the mutex while
                // callbacks run.
                held.unlock();
                Steam_NORVANE_Leaderboards::timer1_Tick();
                held.lock();
                // Sleeps for one interval but wakes at once when `stop_` is set, so quitting does
                // not wait for the interval to pass.
                wake_.wait_for(held, std::chrono::milliseconds(Steam_NORVANE_Leaderboards::kTickMs), [this] { return stop_; });
            }
        });
    }

  private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

Timer& timer1() {
    // Created on first use and destroyed at normal process exit, which is when the thread is
    // joined.
    static Timer t;
    return t;
}

}  // namespace

void Steam_NORVANE_Leaderboards::Init() {
    engine::Storefront& s = engine::Storefront::Current();
    const auto call = s.FindLeaderboard(s_leaderboardName);
    // Bound before the timer starts, so the first tick already finds the handler.
    s.Bind(call, engine::Storefront::FindHandler(&Steam_NORVANE_Leaderboards::OnLeaderboardFindResult));
    InitTimer();
}

void Steam_NORVANE_Leaderboards::InitTimer() { timer1().Start(); }

void Steam_NORVANE_Leaderboards::timer1_Tick() { engine::Storefront::Current().RunCallbacks(); }

void Steam_NORVANE_Leaderboards::OnLeaderboardFindResult(const engine::LeaderboardFindResult& pCallback, bool) {
    // The handle is stored before the ready mark, so an UpdateScore that sees the mark also sees
    // the handle.
    s_currentLeaderboard.store(pCallback.leaderboard);
    s_initialized.store(true);
}

void Steam_NORVANE_Leaderboards::UpdateScore(int score) {
    // A score that comes before the board is found is dropped, not queued; the caller has to send
    // it again.
    if (!s_initialized.load()) {
        engine::Log::Info("Can't upload to the leaderboard because isn't loadded yet");
        return;
    }
    engine::Log::Info("uploading score(" + std::to_string(score) + ") to steam leaderboard(" + s_leaderboardName + ")");
    engine::Storefront& s = engine::Storefront::Current();
    const auto call = s.UploadLeaderboardScore(s_currentLeaderboard.load(), s_leaderboardMethod, score, {});
    s.Bind(call, engine::Storefront::UploadHandler(&Steam_NORVANE_Leaderboards::OnLeaderboardUploadResult));
}

void Steam_NORVANE_Leaderboards::OnLeaderboardUploadResult(const engine::LeaderboardUploadResult& pCallback,
                                                           bool failure) {
    engine::Log::Info(std::string("STEAM LEADERBOARDS: failure - ") + (failure ? "True" : "False") + " Completed - " +
                      (pCallback.success ? "1" : "0") + " NewScore: " + std::to_string(pCallback.globalRankNew) +
                      " Score " + std::to_string(pCallback.score) + " HasChanged - " +
                      (pCallback.scoreChanged ? "1" : "0"));
}

}  // namespace norvane
