// Sharing a result on the two social networks: the text, the game's hashtag and store page and a screenshot
// go to the network's share composer when it is available.
#pragma once

#include <string>
#include <string_view>

namespace norvane {

class SocialNetworks {
  public:
    static void ShareOnFacebook(std::string_view text);
    static void ShareOnTwitter(std::string_view text);
    static void FinishedSharing(const std::string& result);
    // The text as the composer gets it: the text, " #Norvane " and the store page.
    static std::string Composed(std::string_view text);
};

}  // namespace norvane
