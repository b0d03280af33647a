// The log lines written while it lives, from a level up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

struct LogLines {
    explicit LogLines(engine::LogLevel from = engine::LogLevel::Error) {
        sink = engine::Log::AddSink([this, from](engine::LogLevel level, std::string_view l) {
            if (level >= from) lines.emplace_back(l);
        });
    }
    ~LogLines() { engine::Log::RemoveSink(sink); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    bool Has(const std::string& s) const { return Count(s) > 0; }
    int Count(const std::string& s) const {
        int n = 0;
        for (const std::string& l : lines)
            if (l.find(s) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;
    int sink;
};

}  // namespace testing_support
