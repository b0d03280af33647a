/*
 * Builds a canvas with a dark shade and a text listing in the current scene, then waits for input
 * to take it down. The listing is read from GameServices once, in Open, so later progress does not
 * show in an open view. Both ways out, Close and OnDestroy, hand over the same stored callback,
 * and whichever comes first empties it.
 */
#include "platform/services/AchievementsOverlay.h"

#include <cstdio>

#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

AchievementsOverlay* AchievementsOverlay::Open(std::function<void(const std::string&)> done) {
    SceneObject* root = CreateObject("AchievementsOverlay");
    root->AddComponent<RectTransform>();
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;
    SceneObject* shade = CreateObject("Shade", &root->transform());
    RectTransform* r = shade->AddComponent<RectTransform>();
    r->anchorMin = {0, 0};
    r->anchorMax = {1, 1};
    r->sizeDelta = {0, 0};
    shade->AddComponent<Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.92f);
    SceneObject* list = CreateObject("List", &root->transform());
    RectTransform* lr = list->AddComponent<RectTransform>();
    lr->sizeDelta = {1180, 740};
    Text* text = list->AddComponent<Text>();
    text->fontSize = 14;
    text->color = Color(0.92f, 0.9f, 0.85f, 1.0f);

    auto* overlay = root->AddComponent<AchievementsOverlay>();
    overlay->done_ = std::move(done);
    overlay->openedFrame_ = Time::frameCount();
    // Two columns of the 54 achievements, as "identifier  percent".
    const auto ids = GameServices::AchievementIds();
    std::string lines;
    // Each pass writes one row of two cells, so 54 identifiers give 27 rows; the inner bound lets
    // an odd count end in a single cell.
    for (std::size_t i = 0; i < ids.size(); i += 2) {
        for (std::size_t k = i; k < i + 2 && k < ids.size(); ++k) {
            // An unlock is stored apart from progress, so it is asked first and counts as 100.
            const double p = GameServices::IsAchievementUnlocked(ids[k]) ? 100.0 : GameServices::GetProgress(ids[k]);
            char cell[96];
            std::snprintf(cell, sizeof cell, "%-26s %6.1f %%      ", ids[k].c_str(), p);
            lines += cell;
        }
        lines += '\n';
    }
    overlay->listing_ = lines;
    text->text = lines;
    return overlay;
}

void AchievementsOverlay::Update() {
    // The click that opened it does not close it.
    if (Time::frameCount() <= openedFrame_) return;
    bool touched = false;
    for (const Touch& t : Input::touches()) touched = touched || t.phase == TouchPhase::Began;
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetMouseButtonDown(0) || touched) Close();
}

void AchievementsOverlay::Close() {
    // Taken out of the member before Destroy, so OnDestroy finds nothing to call and the callback
    // outlives this component.
    auto done = std::move(done_);
    done_ = nullptr;
    Destroy(object());
    if (done) done("");
}

void AchievementsOverlay::OnDestroy() {
    if (auto done = std::move(done_)) {
        // A moved-from std::function has no specified content, so it is cleared explicitly.
        done_ = nullptr;
        done("");
    }
}

}  // namespace engine
