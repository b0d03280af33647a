/*
 * Builds the text and file replies and reads single query values for the endpoint groups, setting
 * the status along with the body.
 */
#include "server/Replies.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace norvane::service {

void Text(httplib::Response& res, const std::string& body, int status) {
    res.status = status;
    res.set_content(body, "text/plain; charset=utf-8");
}

std::optional<std::string> Only(const httplib::Request& req, const char* key) {
    if (req.get_param_value_count(key) != 1) return std::nullopt;
    return req.get_param_value(key);
}

void FileReply(httplib::Response& res, const std::filesystem::path& file, const std::string& type) {
    // Set first, so the early return leaves a 404 without a body.
    res.status = 404;
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream s;
    s << in.rdbuf();
    res.status = 200;
    res.set_content(s.str(), type);
}

}  // namespace norvane::service
