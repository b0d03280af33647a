// The news window of the main menu: once per run, and never at the very first launch, it shows the first news
// of the publisher that is unread or shown every time; the news panel shows the first three as small windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/MossvikNews.h"

namespace norvane {

class MossvikNewsWindow : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> content, blur;
    engine::Ref<engine::Text> titleText, contentText;
    engine::Ref<engine::SceneObject> imageContent;
    engine::Ref<engine::Image> image, largeImage;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> buttonText;

    void Start() override;

    void GetNewsSuccess();
    void GetNewsFailed();
    void LoadNews(MossvikNewsEngine::MossvikNews news);
    void LoadNewsAsSmall(MossvikNewsEngine::MossvikNews news);
    void DisplayNews();
    void Close();
    void ShowMore();
    void ShowSpecialGift();
    void StatsSavedSuccess();
    void StatsSavedError();

    // Marks the window as an item of the news panel before its start runs.
    void SetSmall() { isSmall = true; }
    const std::optional<MossvikNewsEngine::MossvikNews>& Displayed() const { return newsDisplayed; }

    static void Register();

  private:
    void Statistique(MossvikNewsEngine::ActionTypeOnNews action);
    void OuvrirLien(const std::string& link);

    std::string loadedSprite;
    std::unique_ptr<MossvikNewsEngine::NotificationService> notificationService;
    std::unique_ptr<MossvikNewsEngine::StatsService> statsService;
    std::optional<MossvikNewsEngine::MossvikNews> newsDisplayed;
    bool isSmall = false;
};

class MossvikNewsPanel : public engine::Component {
  public:
    engine::Ref<engine::Text> latestNewsText;
    engine::Ref<engine::SceneObject> list;
    engine::TemplateRef itemTemplate;

    void Start() override;
    void LoadNews(const std::vector<MossvikNewsEngine::MossvikNews>& newsList);
    void GetNewsSuccess();
    void GetNewsFailed();

  private:
    std::unique_ptr<MossvikNewsEngine::NotificationService> notificationService;
};

}  // namespace norvane
