/*
 * Shares a text through the platform's composer: both public entry points pass their network and
 * its web share page to one local function, which checks availability, composes the text and shows
 * the composer. FinishedSharing is the callback and only logs the result.
 */
#include "services/SocialNetworks.h"

#include "platform/Log.h"
#include "platform/services/ShareComposer.h"
#include "services/OnlineSettings.h"

namespace norvane {
namespace {

void Share(engine::ShareComposer::Network network, const char* name, std::string_view text,
           const std::string& page) {
    engine::Log::Info(std::string("ShareOn") + name + ": " + std::string(text));
    const bool dispo = engine::ShareComposer::IsAvailable(network);
    engine::Log::Info(std::string(name) + " Dispo ? " + (dispo ? "True" : "False"));
    // Nothing is shown in this case and FinishedSharing is never handed over, so the log line
    // above is the only trace.
    if (!dispo) return;
    engine::ShareComposer composer(network, SocialNetworks::Composed(text));
    // Attached before Show, so the screenshot is part of what the composer presents.
    composer.AttachScreenshot();
    composer.Show(page, &SocialNetworks::FinishedSharing);
}

}  // namespace

std::string SocialNetworks::Composed(std::string_view text) {
    return std::string(text) + " #Norvane " + OnlineSettings::Current().store_page;
}

void SocialNetworks::ShareOnFacebook(std::string_view text) {
    Share(engine::ShareComposer::Network::Facebook, "Facebook", text, OnlineSettings::Current().facebook_share_page);
}

void SocialNetworks::ShareOnTwitter(std::string_view text) {
    Share(engine::ShareComposer::Network::Twitter, "Twitter", text, OnlineSettings::Current().twitter_share_page);
}

void SocialNetworks::FinishedSharing(const std::string& result) {
    engine::Log::Info("sharing terminé");
    engine::Log::Info("résultat : " + result);
}

}  // namespace norvane
