// The engine's log lines written while the value lives, at or above a level.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

class LogLines {
  public:
    explicit LogLines(engine::LogLevel from = engine::LogLevel::Info) {
        sink_ = engine::Log::AddSink([this, from](engine::LogLevel level, std::string_view l) {
            if (level >= from) lines.emplace_back(l);
        });
    }
    ~LogLines() { engine::Log::RemoveSink(sink_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(const std::string& s) const { return Count(s) > 0; }
    // Lines holding `s`.
    int Count(const std::string& s) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(s) != std::string::npos; }));
    }

    std::vector<std::string> lines;

  private:
    int sink_;
};

}  // namespace testing_support
