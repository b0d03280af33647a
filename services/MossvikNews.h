// The client of the publisher's news service: the news list (GET) and one statistic per news (POST), and the
// local record of the news the player has read and clicked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace norvane::MossvikNewsEngine {

enum class Platform { UNKNOWN = 0, STEAM = 1, ANDROID = 2, IOS = 3, WP = 4, DRM_FREE = 10 };
enum class ActionTypeOnNews { VIEW = 1, CLOSE = 2, ACTION = 3 };
enum class ButtonType { READ_MORE = 0, DOWNLOAD = 1 };

struct AppConfig {
    // The news service's number of this game: the "news_app_id" setting.
    static std::string APP_ID();
    static constexpr bool IsDemo = false;
    static constexpr bool displayPopupAtFirstLaunch = false;
    static constexpr bool enableBlur = false;
};

struct ServerError {
    int errorCode = 0;
    std::string errorMessage;
    std::string ToString() const;
    // A JSON object with a number "errorCode" and a text "errorMessage" at its top level.
    static std::optional<ServerError> Read(std::string_view body, std::string& why);
};

struct ServerRequest {
    std::string newsId;
    std::string appId;
    std::string lang;
    int platform = 0;
    // Local time, "2026-03-15T12:00:00".
    std::string datetime;
    ActionTypeOnNews action = ActionTypeOnNews::VIEW;

    ServerRequest() { fillWithInformations(); }
    ServerRequest(std::string id, ActionTypeOnNews a) : newsId(std::move(id)), action(a) { fillWithInformations(); }
    void fillWithInformations();
    std::string GetParamInUrl() const;
    static int GetPlatform() { return static_cast<int>(Platform::ANDROID); }
    // The keys in field order, no spaces.
    std::string ToJson() const;
};

struct MossvikNews {
    std::string id;
    std::string created;
    std::string title;
    std::string text;
    std::string button;
    std::string link;
    std::string imageUrl;
    std::string largeImageUrl;
    bool showOnlyOnce = true;

    std::optional<std::string> GetImageUrl() const;
};

struct NewsList {
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxNews = 50;
    std::vector<MossvikNews> news;
    // Nullopt (with `why`) for a body too large, not a JSON object, or whose "news" is not a list.
    static std::optional<NewsList> Read(std::string_view body, std::string& why);
};

struct NewsSave {
    bool isFirstLaunch = true;
    std::vector<std::string> alreadyReadNews;
    std::vector<std::string> alreadyClickedNews;
    // One line, the keys in order, no spaces, a final line break.
    std::string ToText() const;
    static std::optional<NewsSave> Read(std::string_view text);
};

class AbstractService {
  public:
    using Callback = std::function<void()>;
    // The publisher's news service: the "news_service" setting.
    static std::string SERVER_URL();

    AbstractService(Callback done, Callback error) : done_(std::move(done)), error_(std::move(error)) {}
    virtual ~AbstractService() = default;

    bool IsDone() const;
    void SetIsDone(bool value);

    virtual std::string GetServerPage() const = 0;
    virtual std::string JSONEncode() const = 0;
    // Sends the request as a routine of `owner`: its callbacks never run once `owner` is disabled or gone.
    void Start(engine::Component& owner);

    std::string method = "POST";
    std::int64_t statusCode = 0;
    std::string response;
    ServerError serverError;

  protected:
    engine::Routine sendRequest();
    void OnFinished();

  private:
    mutable std::mutex m_Handle;
    bool m_IsDone = false;
    Callback done_, error_;
};

class NotificationService : public AbstractService {
  public:
    NotificationService(ServerRequest r, Callback done, Callback error)
        : AbstractService(std::move(done), std::move(error)), request(std::move(r)) {
        method = "GET";
    }
    std::string GetServerPage() const override;
    std::string JSONEncode() const override { return request.ToJson(); }
    ServerRequest request;
};

class StatsService : public AbstractService {
  public:
    StatsService(ServerRequest r, Callback done, Callback error)
        : AbstractService(std::move(done), std::move(error)), request(std::move(r)) {}
    std::string GetServerPage() const override { return "/api/stats"; }
    std::string JSONEncode() const override { return request.ToJson(); }
    ServerRequest request;
};

}  // namespace norvane::MossvikNewsEngine

namespace norvane {

class MossvikNewsConfig {
  public:
    static constexpr const char* version = "1.2.0";
    static constexpr const char* fileName = "newsAlreadyRead";
    static constexpr const char* fileNameClicked = "newsAlreadyClicked";
    static inline bool enableFakeNews = false;
    static inline bool showDebug = false;
    static inline bool newsPanelIsDisplayed = true;
    static inline bool newsPanelIsDisplayedOnMobile = true;
    static inline int maxNewsDisplayedInPanel = 3;
    static inline bool firstTimeOnTheScene = true;
    static inline std::optional<MossvikNewsEngine::NewsSave> newsSaved;

    static void Init() { LoadSave(); }
    static void LoadSave();
    static void Save();
    static void AddNewsAsRead(const std::string& newsId);
    static void AddNewsAsClicked(const std::string& newsId);
    static std::string ReadWithPath(const std::string& filePath);
    static bool WriteInFilePath(const std::string& filePath, const std::string& json);
    static bool IsMossvikNewsEnabled() { return true; }
    static bool isMobile() { return true; }
    static bool isPhone();
    static float DeviceDiagonalSizeInInches();
    static float DiagonalInches(int width, int height, float dpi);
    static std::string FilePath();
};

}  // namespace norvane
