// The achievements view in the window: every achievement with its progress over the screen, closed by a
// click, a touch or Escape, which completes the view.
#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace engine {

class AchievementsOverlay : public Component {
  public:
    // Opens the overlay on the current scene; `done` runs once, when it closes (or its scene goes).
    static AchievementsOverlay* Open(std::function<void(const std::string& error)> done);

    void Update() override;
    void OnDestroy() override;

    const std::string& Listing() const { return listing_; }

  private:
    void Close();
    std::function<void(const std::string&)> done_;
    std::string listing_;
    int64_t openedFrame_ = 0;
};

}  // namespace engine
