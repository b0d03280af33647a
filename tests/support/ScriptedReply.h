// A scripted reply of the reference service: a status, a body and the delay before it answers.
#pragma once

#include <string>

#include "server/TestHooks.h"

namespace testing_support {

inline norvane::service::ScriptedReply Reply(int status, std::string body, double delaySeconds = 0) {
    norvane::service::ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    r.delaySeconds = delaySeconds;
    return r;
}

// The reply for one path.
inline void ScriptReply(norvane::service::TestHooks& hooks, const std::string& path, int status, std::string body,
                        double delaySeconds = 0) {
    hooks.Script(path, Reply(status, std::move(body), delaySeconds));
}

}  // namespace testing_support
