// The daily block of the victory panel: the result texts that the daily battle's result fills.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace norvane {

class Dailyrun_GameOver : public engine::Component {
  public:
    engine::Ref<engine::Text> Text_valeur_prestige_kills;
    engine::Ref<engine::Text> Text_valeur_prestige_emeraudes;
    engine::Ref<engine::Text> Text_valeur_prestige_Objectif_Label;
    engine::Ref<engine::Text> Text_valeur_prestige_Objectif;
    engine::Ref<engine::Text> Text_valeur_multiplicateur_rubis;
    engine::Ref<engine::Text> Text_valeur_total_rubis;
    engine::Ref<engine::Text> Text_valeur_medaille;
    engine::Ref<engine::Text> Text_valeur_multiplicateur_medaille;
    engine::Ref<engine::Text> Text_valeur_total_medaille;
};

// On the daily block: hides it in every battle but the daily ones.
class GameOverPanelVictoireScript : public engine::Component {
  public:
    void Start() override;
};

}  // namespace norvane
