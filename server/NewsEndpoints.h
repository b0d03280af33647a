// The reference service's stand-in for the publisher's news service: the news of server/content/news.json
// in the asked language, their pictures, and the statistics the game sends about them.
#pragma once

#include "server/RouteTarget.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace norvane::service {

class NewsEndpoints {
  public:
    static constexpr double kMinVersion = 0.9;
    // The content file read and checked; nullopt with one line naming the file and the key when it is broken.
    static std::optional<std::string> Load(const std::filesystem::path& file, std::string& problem);
    // Why a statistic's body is refused; nullopt when it is a request record with an action of 1 to 3.
    static std::optional<std::string> StatisticRefusal(std::string_view body);
    // "/api/news", "/api/news/image/<file>" and "/api/stats"; false when the content does not load.
    static bool AddRoutes(ReferenceService& service, httplib::Server& server);
};

}  // namespace norvane::service
