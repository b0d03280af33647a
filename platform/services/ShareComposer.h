// The share composers of the game-services stand-in, one per network. There is no social-network app here:
// in the window the composer saves the screenshot as a PNG in the data folder's "shares" folder and opens the
// network's web share page with the text; headless no network is available.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class ShareComposer {
  public:
    enum class Network { Twitter, Facebook };
    using Completion = std::function<void(const std::string& result)>;

    static bool IsAvailable(Network network);
    // The web share page's address with the text as its "text" value.
    static std::string PageAddress(std::string_view sharePage, std::string_view text);

    ShareComposer(Network network, std::string text) : network_(network), text_(std::move(text)) {}
    void AttachScreenshot() { screenshot_ = true; }
    // Opens `sharePage` (an http or https address) and completes with "closed" on the next frame.
    void Show(std::string_view sharePage, Completion done);

  private:
    Network network_;
    std::string text_;
    bool screenshot_ = false;
};

}  // namespace engine
