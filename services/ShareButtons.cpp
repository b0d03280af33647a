/*
 * Builds the web share links of two social networks and opens them through the device. A click
 * handler supplies fixed texts and addresses from the current settings, the share method passes
 * them to Address, and Address joins the network's share page with a query string. The settings
 * are read at each click, so a changed address takes effect without recreating a button.
 */
#include "services/ShareButtons.h"

#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "services/OnlineSettings.h"

namespace norvane {

std::string TwitterButton::Address(std::string_view text, std::string_view url, std::string_view related,
                                   std::string_view lang) {
    // The query is appended directly to the page address. That works for addresses read from the
    // settings files because NormaliseAddress removes a trailing "/" and refuses an address that
    // already holds "?" or "#".
    return OnlineSettings::Current().twitter_share_page +
           engine::QueryString({{"text", std::string(text)},
                                {"url", std::string(url)},
                                {"related", std::string(related)},
                                {"lang", std::string(lang)}});
}

void TwitterButton::Share(std::string_view text, std::string_view url, std::string_view related,
                          std::string_view lang) {
    // The link goes straight to the device, and no result comes back to the caller.
    engine::Device::OpenURL(Address(text, url, related, lang));
}

void TwitterButton::Clickmoi() {
    // The shared link is the web service's base address. `related` is left empty but is still
    // handed to the query builder.
    Share("I'm playing Norvane", OnlineSettings::Current().web_service, "", "en");
    engine::Log::Info("Twitter Button Pressed...");
}

std::string FacebookButton::Address(std::string_view link, std::string_view name, std::string_view caption,
                                    std::string_view description, std::string_view picture,
                                    std::string_view redirect) {
    // Unlike the other network's link, this one also carries the application number, taken from
    // the settings and not from the caller.
    return OnlineSettings::Current().facebook_share_page +
           engine::QueryString({{"app_id", OnlineSettings::Current().facebook_app_id},
                                {"link", std::string(link)},
                                {"name", std::string(name)},
                                {"caption", std::string(caption)},
                                {"description", std::string(description)},
                                {"picture", std::string(picture)},
                                {"redirect_uri", std::string(redirect)}});
}

void FacebookButton::ShareToFacebook(std::string_view linkParameter, std::string_view nameParameter,
                                     std::string_view captionParameter, std::string_view descriptionParameter,
                                     std::string_view pictureParameter, std::string_view redirectParameter) {
    engine::Device::OpenURL(Address(linkParameter, nameParameter, captionParameter, descriptionParameter,
                                    pictureParameter, redirectParameter));
}

void FacebookButton::Clickmoi() {
    // The reference is used only within this call, so it does not outlast a later change of the
    // settings.
    const OnlineSettings& s = OnlineSettings::Current();
    // The empty argument is the picture; the last one, the network's home page, is sent as
    // redirect_uri.
    ShareToFacebook(s.web_service, "Norvane", "a turn based-strategy game", "I'm playing Norvane", "",
                    s.facebook_home_page);
    engine::Log::Info("Facebook Button Pressed...");
}

// The registered names and the method names are what a scene's button refers to, so both must
// match the scene files.
void RegisterShareButtons() {
    engine::ComponentRegistry::Register<TwitterButton>("TwitterButton").Method("Clickmoi", &TwitterButton::Clickmoi);
    engine::ComponentRegistry::Register<FacebookButton>("FacebookButton").Method("Clickmoi", &FacebookButton::Clickmoi);
    engine::ComponentRegistry::Register<BoutonFacebook>("BoutonFacebook")
        .Method("ShareScreenshotOnFacebook", &BoutonFacebook::ShareScreenshotOnFacebook);
    engine::ComponentRegistry::Register<BoutonTwitter>("BoutonTwitter")
        .Method("ShareScreenshotOnTwitter", &BoutonTwitter::ShareScreenshotOnTwitter);
}

}  // namespace norvane
