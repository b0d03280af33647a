/*
 * Fetches the publisher's news and shows it, one news in a window or several as small windows in a
 * panel. Start sends a NotificationService request, and its success callback parses the reply,
 * picks the news and hands it to LoadNews, which fills the texts, fetches a picture if there is
 * one and ends in DisplayNews. Both classes rely on the record in MossvikNewsConfig::newsSaved,
 * which decides what the window opens and whether a view or click statistic is sent. Panel items
 * take the same LoadNews path, but with isSmall set so that their own Start requests nothing.
 */
#include "services/MossvikNewsWindow.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "services/OnlineSettings.h"
#include "services/PictureDownload.h"

namespace norvane {
namespace {

using namespace MossvikNewsEngine;

bool Contient(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Montrer(engine::SceneObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

}  // namespace

void MossvikNewsWindow::Start() {
    loadedSprite.clear();
    // A panel item only shows the news it is given.
    if (isSmall) return;
    // The flag is static and is cleared before the request goes out, so a later window in the same
    // run stops here even if the first one failed to get a list or found nothing to show.
    if (!MossvikNewsConfig::firstTimeOnTheScene) return;
    MossvikNewsConfig::firstTimeOnTheScene = false;
    Montrer(content.get(), false);
    MossvikNewsConfig::Init();
    // Init has to come first: newsSaved is an optional and is dereferenced here without a check.
    if (MossvikNewsConfig::newsSaved->isFirstLaunch) {
        MossvikNewsConfig::newsSaved->isFirstLaunch = false;
        // Saved before returning, so the next run is no longer taken for the first launch.
        MossvikNewsConfig::Save();
        return;
    }
    // Kept in a member because GetNewsSuccess reads the response from it after Start has returned.
    notificationService = std::make_unique<NotificationService>(
        ServerRequest(), [this] { GetNewsSuccess(); }, [this] { GetNewsFailed(); });
    notificationService->Start(*this);
}

void MossvikNewsWindow::GetNewsSuccess() {
    std::string why;
    const auto list = NewsList::Read(notificationService->response, why);
    if (!list) {
        engine::Log::Warning("News: the list is unreadable (" + why + "); nothing shown");
        return;
    }
    // List order decides. With "a" and "b" already read, and only "b" having showOnlyOnce false, a
    // list of a, b, c opens "b" and never reaches "c". If no news qualifies, content stays hidden
    // as Start left it.
    const auto& read = MossvikNewsConfig::newsSaved->alreadyReadNews;
    for (const MossvikNews& n : list->news)
        if (!Contient(read, n.id) || !n.showOnlyOnce) return LoadNews(n);
}

void MossvikNewsWindow::GetNewsFailed() {}

void MossvikNewsWindow::LoadNewsAsSmall(MossvikNews news) {
    isSmall = true;
    LoadNews(std::move(news));
}

// The news is stored before anything else because DisplayNews takes no argument and reads
// newsDisplayed. Without a picture address it is called at once; otherwise the download's callback
// calls it, after success and failure alike, so a missing picture never holds back the text.
void MossvikNewsWindow::LoadNews(MossvikNews news) {
    newsDisplayed = std::move(news);
    if (titleText) titleText->text = newsDisplayed->title;
    if (contentText) contentText->text = newsDisplayed->text;
    if (buttonText) buttonText->text = newsDisplayed->button;
    const auto url = newsDisplayed->GetImageUrl();
    if (!url) return DisplayNews();
    const std::string sprite = "Downloaded/News/" + newsDisplayed->id;
    StartRoutine(DownloadPicture(*url, sprite, [this, sprite](const std::string& why) {
        // An empty reason means success. On failure loadedSprite is left alone, and DisplayNews
        // assigns no sprite while it is empty.
        if (why.empty())
            loadedSprite = sprite;
        else
            engine::Log::Warning("News: no picture (" + why + "); shown without it");
        DisplayNews();
    }));
}

void MossvikNewsWindow::DisplayNews() {
    if (!newsDisplayed) return;
    Montrer(blur.get(), false);
    Montrer(content.get(), true);
    // A small window leaves Start before Init, so it cannot count on its own start-up having
    // loaded the record.
    if (!MossvikNewsConfig::newsSaved) MossvikNewsConfig::Init();
    // The view is counted only while the id is missing from the read list, so a news that is shown
    // every time does not send a VIEW at each display.
    if (!Contient(MossvikNewsConfig::newsSaved->alreadyReadNews, newsDisplayed->id)) {
        MossvikNewsConfig::AddNewsAsRead(newsDisplayed->id);
        engine::Log::Info("send analytics");
        Statistique(ActionTypeOnNews::VIEW);
    }
    if (auto* a = GetComponent<engine::Animator>()) a->SetTrigger(MossvikNewsConfig::isPhone() ? "showMobile" : "show");
    Montrer(imageContent.get(), !newsDisplayed->imageUrl.empty());
    if (largeImage) Montrer(largeImage->object(), !newsDisplayed->largeImageUrl.empty());
    // The small picture takes precedence: when both addresses are set, only `image` receives the
    // sprite and the texts stay. With a large picture alone, the title and text are emptied and
    // the picture stands in for them.
    if (!newsDisplayed->imageUrl.empty()) {
        if (image && !loadedSprite.empty()) image->sprite = loadedSprite;
    } else if (!newsDisplayed->largeImageUrl.empty()) {
        if (largeImage && !loadedSprite.empty()) largeImage->sprite = loadedSprite;
        if (titleText) titleText->text.clear();
        if (contentText) contentText->text.clear();
    }
}

void MossvikNewsWindow::Statistique(ActionTypeOnNews action) {
    if (!newsDisplayed) return;
    // The member keeps the service alive after this method returns; StatsSavedError reads the
    // response from it.
    statsService = std::make_unique<StatsService>(
        ServerRequest(newsDisplayed->id, action), [this] { StatsSavedSuccess(); }, [this] { StatsSavedError(); });
    statsService->Start(*this);
}

void MossvikNewsWindow::Close() {
    Statistique(ActionTypeOnNews::CLOSE);
    object()->SetActive(false);
}

// Acts on three forms of link: a listed scene, the publisher's page and a web address. The caller
// must have checked newsDisplayed, because the special page branch dereferences it.
void MossvikNewsWindow::OuvrirLien(const std::string& link) {
    const auto& scenes = OnlineSettings::Current().news_scenes;
    if (link.rfind("open:", 0) == 0) {
        // Drops the five characters of the prefix, so "open:Arena" gives "Arena". A scene that is
        // not in news_scenes falls through to the warning at the end.
        const std::string scene = link.substr(5);
        if (std::find(scenes.begin(), scenes.end(), scene) != scenes.end()) {
            engine::SceneManager::LoadScene(scene);
            return;
        }
    } else if (link == "special:mossvikPage") {
        engine::Log::Info("open special page");
        engine::Device::OpenURL(OnlineSettings::Current().publisher_page);
        // ShowMore records the click only after this method returns, so the list still shows the
        // state before the current click. Recording it earlier would make a first click look like
        // a repeated one.
        if (Contient(MossvikNewsConfig::newsSaved ? MossvikNewsConfig::newsSaved->alreadyClickedNews
                                                  : std::vector<std::string>{},
                     newsDisplayed->id))
            engine::Log::Error("already read");
        else
            Invoke(&MossvikNewsWindow::ShowSpecialGift, 2.0);
        return;
    } else if (engine::IsWebAddress(link)) {
        engine::Device::OpenURL(link);
        return;
    }
    // Only the listed scenes, the publisher's page and web addresses: a reply must not load any scene.
    engine::Log::Warning("News: the link is neither a listed scene nor a web address; nothing opened");
}

void MossvikNewsWindow::ShowMore() {
    if (newsDisplayed && !newsDisplayed->link.empty()) OuvrirLien(newsDisplayed->link);
    if (MossvikNewsConfig::newsSaved && newsDisplayed) {
        // The ACTION statistic goes out only while the id is missing from the clicked list,
        // whereas the link above is opened at each click.
        if (Contient(MossvikNewsConfig::newsSaved->alreadyClickedNews, newsDisplayed->id)) {
            engine::Log::Info("new save alreadyReadNews already contains it");
        } else {
            engine::Log::Info("send analytics");
            Statistique(ActionTypeOnNews::ACTION);
            MossvikNewsConfig::AddNewsAsClicked(newsDisplayed->id);
            engine::Log::Info("add news in add already click : " + newsDisplayed->id);
        }
    } else {
        engine::Log::Error("something is null !");
    }
    // A small window stays in its panel after the click; the full window closes.
    if (!isSmall) object()->SetActive(false);
}

void MossvikNewsWindow::ShowSpecialGift() {}

void MossvikNewsWindow::StatsSavedSuccess() {
    if (MossvikNewsConfig::showDebug) engine::Log::Info("News: statistic saved");
}

void MossvikNewsWindow::StatsSavedError() {
    engine::Log::Error("Can't save stat : " + (statsService ? statsService->response : std::string()));
}

void MossvikNewsPanel::Start() {
    if (!MossvikNewsConfig::newsPanelIsDisplayedOnMobile) {
        object()->SetActive(false);
        return;
    }
    // The panel does not look at firstTimeOnTheScene, so it requests the list at each of its
    // starts, not once per run.
    MossvikNewsConfig::Init();
    notificationService = std::make_unique<NotificationService>(
        ServerRequest(), [this] { GetNewsSuccess(); }, [this] { GetNewsFailed(); });
    notificationService->Start(*this);
}

void MossvikNewsPanel::GetNewsSuccess() {
    std::string why;
    const auto parsed = NewsList::Read(notificationService->response, why);
    if (!parsed) {
        engine::Log::Warning("News: the list is unreadable (" + why + "); nothing shown");
        return;
    }
    LoadNews(parsed->news);
}

void MossvikNewsPanel::GetNewsFailed() {}

void MossvikNewsPanel::LoadNews(const std::vector<MossvikNews>& newsList) {
    if (itemTemplate.empty() || !list) return;
    // Five news with a limit of 3 give three items, and two news give two. A negative limit
    // becomes a huge unsigned number, so the list size alone would decide.
    const std::size_t n = std::min(newsList.size(), static_cast<std::size_t>(MossvikNewsConfig::maxNewsDisplayedInPanel));
    for (std::size_t i = 0; i < n; ++i) {
        engine::SceneObject* o = engine::Instantiate(itemTemplate.path, &list->transform());
        if (!o) return;
        o->SetActive(true);
        o->transform().SetLocalScale({1, 1, 1});
        o->transform().SetLocalPosition({0, 0, 0});
        auto* w = o->GetComponent<MossvikNewsWindow>();
        if (!w) continue;
        // Hidden until DisplayNews turns it on, so the item does not show the template's contents
        // while its picture loads.
        if (w->content) w->content->SetActive(false);
        // Has to be set before the item's Start runs. Otherwise that Start would pass its first
        // check and could use up the main window's single turn in this run.
        w->SetSmall();
        w->LoadNews(newsList[i]);
    }
}

void MossvikNewsWindow::Register() {
    using W = MossvikNewsWindow;
    engine::ComponentRegistry::Register<W>("MossvikNewsWindow")
        .Field("content", &W::content)
        .Field("blur", &W::blur)
        .Field("titleText", &W::titleText)
        .Field("contentText", &W::contentText)
        .Field("imageContent", &W::imageContent)
        .Field("image", &W::image)
        .Field("largeImage", &W::largeImage)
        .Field("closeButton", &W::closeButton)
        .Field("buttonText", &W::buttonText)
        .Method("Close", &W::Close)
        .Method("ShowMore", &W::ShowMore);
    using P = MossvikNewsPanel;
    engine::ComponentRegistry::Register<P>("MossvikNewsPanel")
        .Field("latestNewsText", &P::latestNewsText)
        .Field("list", &P::list)
        .Field("itemTemplate", &P::itemTemplate);
}

}  // namespace norvane
