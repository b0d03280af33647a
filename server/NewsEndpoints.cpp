/*
 * Serves news from a JSON file that is read and checked once, when the routes are added; requests
 * then share that parsed copy, so a later edit of the file does not reach them. The news handler
 * reads fields without testing them, relying on the checks in Load. Pictures are looked up by name
 * under the same content folder, and a posted statistic is checked and acknowledged but not kept.
 */
#include "server/NewsEndpoints.h"

#include <httplib.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/TextFile.h"
#include "server/Announcements.h"
#include "server/ReferenceService.h"
#include "server/Replies.h"

namespace norvane::service {
namespace {

const char* kOutdated = R"({"errorCode":426,"errorMessage":"ERROR_CLIENT_OUTDATED"})";

void Json(httplib::Response& res, const std::string& body, int status = 200) {
    res.status = status;
    res.set_content(body, "application/json");
}

// Load and the picture route share this rule, so a picture named in accepted content is one the
// route will look for. The minimum of 5 leaves one character before ".png", and without further
// dots or separators the name cannot lead out of the news folder.
bool PictureName(std::string_view name) {
    if (name.size() < 5 || name.size() > 64 || name.substr(name.size() - 4) != ".png") return false;
    for (char c : name.substr(0, name.size() - 4))
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

}  // namespace

// Stops at the first fault and puts its place in problem, such as "news[2].image"; on success
// problem is left untouched. The result is the raw text, which the caller parses again.
std::optional<std::string> NewsEndpoints::Load(const std::filesystem::path& file, std::string& problem) {
    const auto text = engine::ReadTextFile(file);
    auto fail = [&](const std::string& key) -> std::optional<std::string> {
        problem = "News content " + file.string() + ": " + key;
        return std::nullopt;
    };
    if (!text) return fail("cannot be read");
    // The false turns exceptions off: malformed text yields a discarded value, tested on the next
    // line.
    const auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    if (!j.contains("appId") || !j["appId"].is_string()) return fail("appId");
    if (!j.contains("news") || !j["news"].is_array()) return fail("news");
    for (std::size_t i = 0; i < j["news"].size(); ++i) {
        const auto& n = j["news"][i];
        const std::string at = "news[" + std::to_string(i) + "]";
        if (!n.is_object()) return fail(at);
        for (const char* key : {"id", "created", "link", "image"})
            if (!n.contains(key) || !n[key].is_string()) return fail(at + "." + key);
        if (!PictureName(n["image"].get<std::string>())) return fail(at + ".image");
        if (!n.contains("showOnlyOnce") || !n["showOnlyOnce"].is_boolean()) return fail(at + ".showOnlyOnce");
        // English is required because the news handler falls back to it for any language an entry
        // lacks.
        if (!n.contains("texts") || !n["texts"].is_object() || !n["texts"].contains("English")) return fail(at + ".texts");
        for (const auto& [lang, t] : n["texts"].items())
            for (const char* key : {"title", "text", "button"})
                if (!t.is_object() || !t.contains(key) || !t[key].is_string()) return fail(at + ".texts." + lang + "." + key);
    }
    return *text;
}

// Gives the name of the first field at fault, or nullopt when the statistic is acceptable; the
// route puts that name in its error message.
std::optional<std::string> NewsEndpoints::StatisticRefusal(std::string_view body) {
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "not a JSON object";
    for (const char* key : {"newsId", "appId", "lang"})
        if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty()) return key;
    if (!j.contains("platform") || !j["platform"].is_number_integer()) return "platform";
    if (!j.contains("action") || !j["action"].is_number_integer()) return "action";
    // Read as 64 bits so that a large number cannot wrap into the accepted range: 4294967297 cut
    // to 32 bits would pass as 1.
    const auto action = j["action"].get<std::int64_t>();
    if (action < 1 || action > 3) return "action";
    return std::nullopt;
}

bool NewsEndpoints::AddRoutes(ReferenceService& service, httplib::Server& server) {
    const auto file = Announcements::ContentDir() / "news.json";
    std::string problem;
    const auto text = Load(file, problem);
    // Fails before any route is added, so bad content also leaves the picture and statistics
    // routes unregistered.
    if (!text) {
        engine::Log::Error(problem);
        return false;
    }
    // The handler's copy of the pointer keeps the content alive after this method returns. Being
    // const, it can be read by several server threads, and a lookup cannot insert a missing key.
    auto content = std::make_shared<const nlohmann::json>(nlohmann::json::parse(*text));
    server.Get("/api/news", [&service, content](const httplib::Request& req, httplib::Response& res) {
        const std::string version = req.get_header_value("version");
        char* end = nullptr;
        const double v = version.empty() ? 0 : std::strtod(version.c_str(), &end);
        // The whole header must be one number: "1.2.3" stops at the second dot and is refused. The
        // negated comparison also refuses "nan", which a plain "less than" would let through.
        if (version.empty() || end != version.c_str() + version.size() || !(v >= kMinVersion))
            return Json(res, kOutdated, 426);
        nlohmann::ordered_json out;
        // Created up front so that an unknown appId still gets an empty list rather than a reply
        // without "news".
        out["news"] = nlohmann::ordered_json::array();
        const std::string lang = req.get_param_value("lang");
        if (req.get_param_value("appId") == (*content)["appId"].get<std::string>()) {
            for (const auto& n : (*content)["news"]) {
                const auto& texts = n["texts"];
                const auto& t = texts.contains(lang) ? texts[lang] : texts["English"];
                nlohmann::ordered_json o;
                o["id"] = n["id"];
                o["created"] = n["created"];
                o["title"] = t["title"];
                o["text"] = t["text"];
                o["button"] = t["button"];
                o["link"] = n["link"];
                // The address has to match the picture route registered below.
                o["imageUrl"] = service.Address() + "/api/news/image/" + n["image"].get<std::string>();
                o["largeImageUrl"] = "";
                o["showOnlyOnce"] = n["showOnlyOnce"];
                out["news"].push_back(std::move(o));
            }
        }
        Json(res, out.dump());
    });
    server.Get(R"(/api/news/image/([^/]*))", [](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        // Stands for names that the check refuses.
        res.status = 404;
        if (!PictureName(name)) return;
        FileReply(res, Announcements::ContentDir() / "news" / name, "image/png");
    });
    server.Post("/api/stats", [](const httplib::Request& req, httplib::Response& res) {
        if (const auto refused = StatisticRefusal(req.body))
            return Json(res, nlohmann::json{{"errorCode", 400}, {"errorMessage", "BAD_STATISTIC: " + *refused}}.dump(), 400);
        Json(res, "{}");
    });
    return true;
}

}  // namespace norvane::service
