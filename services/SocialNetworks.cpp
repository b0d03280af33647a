#include "services/SocialNetworks.h"

#include <string>

#include "platform/Log.h"

namespace norvane {

void SocialNetworks::ShareOnFacebook(std::string_view text) {
    engine::Log::Info("ShareOnFacebook: " + std::string(text));
}

void SocialNetworks::ShareOnTwitter(std::string_view text) {
    engine::Log::Info("ShareOnTwitter: " + std::string(text));
}

}  // namespace norvane
