// The panel shown when a battle ends: counts the attempt, stores a won battle's result, plays the victory
// or defeat sound and leads to the next scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace norvane {

class SupportBatailles;

class UIGameOver : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> PanelVictoire;
    engine::Ref<engine::SceneObject> PanelConclusion;
    engine::Ref<engine::SceneObject> PanelDefaite;
    engine::Ref<engine::SceneObject> PanelConclusionDefaite;
    engine::Ref<engine::SceneObject> CameraSons;
    std::string MonLevelSuivant;
    std::string MonLevelSuivantDefaite;
    engine::Ref<engine::SceneObject> thisObj;
    engine::Ref<SupportBatailles> support;
    bool EffetRewind = true;
    engine::Ref<engine::SceneObject> MonEffetRewind;

    static inline engine::Ref<UIGameOver> instance;
    static inline bool isOn = true;

    static constexpr int kSonDefaite = 5;
    static constexpr int kSonVictoire = 6;
    static constexpr float kDelaiVictoire = 1.0f;
    static constexpr float kDelaiDefaite = 0.41666666f;
    static constexpr const char* kCarteCampagne = "Campagne1";
    static constexpr const char* kVictoireCampagne = "Campagne1_Victoire";

    // factionID is the winner: 0 the player's side, 1 the computer's.
    static void Show(int factionID);
    static void Hide();

    void ClickVictoire();
    void ClickDefaite();

    void Start() override;
    void OnDestroy() override;
    // The scenes after a campaign battle, set by its scene name; other scenes keep their own.
    void SuiteCampagne(std::string_view scene);

  private:
    void _Show(int factionID);
    void _Hide();
    void EnregistreVictoire(const std::string& scene);
    void Son(int RefSon) const;
    engine::Routine RoutineVictoire();
    engine::Routine RoutineDefaite();
};

}  // namespace norvane
