/*
 * Shares a text by opening a web page, with an optional screenshot saved beside it for the player
 * to attach. Show reports through MainThreadQueue on both paths, so the callback does not run
 * inside the call.
 */
#include "platform/services/ShareComposer.h"

#include <chrono>

#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ScreenCapture.h"
#include "platform/Url.h"

namespace engine {

bool ShareComposer::IsAvailable(Network) {
    const Engine* engine = Engine::CurrentOrNull();
    return engine && !engine->config().headless;
}

std::string ShareComposer::PageAddress(std::string_view sharePage, std::string_view text) {
    // QueryString builds the whole query part, so `sharePage` is expected without one.
    return std::string(sharePage) + QueryString({{"text", std::string(text)}});
}

void ShareComposer::Show(std::string_view sharePage, Completion done) {
    if (!IsAvailable(network_)) {
        MainThreadQueue::Post([done = std::move(done)] {
            if (done) done("unavailable");
        });
        return;
    }
    if (screenshot_) {
        const auto dir = Device::DataFolder() / "shares";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        // Milliseconds in the name keep successive shares from overwriting each other, as in
        // "twitter-1700000000000.png".
        const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch()).count();
        const auto file =
            dir / ((network_ == Network::Twitter ? "twitter-" : "facebook-") + std::to_string(stamp) + ".png");
        // A failed capture is logged and the page still opens.
        if (!ScreenCapture::CaptureScreenshot(file)) Log::Warning("Share: the screenshot could not be saved");
    }
    Device::OpenURL(PageAddress(sharePage, text_));
    MainThreadQueue::Post([done = std::move(done)] {
        // Reports that the page was handed over; it does not wait for the player to finish there.
        if (done) done("closed");
    });
}

}  // namespace engine
