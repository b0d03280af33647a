#include "platform/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_calls;
}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(g_mutex);
    g_calls.push_back(std::move(call));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(g_mutex);
        calls.swap(g_calls);
    }
    for (auto& c : calls) c();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

}  // namespace engine
