#include "services/Norvane_SaisonLeaderboard.h"

#include "platform/Log.h"

namespace norvane {

void Norvane_SaisonLeaderboard::Post_Battle_Score(int MonScore) {
    engine::Log::Info("Post_Battle_Score OK");
    Battle_Score = MonScore;
}

void Norvane_SaisonLeaderboard::Set_Season_Score() {
    engine::Log::Info("Set_Season_Score: the season total is not posted in this build");
}

}  // namespace norvane
