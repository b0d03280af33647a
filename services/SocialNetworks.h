// Sharing a result on the two social networks. For now each share is only written to the log.
#pragma once

#include <string_view>

namespace norvane {

class SocialNetworks {
  public:
    static void ShareOnFacebook(std::string_view text);
    static void ShareOnTwitter(std::string_view text);
};

}  // namespace norvane
