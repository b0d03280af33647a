/*
 * Collects calls posted from any thread and runs them, in posting order, on the thread that calls
 * RunPending.
 */
#include "platform/MainThreadQueue.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_calls;
// Lets a frame with nothing posted skip the lock.
std::atomic<bool> g_any{false};
}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(std::move(call));
    g_any = true;
}

void MainThreadQueue::RunPending() {
    if (!g_any.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(g_mutex);
        // Taking the whole list lets the calls run without the lock, so a call may itself post;
        // that new call waits for the next RunPending.
        calls.swap(g_calls);
        g_any = false;
    }
    for (auto& c : calls) c();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
    g_any = false;
}

}  // namespace engine
