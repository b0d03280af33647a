// The reference web service started in-process on a free loopback port, with its test hooks, and the game's
// online settings pointed at it for the test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include "server/ReferenceService.h"
#include "services/OnlineSettings.h"
#include "support/ScriptedReply.h"
#include "support/TestAssets.h"

namespace testing_support {

class ServiceFixture {
  public:
    // `today` ("YYYY-MM-DD") fixes the daily endpoints' date.
    explicit ServiceFixture(double timeoutSeconds = 2.0, std::filesystem::path dataDir = {}, std::string today = {}) {
        norvane::service::ReferenceService::Options o;
        o.dataDir = dataDir.empty() ? dir_.path() : dataDir;
        o.today = std::move(today);
        o.testHooks = true;
        started_ = service_.Start(o);
        EXPECT_TRUE(started_) << "the reference service did not start";
        previous_ = norvane::OnlineSettings::Current();
        norvane::OnlineSettings s = previous_;
        s.web_service = service_.Address();
        s.request_timeout_seconds = timeoutSeconds;
        norvane::OnlineSettings::Set(s);
    }
    ~ServiceFixture() {
        norvane::OnlineSettings::Set(previous_);
        service_.Stop();
    }
    ServiceFixture(const ServiceFixture&) = delete;
    ServiceFixture& operator=(const ServiceFixture&) = delete;

    norvane::service::ReferenceService& service() { return service_; }
    norvane::service::TestHooks& hooks() { return *service_.Hooks(); }
    const std::filesystem::path& dataDir() const { return service_.options().dataDir; }

  private:
    TempDir dir_;
    norvane::service::ReferenceService service_;
    norvane::OnlineSettings previous_;
    bool started_ = false;
};

}  // namespace testing_support
