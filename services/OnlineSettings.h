// The online settings: shipped in data/settings/online.json, overridden by online.json in the user's data
// folder and, for the base address, by --web-service. Read once at start-up, before any request.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace norvane {

struct OnlineSettings {
    // The game's web service, without a trailing "/".
    std::string web_service = "http://127.0.0.1:8765";
    double request_timeout_seconds = 15.0;
    // The platform game services (the local profile) in the standard edition.
    bool game_services = true;
    // Secret of the season score checksum: never logged or shown.
    std::string season_checksum_suffix = "5D3A9C1E7B04F2A68D1C3E5B79A0F";
    // The game's store page, added to every composed share text.
    std::string store_page = "https://store.norvane.example.com/app/norvane";
    // The publisher's page, opened where a storefront would show it.
    std::string publisher_page = "https://mossvik.example.com";
    // The game's application number on the social network, and the network's home page.
    std::string facebook_app_id = "100000000000001";
    std::string facebook_home_page = "https://social.norvane.example.com";
    // The two networks' web share pages.
    std::string twitter_share_page = "https://share.norvane.example.com/intent/tweet";
    std::string facebook_share_page = "https://share.norvane.example.com/dialog/feed";
    // The publisher's news service, the game's web service while empty, and this game's number there.
    std::string news_service;
    std::string news_app_id = "4";
    // The scenes an "open:" link of a news may load.
    std::vector<std::string> news_scenes = {"MainMenu", "Credits", "Campagne1", "Personnage1", "Dailyrun_Parametres"};

    // The settings in use; the defaults until Load runs.
    static const OnlineSettings& Current();
    // Reads the shipped file, then `userFile` over it, then the flag; logs one warning per malformed
    // file or entry and names the entries a layer overrode, never their values.
    static OnlineSettings Read(const std::filesystem::path& shippedFile, const std::filesystem::path& userFile,
                               const std::optional<std::string>& webServiceFlag);
    // Start-up: the asset folder's settings/online.json and the user data folder's online.json.
    static void Load(const std::optional<std::string>& webServiceFlag);
    static void Set(const OnlineSettings& settings);
    // `--news-service`: the news service for this run, when it is an http or https address.
    static void SetNewsService(const std::string& address);

    // An http or https address with its trailing "/" removed; nullopt when it is not one.
    static std::optional<std::string> NormaliseAddress(std::string_view address);
};

}  // namespace norvane
