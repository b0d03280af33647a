/*
 * Runs coroutines as tasks that record what they wait for. Launching one runs it at once to its
 * first wait; the co_await objects then store the wait in its task, and the frame, fixed and
 * end-of-frame passes resume it when that wait is over. An ended task only loses its coroutine
 * handle and keeps its place in the list until Collect, so the passes can walk by index while
 * routines start and stop others. Delayed calls share the clock and owners but live in their own
 * list, sorted by due time.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {
Scheduler* g_current = nullptr;
// Counts fixed passes of all schedulers together; a fixed-step wait stores it and ends once it has
// grown.
int64_t g_fixedCount = 0;
bool g_inEndPass = false;

// Null until Launch links the coroutine to a task, so callers must test it.
detail::Task* TaskOf(Routine::Handle h) { return h.promise().task; }
}  // namespace

// Rethrows to reach the message, then swallows the exception: the coroutine counts as ended, and
// whoever awaits it goes on as after a normal end.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Moving onto itself would destroy the very coroutine it has to keep.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    // Only a routine that was never released still owns its coroutine here.
    if (handle_) handle_.destroy();
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

void RoutineHandle::Stop() {
    // The scheduler's destructor marks its unfinished states done, so a handle that outlives it
    // stops here without touching it.
    if (state_ && !state_->done && state_->scheduler) state_->scheduler->Stop(state_);
}

RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{state_}; }

namespace detail {

double ScaledNow() { return Time::time(); }
double RealNow() { return Time::unscaledTime(); }

void SetWait(Routine::Handle h, WaitKind kind, double due) {
    Task* t = TaskOf(h);
    if (!t) return;
    // NaN compares false with everything, so such a wait would never come due; the current time
    // ends it at the next frame.
    if (std::isnan(due)) {
        Log::Warning("Routine wait of a length that is not a number: it lasts one frame");
        due = kind == WaitKind::RealSeconds ? RealNow() : ScaledNow();
    }
    t->wait = kind;
    t->due = due;
    switch (kind) {
        case WaitKind::FixedStep: t->frame = g_fixedCount; break;
        // A wait made inside the end-of-frame pass is for the next frame: in frame 10 it stores
        // 11, which the running pass does not accept.
        case WaitKind::EndOfFrame: t->frame = Time::frameCount() + (g_inEndPass ? 1 : 0); break;
        default: t->frame = Time::frameCount(); break;
    }
}

bool SetUntil(Routine::Handle h, std::function<bool()> pred) {
    Task* t = TaskOf(h);
    if (!t) return false;
    t->wait = WaitKind::Until;
    t->until = std::move(pred);
    t->frame = Time::frameCount();
    return true;
}

bool AwaitState(Routine::Handle h, const std::shared_ptr<TaskState>& other) {
    Task* t = TaskOf(h);
    // False tells the coroutine not to suspend, so awaiting an ended routine continues at once.
    if (!t || !other || other->done) return false;
    t->wait = WaitKind::Routine;
    t->awaited = other;
    t->frame = Time::frameCount();
    return true;
}

bool AwaitInline(Routine::Handle h, Routine child) {
    Task* t = TaskOf(h);
    if (!t || !t->state->scheduler) return false;
    Scheduler* s = t->state->scheduler;
    // The child runs here up to its first wait, with the parent's owner. If it ends without
    // waiting, the parent carries on without suspending.
    auto childState = s->Launch(child.Release(), t->ownerComponent, t->owner);
    if (childState->done) return false;
    t->wait = WaitKind::Routine;
    t->awaited = childState;
    // Kept apart from `awaited` so that Finish stops this child with its parent, but not a routine
    // awaited through a handle.
    t->inlineChild = childState;
    t->frame = Time::frameCount();
    return true;
}

}  // namespace detail

Scheduler::~Scheduler() {
    if (g_current == this) g_current = nullptr;
    for (auto& t : tasks_)
        if (t->handle) {
            // Marked done before the coroutine is destroyed, so handles used by destructors of its
            // locals, or later, see an ended routine.
            t->state->done = true;
            t->state->task = nullptr;
            t->handle.destroy();
            t->handle = {};
        }
}

Scheduler* Scheduler::Current() { return g_current; }

// The routine runs to its first wait before this returns, so the handle may already be done. An
// empty routine gives an empty handle.
RoutineHandle Scheduler::Start(Routine routine, const Component* owner, std::shared_ptr<detail::Life> life) {
    if (!routine.valid()) return {};
    g_current = this;
    return RoutineHandle(Launch(routine.Release(), owner, std::move(life)));
}

std::shared_ptr<detail::TaskState> Scheduler::Launch(Routine::Handle h, const Component* owner,
                                                     std::shared_ptr<detail::Life> life) {
    auto task = std::make_unique<detail::Task>();
    task->handle = h;
    task->owner = std::move(life);
    task->ownerComponent = owner;
    task->state = std::make_shared<detail::TaskState>();
    task->state->task = task.get();
    task->state->scheduler = this;
    h.promise().task = task.get();
    auto state = task->state;
    // Tasks live on the heap, so this reference survives growth of the list when the routine
    // starts others.
    detail::Task& ref = *task;
    tasks_.push_back(std::move(task));
    Resume(ref);
    return state;
}

void Scheduler::Resume(detail::Task& task) {
    // The old wait is cleared first because the routine sets its next one while it runs. One that
    // suspends without setting any stays at None, which Ready never accepts.
    task.wait = detail::WaitKind::None;
    task.awaited.reset();
    task.inlineChild.reset();
    task.until = nullptr;
    task.running = true;
    ++depth_;
    task.handle.resume();
    --depth_;
    task.running = false;
    // A running coroutine cannot be destroyed, so a stop asked for meanwhile takes effect here,
    // once it has suspended.
    if (task.handle.done() || task.stopRequested) Finish(task);
}

void Scheduler::Finish(detail::Task& task) {
    if (!task.handle) return;
    // Resume clears this field, so it is still set only when the parent is stopped while waiting
    // for the child.
    auto child = task.inlineChild;
    auto h = task.handle;
    // The handle is emptied and the state marked done before the destroy, so locals' destructors
    // that call Stop find nothing left to end.
    task.handle = {};
    task.state->done = true;
    task.state->task = nullptr;
    task.until = nullptr;
    task.awaited.reset();
    task.inlineChild.reset();
    h.destroy();
    if (child && !child->done) Stop(child);
}

void Scheduler::Stop(const std::shared_ptr<detail::TaskState>& state) {
    if (!state || state->done || !state->task) return;
    detail::Task& task = *state->task;
    task.stopRequested = true;
    if (!task.running) Finish(task);
}

void Scheduler::StopOwnedBy(const Component* owner) {
    // Walks by index because destroying a coroutine can run code that adds tasks. An inline child
    // already stopped with its parent has no handle left and is skipped.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = *tasks_[i];
        if (t.handle && t.ownerComponent == owner) Stop(t.state);
    }
}

void Scheduler::StopAll() {
    for (std::size_t i = 0; i < tasks_.size(); ++i)
        if (tasks_[i]->handle) Stop(tasks_[i]->state);
    CancelCalls(nullptr, true);
}

bool Scheduler::Ready(const detail::Task& t, int64_t frame) const {
    using detail::WaitKind;
    switch (t.wait) {
        // The frame test makes even a wait of zero seconds last until a later frame: one begun in
        // frame 10 ends in frame 11 at the earliest.
        case WaitKind::NextFrame: return frame > t.frame;
        case WaitKind::Seconds: return frame > t.frame && Time::Reached(Time::time(), t.due);
        case WaitKind::RealSeconds: return frame > t.frame && Time::Reached(Time::unscaledTime(), t.due);
        case WaitKind::Until: return frame > t.frame && t.until && t.until();
        // Has no frame test. An inline child stands after its parent in the list, so when it ends
        // during a frame pass the parent resumes in the next one.
        case WaitKind::Routine: return !t.awaited || t.awaited->done;
        default: return false;
    }
}

void Scheduler::ResumeFrame() {
    g_current = this;
    const int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::Task& t = *tasks_[i];
        if (!t.handle || t.running) continue;
        // Tested before the kinds of wait are told apart, so a dead owner also ends routines
        // waiting for a fixed step or the end of the frame.
        if (t.owner && !t.owner->alive) {
            Finish(t);
            continue;
        }
        if (t.wait == detail::WaitKind::FixedStep || t.wait == detail::WaitKind::EndOfFrame) continue;
        if (Ready(t, frame)) Resume(t);
    }
}

void Scheduler::ResumeFixed() {
    g_current = this;
    // Raised before the loop: a wait made after pass 3 stores 3 and ends in pass 4, while one made
    // during pass 4 stores 4 and ends in pass 5.
    ++g_fixedCount;
    const int64_t step = g_fixedCount;
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::Task& t = *tasks_[i];
        if (t.handle && !t.running && t.wait == detail::WaitKind::FixedStep && t.frame < step) Resume(t);
    }
}

void Scheduler::ResumeEndOfFrame() {
    g_current = this;
    g_inEndPass = true;
    const int64_t frame = Time::frameCount();
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        detail::Task& t = *tasks_[i];
        if (t.handle && !t.running && t.wait == detail::WaitKind::EndOfFrame && t.frame <= frame) Resume(t);
    }
    g_inEndPass = false;
}

void Scheduler::Collect() {
    // Resume calls still on the stack hold references to their tasks, so nothing is erased under
    // them.
    if (depth_ > 0) return;
    std::erase_if(tasks_, [](const std::unique_ptr<detail::Task>& t) { return !t->handle; });
}

std::size_t Scheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->handle != nullptr; }));
}

bool Scheduler::NextTimer(double& scaledDue, double& realDue) const {
    bool any = false;
    // Stands for no timer of that kind; with only scaled timers, `realDue` keeps it although the
    // result is true.
    scaledDue = realDue = 1e300;
    for (const DelayedCall& c : calls_)
        if (c.call) {
            scaledDue = c.due;  // sorted: the first live one is the earliest
            any = true;
            break;
        }
    for (auto& t : tasks_) {
        if (!t->handle) continue;
        if (t->wait == detail::WaitKind::Seconds) {
            scaledDue = std::min(scaledDue, t->due);
            any = true;
        } else if (t->wait == detail::WaitKind::RealSeconds) {
            realDue = std::min(realDue, t->due);
            any = true;
        }
    }
    return any;
}

void Scheduler::ScheduleCall(const Component* owner, std::shared_ptr<detail::Life> life, double due,
                             std::function<void()> call) {
    if (!call) return;
    // NaN would break the sorted order that the search below and RunDueCalls rely on.
    if (std::isnan(due)) due = Time::time();
    DelayedCall c;
    c.due = due;
    c.frame = Time::frameCount();
    c.owner = owner;
    c.life = std::move(life);
    c.call = std::move(call);
    // Equal due times keep scheduling order. While a pass runs, a new call lands after every call the pass
    // can still reach with its index (its due time is not earlier than now), so the pass stays valid.
    auto at = std::upper_bound(calls_.begin(), calls_.end(), due,
                               [](double d, const DelayedCall& e) { return d < e.due; });
    calls_.insert(at, std::move(c));
}

void Scheduler::CancelCallsOf(const Component* owner) {
    // A null owner would otherwise match every call scheduled without one.
    if (owner) CancelCalls(owner, false);
}

void Scheduler::CancelCalls(const Component* owner, bool all) {
    if (calls_.empty()) return;
    const auto hit = [owner, all](const DelayedCall& c) { return all || c.owner == owner; };
    // A running pass holds an index into the list: mark instead of erasing, the pass erases them.
    if (runningCalls_) {
        for (DelayedCall& c : calls_)
            if (hit(c)) c.call = nullptr;
        return;
    }
    std::erase_if(calls_, hit);
}

bool Scheduler::HasCallsOf(const Component* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [owner](const DelayedCall& c) {
        return c.owner == owner && c.call && (!c.life || c.life->alive);
    });
}

void Scheduler::RunDueCalls() {
    if (calls_.empty() || runningCalls_) return;
    // The same margin as a routine's wait: `due <= reached` is `Time::Reached(now, due)`.
    const double reached = Time::time() + Time::kDueTolerance;
    // The list is sorted, so when the first call is not due, none is.
    if (calls_.front().due > reached) return;
    const int64_t frame = Time::frameCount();
    g_current = this;
    runningCalls_ = true;
    for (std::size_t i = 0; i < calls_.size() && calls_[i].due <= reached; ++i) {
        DelayedCall& c = calls_[i];
        // A call scheduled in this frame is left in place for a later one.
        if (!c.call || c.frame >= frame) continue;
        // Moved out before it runs: the call may schedule another, and that insertion can move the
        // entries and leave `c` dangling.
        std::function<void()> call = std::move(c.call);
        c.call = nullptr;
        if (c.life && !c.life->alive) continue;
        // An escaping exception would leave `runningCalls_` set and block every later pass.
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error(std::string("Delayed call ended by an exception: ") + e.what());
        } catch (...) {
            Log::Error("Delayed call ended by an unknown exception");
        }
    }
    runningCalls_ = false;
    std::erase_if(calls_, [](const DelayedCall& c) { return !c.call; });
}

// Timers are reported by NextTimer. A wait for another routine is not counted, since that routine
// has its own wait in the list.
bool Scheduler::HasNonTimerWaits() const {
    using detail::WaitKind;
    for (auto& t : tasks_) {
        if (!t->handle) continue;
        if (t->wait == WaitKind::NextFrame || t->wait == WaitKind::Until || t->wait == WaitKind::FixedStep ||
            t->wait == WaitKind::EndOfFrame)
            return true;
    }
    return false;
}

}  // namespace engine
