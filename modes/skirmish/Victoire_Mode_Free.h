// The skirmish victory screen "Mode_Free_Victoire": the battle just won beside the best for its settings, the
// badge it unlocked (shown once), and one button on to the series' next battle or back to the menu.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Script_ParametresModeFree;

class Victoire_Mode_Free : public engine::Component {
  public:
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;
    engine::Ref<engine::Text> TexteBouton;
    engine::Ref<engine::Text> TitreStatGauche, TitreStatDroite;
    engine::Ref<engine::Text> ChiffreStatsGauche, ChiffreBestStatsGauche;
    engine::Ref<engine::Text> ChiffreStatsDroite, ChiffreBestStatsDroite;
    engine::Ref<engine::Image> BadgeImage;
    engine::Ref<engine::SceneObject> BadgeObject;

    void Start() override;
    void AffichageStats();
    void AffichageBadge();
    void OnContinuerButton();

    static void Register();
};

}  // namespace norvane
