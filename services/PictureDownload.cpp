#include "services/PictureDownload.h"

#include <memory>

#include "platform/DownloadedPicture.h"
#include "platform/Http.h"
#include "services/OnlineSettings.h"

namespace norvane {

bool IsWebAddress(std::string_view url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

engine::Routine DownloadPicture(std::string url, std::string sprite, std::function<void(const std::string& why)> done) {
    if (!IsWebAddress(url)) {
        if (done) done("not a web address");
        co_return;
    }
    engine::HttpRequest req;
    req.url = std::move(url);
    req.timeoutSeconds = OnlineSettings::Current().request_timeout_seconds;
    req.maxBytes = engine::DownloadedPicture::kMaxBytes;
    std::shared_ptr<engine::HttpOperation> op = engine::Http::Start(std::move(req));
    const engine::WaitUntil arrived{[op] { return op->Done(); }};
    co_await arrived;
    const engine::HttpResponse& res = op->Response();
    std::string why;
    if (!res.error.empty())
        why = res.error;
    else if (res.status < 200 || res.status > 299)
        why = "HTTP status " + std::to_string(res.status);
    else
        engine::DownloadedPicture::Register(sprite, res.body, why);
    if (done) done(why);
}

}  // namespace norvane
