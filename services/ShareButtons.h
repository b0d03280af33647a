// The share buttons: two open the networks' web share pages with fixed texts, two do nothing.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace norvane {

// The two classes with an Address split their work in two: the static Address builds a link from
// its arguments and the current settings, and a share method opens it. Clickmoi is the handler
// bound for scene buttons and calls that share method. None of the four components holds state of
// its own.
class TwitterButton : public engine::Component {
  public:
    static void Share(std::string_view text, std::string_view url, std::string_view related, std::string_view lang);
    static std::string Address(std::string_view text, std::string_view url, std::string_view related,
                               std::string_view lang);
    void Clickmoi();
};

class FacebookButton : public engine::Component {
  public:
    // Needs an instance, unlike TwitterButton::Share, although it reads no member.
    void ShareToFacebook(std::string_view linkParameter, std::string_view nameParameter,
                         std::string_view captionParameter, std::string_view descriptionParameter,
                         std::string_view pictureParameter, std::string_view redirectParameter);
    static std::string Address(std::string_view link, std::string_view name, std::string_view caption,
                               std::string_view description, std::string_view picture, std::string_view redirect);
    void Clickmoi();
};

// RegisterShareButtons binds this class and its handler by name, so renaming either means changing
// it there too.
class BoutonFacebook : public engine::Component {
  public:
    void ShareScreenshotOnFacebook() {}
};

class BoutonTwitter : public engine::Component {
  public:
    void ShareScreenshotOnTwitter() {}
};

void RegisterShareButtons();

}  // namespace norvane
