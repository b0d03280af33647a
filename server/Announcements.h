// The reference service's announcement files: for each language folder of its content, a title, a text, a
// link and a picture. Nothing else under "/Announcement/" is served.
#pragma once

#include "server/RouteTarget.h"

#include <filesystem>
#include <string_view>

namespace norvane::service {

class Announcements {
  public:
    // The service's content folder, server/content/ of the source tree.
    static std::filesystem::path ContentDir();
    // A language folder is letters only; a file is one of the four.
    static bool Served(std::string_view folder, std::string_view file);
    static void AddRoutes(ReferenceService& service, httplib::Server& server);
};

}  // namespace norvane::service
