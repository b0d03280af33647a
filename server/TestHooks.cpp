/*
 * Keeps scripted replies and the request log behind one mutex, so several threads may use them.
 * Lookups and listings return copies, which stay valid after a clear. Record wakes the threads
 * blocked in WaitForRequests.
 */
#include "server/TestHooks.h"

namespace norvane::service {

void TestHooks::Script(const std::string& path, ScriptedReply reply) {
    std::lock_guard lock(mutex_);
    scripts_[path] = std::move(reply);
}

void TestHooks::ClearScripts() {
    std::lock_guard lock(mutex_);
    scripts_.clear();
}

std::optional<ScriptedReply> TestHooks::ScriptFor(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = scripts_.find(path);
    if (it == scripts_.end()) return std::nullopt;
    // A lookup does not use the script up; it answers until replaced or cleared.
    return it->second;
}

void TestHooks::Record(LoggedRequest request) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    arrived_.notify_all();
}

std::vector<LoggedRequest> TestHooks::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TestHooks::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

bool TestHooks::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The count is tested before sleeping, so one already reached returns at once.
    return arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

}  // namespace norvane::service
