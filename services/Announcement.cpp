/*
 * Fills the announcement panel from four separate downloads. onChangement hides the panel, empties
 * the loaded texts and starts the requests for the current language; each one calls onAffichage
 * when it finishes, in whatever order they arrive. onAffichage shows the panel once title, text
 * and link are all present. The picture is not waited for, and a text that fails stays empty and
 * so keeps the panel hidden.
 */
#include "services/Announcement.h"

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Url.h"
#include "services/GameWebService.h"
#include "services/OnlineSettings.h"
#include "services/PictureDownload.h"

namespace norvane {

std::string Announcement::Dossier(std::string_view langue) { return engine::PercentEncode(langue); }

std::string Announcement::Texte(std::string_view file, std::string text) {
    // The limit is in bytes, not characters: 4096 pass, 4097 are dropped. Dropping a text has the
    // same effect as a failed download.
    if (text.size() > kTextMax) {
        engine::Log::Warning("Announcement: " + std::string(file) + " is over 4 KiB; left out");
        return {};
    }
    return text;
}

void Announcement::OnEnable() { Localisation::onChangementLangueE.Add(this, &Announcement::onChangement); }

void Announcement::OnDisable() { Localisation::onChangementLangueE.Remove(this, &Announcement::onChangement); }

void Announcement::Start() { onChangement(); }

void Announcement::onChangement() {
    if (MonPanel) MonPanel->SetActive(false);
    LoadedTitre.clear();
    LoadedTexte.clear();
    LoadedURL.clear();
    const std::string base = "/Announcement/" + Dossier(SolidPlayerPrefs::GetString("Langue", "")) + "/";
    // The member pointer tells the shared callback which text to fill. The file name is captured
    // as a bare pointer, so callers must pass string literals, which outlive the request.
    auto texte = [this, base](const char* file, std::string Announcement::*field) {
        StartRoutine(GameWebService::Get(base + file, {}, [this, field, file](const WebReply& r) {
            if (r.ok) this->*field = Texte(file, r.text);
            onAffichage();
        }));
    };
    texte("titre.txt", &Announcement::LoadedTitre);
    texte("texte.txt", &Announcement::LoadedTexte);
    texte("url_Android.txt", &Announcement::LoadedURL);
    Image(base + "image.png");
}

void Announcement::Image(std::string path) {
    // The object's address gives two live panels different sprite names. The name is made once and
    // used again at each language change.
    if (sprite_.empty()) sprite_ = "Downloaded/Announcement/" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    StartRoutine(DownloadPicture(OnlineSettings::Current().web_service + path, sprite_, [this](const std::string& why) {
        // An empty reason means success. On failure the sprite is left alone, and onAffichage
        // still runs.
        if (why.empty() && MonImage) MonImage->sprite = sprite_;
        if (!why.empty()) engine::Log::Warning("Announcement: no picture (" + why + "); the panel keeps its own");
        onAffichage();
    }));
}

void Announcement::onAffichage() {
    if (MonTitre) MonTitre->text = LoadedTitre;
    if (MonTexte) MonTexte->text = LoadedTexte;
    // Tests the loaded strings rather than the widgets, so a missing text widget does not keep the
    // panel hidden.
    if (!LoadedTitre.empty() && !LoadedTexte.empty() && !LoadedURL.empty() && MonPanel) MonPanel->SetActive(true);
}

void Announcement::ClickMe() {
    // The link comes from a text file and may end in a line break, which would spoil the address.
    // A link made of blanks alone opens nothing.
    const std::string url(GameWebService::Trimmed(LoadedURL));
    if (url.empty()) return;
    // Only web addresses: the service's text must not hand any other scheme to the system.
    if (!engine::IsWebAddress(url)) {
        engine::Log::Warning("Announcement: the link is not a web address; nothing opened");
        return;
    }
    engine::Device::OpenURL(url);
}

void Announcement::Register() {
    using A = Announcement;
    // The registry knows members by these strings, so renaming a C++ member does not change its
    // registered name.
    engine::ComponentRegistry::Register<A>("Announcement")
        .Field("MonPanel", &A::MonPanel)
        .Field("MonImage", &A::MonImage)
        .Field("MonTitre", &A::MonTitre)
        .Field("MonTexte", &A::MonTexte)
        .Field("MonBouton", &A::MonBouton)
        .Method("onChangement", &A::onChangement)
        .Method("onAffichage", &A::onAffichage)
        .Method("ClickMe", &A::ClickMe);
}

}  // namespace norvane
