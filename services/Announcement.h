// The main menu's announcement panel: a title, a text, a link and a picture published on the game's web
// service for each language, fetched at start and at every language change; a tap opens the link.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Announcement : public engine::Component {
  public:
    static constexpr std::size_t kTextMax = 4 * 1024;

    engine::Ref<engine::SceneObject> MonPanel;
    engine::Ref<engine::Image> MonImage;
    engine::Ref<engine::Text> MonTitre, MonTexte;
    engine::Ref<engine::Button> MonBouton;
    std::string LoadedTitre, LoadedTexte, LoadedURL;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void onChangement();
    void onAffichage();
    void ClickMe();

    // The folder of a language key, as one path segment ("" stays "").
    static std::string Dossier(std::string_view langue);
    // A downloaded text as the panel takes it; "" (with a log line) when it is over kTextMax.
    static std::string Texte(std::string_view file, std::string text);

    static void Register();

  private:
    void Image(std::string path);
    std::string sprite_;
};

}  // namespace norvane
