#include "platform/services/GameServices.h"

namespace engine {

bool GameServices::IsAuthenticated() {
    return authenticated_;
}

void GameServices::SignInLocal() {
    authenticated_ = true;
}

void GameServices::SignOutLocal() {
    authenticated_ = false;
}

}  // namespace engine
