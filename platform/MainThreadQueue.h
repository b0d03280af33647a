// Completions of platform operations, run on the main thread at the start of the next frame, in call order.
#pragma once

#include <functional>

namespace engine {

class MainThreadQueue {
  public:
    // Safe from any thread.
    static void Post(std::function<void()> call);
    // Runs what was posted before this call; calls posted meanwhile wait for the next run.
    static void RunPending();
    static void Clear();
};

}  // namespace engine
