// The engine's analytics: custom events with a name and ordered named integers. Each event is written to
// the log and kept, so a run or a test can read what was sent.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

class Analytics {
  public:
    using Values = std::vector<std::pair<std::string, int>>;
    struct Event {
        std::string name;
        Values values;
    };

    // Logs "Analytics event: " + name + " Key=Value" for each value in order.
    static void CustomEvent(const std::string& name, const Values& values);
    static const std::vector<Event>& Sent() { return sent_; }
    static void Clear() { sent_.clear(); }

  private:
    static inline std::vector<Event> sent_;
};

}  // namespace engine
