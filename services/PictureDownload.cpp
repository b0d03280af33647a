/*
 * Fetches one picture as a coroutine: it checks the address, starts the request, waits for it to
 * finish, then registers the bytes under the sprite name. Whichever way it ends, `done` is called
 * once if it is set.
 */
#include "services/PictureDownload.h"

#include <memory>

#include "platform/DownloadedPicture.h"
#include "platform/Http.h"
#include "services/OnlineSettings.h"

namespace norvane {

engine::Routine DownloadPicture(std::string url, std::string sprite, std::function<void(const std::string& why)> done) {
    if (!engine::IsWebAddress(url)) {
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
    // A reference into the operation, which `op` keeps alive until the coroutine ends.
    const engine::HttpResponse& res = op->Response();
    std::string why = res.Failure();
    if (why.empty()) engine::DownloadedPicture::Register(sprite, res.body, why);
    if (done) done(why);
}

}  // namespace norvane
