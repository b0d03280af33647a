// The storefront's review window: hidden at creation, and nothing here shows it again.
#pragma once

#include "platform/Component.h"

namespace norvane {

class FenetreReviewSteam : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace norvane
