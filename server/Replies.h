// The replies and query values every endpoint group of the reference service reads and writes alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace norvane::service {

// A plain UTF-8 text reply.
void Text(httplib::Response& res, const std::string& body, int status = 200);
// The one value of a query key; nullopt when it is missing or sent twice.
std::optional<std::string> Only(const httplib::Request& req, const char* key);
// The file's bytes with `type`, or a 404 when it cannot be read.
void FileReply(httplib::Response& res, const std::filesystem::path& file, const std::string& type);

}  // namespace norvane::service
