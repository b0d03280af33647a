// Sharing on the two social networks: for now each share writes its text to the log.
#pragma once

#include <string>
#include <string_view>

#include "platform/Log.h"

namespace norvane {

class SocialNetworks {
  public:
    static void ShareOnFacebook(std::string_view text) { engine::Log::Info("ShareOnFacebook: " + std::string(text)); }
    static void ShareOnTwitter(std::string_view text) { engine::Log::Info("ShareOnTwitter: " + std::string(text)); }
};

}  // namespace norvane
