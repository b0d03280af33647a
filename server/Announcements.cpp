/*
 * Answers requests for announcement files: one route splits the path into folder and file, Served
 * checks both, and only then is a path built under the content folder.
 */
#include "server/Announcements.h"

#include <httplib.h>

#include <array>

#include "server/ReferenceService.h"
#include "server/Replies.h"

namespace norvane::service {

std::filesystem::path Announcements::ContentDir() { return NORVANE_SERVICE_CONTENT_DIR; }

bool Announcements::Served(std::string_view folder, std::string_view file) {
    static constexpr std::array<std::string_view, 4> kFiles = {"titre.txt", "texte.txt", "url_Android.txt",
                                                               "image.png"};
    // Letters alone leave no room for dots or separators, so the joined path stays inside a direct
    // subfolder of the content folder.
    if (folder.empty() || folder.size() > 32) return false;
    for (char c : folder)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    for (std::string_view f : kFiles)
        if (f == file) return true;
    return false;
}

void Announcements::AddRoutes(ReferenceService&, httplib::Server& server) {
    server.Get(R"(/Announcement/([^/]*)/([^/]*))", [](const httplib::Request& req, httplib::Response& res) {
        const std::string folder = req.matches[1], file = req.matches[2];
        // Set before the check, so a refused name leaves with 404 instead of the library's default
        // 200.
        res.status = 404;
        if (!Served(folder, file)) return;
        FileReply(res, ContentDir() / folder / file, file == "image.png" ? "image/png" : "text/plain; charset=utf-8");
    });
}

}  // namespace norvane::service
