// The season leaderboard client and panel, beside the daily battle's script: keeps the battle's score and
// posts the season total.
#pragma once

#include "platform/Component.h"

namespace norvane {

class Norvane_SaisonLeaderboard : public engine::Component {
  public:
    // Points handed over by the battle's result step.
    int Battle_Score = 0;

    // Keeps the battle's score; sends nothing.
    void Post_Battle_Score(int MonScore);
    // Posts the stored season total; the post sequence is not built yet, so this only logs.
    void Set_Season_Score();
};

}  // namespace norvane
