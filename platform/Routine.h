// Timed routines: C++20 coroutines owned by a component and resumed by the engine's scheduler.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Object.h"

namespace engine {

class Scheduler;
class Component;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Until, Routine };

struct Task;

// Shared between a running task and the handles that observe it.
struct TaskState {
    bool done = false;
    Task* task = nullptr;  // null once the task has ended
    Scheduler* scheduler = nullptr;
};

struct Task {
    std::coroutine_handle<> handle;
    std::shared_ptr<detail::Life> owner;
    std::shared_ptr<TaskState> state;
    WaitKind wait = WaitKind::None;
    double due = 0.0;
    int64_t frame = 0;
    std::function<bool()> until;
    std::shared_ptr<TaskState> awaited;
    std::shared_ptr<TaskState> inlineChild;  // a routine awaited directly stops with its parent
    const Component* ownerComponent = nullptr;
    bool running = false;
    bool stopRequested = false;
};

}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Task* task = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the caller (the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // `co_await SomeRoutine()` runs it on the same owner and resumes when it ends.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    Handle handle_{};
};

// Observes a started routine: whether it still runs, and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::TaskState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->done; }
    void Stop();
    const std::shared_ptr<detail::TaskState>& state() const { return state_; }

    struct Awaiter;
    Awaiter operator co_await() const;

private:
    std::shared_ptr<detail::TaskState> state_;
};

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double due);
bool SetUntil(Routine::Handle h, std::function<bool()> pred);
bool AwaitState(Routine::Handle h, const std::shared_ptr<TaskState>& other);
bool AwaitInline(Routine::Handle h, Routine child);
double ScaledNow();
double RealNow();
}  // namespace detail

// Scaled seconds: stretched or frozen by the time scale.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, detail::WaitKind::Seconds, detail::ScaledNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, detail::WaitKind::RealSeconds, detail::RealNow() + seconds);
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

struct NextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::FixedStep, 0); }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, detail::WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Tests the condition first; waits frame by frame only while it is false.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) const { detail::SetUntil(h, predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) const {
        auto p = predicate;
        detail::SetUntil(h, [p] { return !p(); });
    }
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.valid(); }
    bool await_suspend(Routine::Handle h) { return detail::AwaitInline(h, std::move(child)); }
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    std::shared_ptr<detail::TaskState> other;
    bool await_ready() const noexcept { return !other || other->done; }
    bool await_suspend(Routine::Handle h) const { return detail::AwaitState(h, other); }
    void await_resume() const noexcept {}
};

// Runs routines in the order they were started; owned by the engine.
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle Start(Routine routine, const Component* owner, std::shared_ptr<detail::Life> life);
    void Stop(const std::shared_ptr<detail::TaskState>& state);
    void StopOwnedBy(const Component* owner);
    void StopAll();

    void ResumeFixed();
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Collect();

    std::size_t Count() const;
    // Earliest due time of a scaled or real timer (routine waits and delayed calls); false when none.
    bool NextTimer(double& scaledDue, double& realDue) const;
    bool HasNonTimerWaits() const;

    // Delayed calls: `call` runs once, in the first later frame whose scaled time reaches `due` (by
    // `Time::Reached`, as a routine's wait), unless its owner dies or is cancelled first. Due calls of a
    // frame run in order of due time, then of scheduling.
    void ScheduleCall(const Component* owner, std::shared_ptr<detail::Life> life, double due,
                      std::function<void()> call);
    void CancelCallsOf(const Component* owner);
    bool HasCallsOf(const Component* owner) const;
    void RunDueCalls();

    static Scheduler* Current();

private:
    struct DelayedCall {
        double due = 0.0;
        int64_t frame = 0;  // the frame it was scheduled in: it never runs in that one
        const Component* owner = nullptr;
        std::shared_ptr<detail::Life> life;
        std::function<void()> call;  // empty once run or cancelled
    };

    friend bool detail::AwaitInline(Routine::Handle, Routine);
    std::shared_ptr<detail::TaskState> Launch(Routine::Handle h, const Component* owner,
                                              std::shared_ptr<detail::Life> life);
    void Resume(detail::Task& task);
    bool Ready(const detail::Task& task, int64_t frame) const;
    void Finish(detail::Task& task);
    void CancelCalls(const Component* owner, bool all);

    std::vector<std::unique_ptr<detail::Task>> tasks_;
    int depth_ = 0;
    // Sorted by due time, equal times in scheduling order: a frame with nothing due looks at one entry.
    std::vector<DelayedCall> calls_;
    bool runningCalls_ = false;
};

}  // namespace engine
