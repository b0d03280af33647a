// The battle's turn counter: game turns, the turn announcement, an optional turn limit and an optional
// time limit on the player's turn.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class UICompteurTour : public engine::Component {
  public:
    using UIctFinHandler = engine::Event<int>;
    // A game turn ended past TourMax with the limit on; the argument is VainqueurTourMax.
    static inline engine::Event<int> onFINuiccE;

    engine::Ref<engine::Text> NumeroTour;
    // Has a child "TextAnnonce_LastTurn".
    engine::Ref<engine::Canvas> TourAnnonce;
    engine::Ref<engine::Text> NumeroTourAnnonce;
    float TimerAnnonce = 0.0f;
    bool TimerAnnonceActif = false;
    float DureeAnnonce = 2.6f;
    bool LimiteTours = false;
    engine::Ref<engine::Text> ToursMax;
    int TourMax = 0;
    int VainqueurTourMax = 0;
    bool LimiteTemps = false;
    engine::Ref<engine::Text> TempsMax;
    int Temps = 0;
    bool TimerActif = false;
    bool TimerCritique = false;
    float Timer = 0.0f;
    engine::Ref<engine::Image> BoisLimiteTemps;
    int NbrFactions = 0;
    int CompteurCourant = 0;
    int TourCourant = 1;
    // Carries the interface sound bank.
    engine::Ref<engine::SceneObject> CameraSons;
    engine::Ref<engine::SceneObject> TextTourEnnemi;

    static constexpr int kSonOrange = 10;
    static constexpr int kSonRouge = 11;
    static constexpr int kSonFin = 12;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnGameStart();
    void OnGameOver(int factionID);
    void OnFinDuTour();
    void OnDebutDuTour();

  private:
    void DemarrerTimer();
    void Son(int RefSon);
    engine::Routine FinTour_parTimer();

    // The one end-of-turn request after the time ran out; the next end of turn or game over drops it.
    engine::RoutineHandle finTour_;
};

}  // namespace norvane
