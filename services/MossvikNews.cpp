/*
 * Fetches news over HTTP, parses it and keeps a local record of which items were read or clicked.
 * An AbstractService runs its request as a routine on a component, stores the reply and ends in
 * OnFinished, which calls either the done or the error callback. NewsList and ServerError parse
 * replies without throwing and report a reason instead. MossvikNewsConfig holds the record in
 * memory and reloads it from its file before adding an id, then writes it back.
 */
#include "services/MossvikNews.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/TextFile.h"
#include "platform/Url.h"
#include "services/OnlineSettings.h"

namespace norvane::MossvikNewsEngine {
namespace {

std::string Text(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    // A missing field and one of another type both read as empty, so a malformed item loses that
    // field and not the whole list.
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string AppConfig::APP_ID() { return OnlineSettings::Current().news_app_id; }

std::string AbstractService::SERVER_URL() {
    const OnlineSettings& s = OnlineSettings::Current();
    return s.news_service.empty() ? s.web_service : s.news_service;
}

std::string ServerError::ToString() const {
    return "[ServerError: errorCode=" + std::to_string(errorCode) + ", errorMessage=" + errorMessage + "]";
}

std::optional<ServerError> ServerError::Read(std::string_view body, std::string& why) {
    // The last argument turns exceptions off; bad JSON comes back as a discarded value.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "the reply is not a JSON object";
        return std::nullopt;
    }
    const auto code = j.find("errorCode");
    const auto message = j.find("errorMessage");
    // Both fields must be present with the right types. OnFinished relies on this strictness to
    // tell an error record from an ordinary reply.
    if (code == j.end() || !code->is_number_integer() || message == j.end() || !message->is_string()) {
        why = "the reply is not an error record";
        return std::nullopt;
    }
    const auto c = code->get<std::int64_t>();
    // A code too large for an int, such as 3000000000, becomes 0, but the record still counts as
    // an error with its message.
    return ServerError{c >= INT32_MIN && c <= INT32_MAX ? static_cast<int>(c) : 0, message->get<std::string>()};
}

// Leaves newsId and action as they were; they are not part of what is gathered here.
void ServerRequest::fillWithInformations() {
    appId = AppConfig::APP_ID();
    lang = std::string(engine::LanguageName(engine::Device::systemLanguage()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Local time, written without a zone offset. With a four-digit year it takes 19 characters and
    // a terminator, well within the buffer.
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    datetime = buf;
    platform = GetPlatform();
}

std::string ServerRequest::GetParamInUrl() const {
    return "appId=" + engine::PercentEncode(appId) + "&lang=" + engine::PercentEncode(lang) +
           "&platform=" + std::to_string(platform);
}

std::string ServerRequest::ToJson() const {
    nlohmann::ordered_json j;
    j["newsId"] = newsId;
    j["appId"] = appId;
    j["lang"] = lang;
    j["platform"] = platform;
    j["datetime"] = datetime;
    j["action"] = static_cast<int>(action);
    // Invalid UTF-8 is replaced in the output; the default handler would throw instead.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> MossvikNews::GetImageUrl() const {
    // The ordinary picture wins over the large one when both are given.
    if (!imageUrl.empty()) return imageUrl;
    if (!largeImageUrl.empty()) return largeImageUrl;
    return std::nullopt;
}

std::optional<NewsList> NewsList::Read(std::string_view body, std::string& why) {
    // Checked before parsing, so an oversized body costs no parsing work.
    if (body.size() > kMaxBytes) {
        why = "the list is over 256 KiB";
        return std::nullopt;
    }
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "the list is not a JSON object";
        return std::nullopt;
    }
    const auto all = j.find("news");
    if (all == j.end() || !all->is_array()) {
        why = "the list has no \"news\" list";
        return std::nullopt;
    }
    NewsList list;
    for (const auto& n : *all) {
        // Counts accepted items: those skipped for not being objects or for lacking an id take no
        // place in the limit.
        if (list.news.size() == kMaxNews) break;
        if (!n.is_object()) continue;
        MossvikNews m;
        m.id = Text(n, "id");
        // The id is the one field an item cannot do without, as the read and clicked lists store
        // nothing else.
        if (m.id.empty()) continue;
        m.created = Text(n, "created");
        m.title = Text(n, "title");
        m.text = Text(n, "text");
        m.button = Text(n, "button");
        m.link = Text(n, "link");
        m.imageUrl = Text(n, "imageUrl");
        m.largeImageUrl = Text(n, "largeImageUrl");
        if (const auto s = n.find("showOnlyOnce"); s != n.end() && s->is_boolean()) m.showOnlyOnce = s->get<bool>();
        list.news.push_back(std::move(m));
    }
    return list;
}

std::string NewsSave::ToText() const {
    nlohmann::ordered_json j;
    j["isFirstLaunch"] = isFirstLaunch;
    j["alreadyReadNews"] = alreadyReadNews;
    j["alreadyClickedNews"] = alreadyClickedNews;
    // Written as a single line. Line breaks inside ids are escaped by JSON, so ReadWithPath can
    // strip raw ones without changing the data.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<NewsSave> NewsSave::Read(std::string_view text) {
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    NewsSave s;
    const auto first = j.find("isFirstLaunch");
    // This field is required, while the two id lists may be absent. A list that is present but is
    // not an array makes the whole record unreadable.
    if (first == j.end() || !first->is_boolean()) return std::nullopt;
    s.isFirstLaunch = first->get<bool>();
    // The pairs hold pointers into s, so the loop fills the record that is returned.
    for (auto [key, list] : {std::pair{"alreadyReadNews", &s.alreadyReadNews},
                             std::pair{"alreadyClickedNews", &s.alreadyClickedNews}}) {
        const auto it = j.find(key);
        if (it == j.end()) continue;
        if (!it->is_array()) return std::nullopt;
        for (const auto& id : *it)
            if (id.is_string()) list->push_back(id.get<std::string>());
    }
    return s;
}

bool AbstractService::IsDone() const {
    std::lock_guard lock(m_Handle);
    return m_IsDone;
}

void AbstractService::SetIsDone(bool value) {
    std::lock_guard lock(m_Handle);
    m_IsDone = value;
}

// The routine uses this service's members after the wait, so the service must live until the
// routine ends.
void AbstractService::Start(engine::Component& owner) { owner.StartRoutine(sendRequest()); }

engine::Routine AbstractService::sendRequest() {
    engine::HttpRequest req;
    req.url = SERVER_URL() + GetServerPage();
    req.method = method;
    // The body is encoded for methods other than GET; a GET carries its data in the address.
    if (method != "GET") req.body = JSONEncode();
    req.headers = {{"version", "0.9"}, {"Content-Type", "application/json"}};
    req.timeoutSeconds = OnlineSettings::Current().request_timeout_seconds;
    // One byte above what NewsList::Read accepts, so a list of exactly the permitted size stays
    // below this cap.
    req.maxBytes = NewsList::kMaxBytes + 1;
    std::shared_ptr<engine::HttpOperation> op = engine::Http::Start(std::move(req));
    const engine::WaitUntil arrived{[op] { return op->Done(); }};
    co_await arrived;
    const engine::HttpResponse& res = op->Response();
    // Without an error text, any non-negative status is stored as 200, even 404. OnFinished then
    // judges such a reply by its body.
    statusCode = !res.error.empty() || res.status < 0 ? res.status : 200;
    response = res.body;
    OnFinished();
}

void AbstractService::OnFinished() {
    std::string why;
    const auto record = ServerError::Read(response, why);
    // An error record counts as a failure even with status 200. Here a parse failure is the good
    // case: it means the body is not an error record.
    if (statusCode == 200 && !record) {
        if (done_) done_();
        return;
    }
    if (!error_) return;
    // This one message ends the request silently, with neither callback run.
    if (record && record->errorMessage == "ERROR_CLIENT_OUTDATED") return;
    // Without a record, the error has code 0 and the parser's reason as its message.
    serverError = record ? *record : ServerError{0, why};
    error_();
}

std::string NotificationService::GetServerPage() const {
    ServerRequest fresh;
    return "/api/news?" + fresh.GetParamInUrl();
}

}  // namespace norvane::MossvikNewsEngine

namespace norvane {

using MossvikNewsEngine::NewsSave;

std::string MossvikNewsConfig::FilePath() { return (engine::Device::DataFolder() / fileName).string(); }

std::string MossvikNewsConfig::ReadWithPath(const std::string& filePath) {
    const auto text = engine::ReadTextFile(filePath);
    if (!text) return {};
    std::string joined;
    for (char c : *text)
        if (c != '\n') joined += c;
    return joined;
}

bool MossvikNewsConfig::WriteInFilePath(const std::string& filePath, const std::string& json) {
    return engine::ReplaceFile(filePath, json);
}

// Leaves newsSaved filled on every path, which the Add methods rely on when they dereference it. A
// missing or empty file gives a default record.
void MossvikNewsConfig::LoadSave() {
    const std::string text = ReadWithPath(FilePath());
    if (text.empty()) {
        newsSaved = NewsSave{};
        return;
    }
    if (auto s = NewsSave::Read(text)) {
        newsSaved = std::move(*s);
        return;
    }
    // Kept aside for a look, and not a first launch: the record existed.
    std::error_code ec;
    // Moved away because the next Save would otherwise overwrite it. The error code keeps a failed
    // rename from throwing.
    std::filesystem::rename(FilePath(), FilePath() + ".corrupt", ec);
    engine::Log::Warning("News: the record newsAlreadyRead is unreadable; kept as newsAlreadyRead.corrupt");
    newsSaved = NewsSave{};
    newsSaved->isFirstLaunch = false;
}

void MossvikNewsConfig::Save() {
    if (!newsSaved) return;
    if (!WriteInFilePath(FilePath(), newsSaved->ToText())) engine::Log::Warning("News: the record cannot be written");
}

void MossvikNewsConfig::AddNewsAsRead(const std::string& newsId) {
    // Loading first replaces what is in memory, so changes not yet saved are lost. The id is
    // appended without looking for an earlier copy.
    LoadSave();
    newsSaved->alreadyReadNews.push_back(newsId);
    Save();
}

void MossvikNewsConfig::AddNewsAsClicked(const std::string& newsId) {
    LoadSave();
    newsSaved->alreadyClickedNews.push_back(newsId);
    Save();
}

float MossvikNewsConfig::DiagonalInches(int width, int height, float dpi) {
    // A screen of 1200 by 1600 at 400 dpi measures 3 by 4 inches, hence 5 diagonally. A dpi of 0
    // gives no finite result.
    const float w = static_cast<float>(width) / dpi, h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

float MossvikNewsConfig::DeviceDiagonalSizeInInches() {
    const float d = DiagonalInches(engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi());
    engine::Log::Info("Getting device inches: " + std::to_string(d));
    return d;
}

bool MossvikNewsConfig::isPhone() {
    const float d = DeviceDiagonalSizeInInches();
    // A size that is not finite counts as no phone; exactly 6.5 inches still counts as one.
    return std::isfinite(d) && d <= 6.5f;
}

}  // namespace norvane
