// A scripted reply of the reference service for one path: a status, a body and the delay before it answers.
#pragma once

#include <string>

#include "server/TestHooks.h"

namespace testing_support {

inline void ScriptReply(norvane::service::TestHooks& hooks, const std::string& path, int status, std::string body,
                        double delaySeconds = 0) {
    norvane::service::ScriptedReply r;
    r.status = status;
    r.body = std::move(body);
    r.delaySeconds = delaySeconds;
    hooks.Script(path, r);
}

}  // namespace testing_support
