/*
 * Turns the battle's start, turn and end events into a game-turn count, and runs two clocks for
 * the player's turn: the announcement and the optional countdown. CompteurCourant is the faction
 * now playing, and OnFinDuTour moves it on; OnDebutDuTour and Update read it to tell whether the
 * player is concerned. When the countdown runs out, a routine asks GameControl to end the turn,
 * and the next end-of-turn event cancels whatever request is still pending.
 */
#include "ui/panels/UICompteurTour.h"

#include <string>

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Color.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "ui/widgets/UIsons.h"

namespace norvane {

namespace {

template <class T>
void Montre(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) p->object()->SetActive(shown);
}

// Overload resolution prefers this non-template version for scene objects, which are switched
// directly; the template above switches the object that carries a component.
void Montre(const engine::Ref<engine::SceneObject>& part, bool shown) {
    if (engine::SceneObject* p = part.get()) p->SetActive(shown);
}

void Ecrit(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

void Colore(const engine::Ref<engine::Text>& label, const engine::Color& color) {
    if (engine::Text* t = label.get()) t->color = color;
}

const engine::Color kOrange(1.0f, 0.5f, 0.0f, 1.0f);

}  // namespace

void UICompteurTour::Awake() {
    Montre(NumeroTour, false);
    Montre(ToursMax, false);
    Montre(TempsMax, false);
    Montre(BoisLimiteTemps, false);
}

void UICompteurTour::OnEnable() {
    // These events are static and outlive the component, so each Add here needs its matching
    // Remove in OnDisable.
    GameControl::onGameStartE.Add(this, &UICompteurTour::OnGameStart);
    GameControl::onGameOverE.Add(this, &UICompteurTour::OnGameOver);
    GameControl::onFinDuTourE.Add(this, &UICompteurTour::OnFinDuTour);
    TurnControl::onDebutDuTourE.Add(this, &UICompteurTour::OnDebutDuTour);
}

void UICompteurTour::OnDisable() {
    GameControl::onGameStartE.Remove(this, &UICompteurTour::OnGameStart);
    GameControl::onGameOverE.Remove(this, &UICompteurTour::OnGameOver);
    GameControl::onFinDuTourE.Remove(this, &UICompteurTour::OnFinDuTour);
    TurnControl::onDebutDuTourE.Remove(this, &UICompteurTour::OnDebutDuTour);
}

void UICompteurTour::OnGameStart() {
    NbrFactions = FactionManager::GetTotalFactionCount();
    SolidPlayerPrefs::SetInt("dernierTour", 1);
    Montre(NumeroTour, true);
    TourCourant = 1;
    Ecrit(NumeroTour, "1");
    Ecrit(NumeroTourAnnonce, "1");
    Montre(ToursMax, LimiteTours);
    if (LimiteTours) Ecrit(ToursMax, "/" + std::to_string(TourMax));
}

void UICompteurTour::OnDebutDuTour() {
    if (!FactionManager::IsPlayerFaction(CompteurCourant)) return;
    TimerAnnonceActif = true;
    TimerAnnonce = 0.0f;
    if (engine::Canvas* annonce = TourAnnonce.get()) {
        annonce->object()->SetActive(true);
        if (TourMax == TourCourant && LimiteTours)
            if (engine::Transform* last = annonce->transform().Find("TextAnnonce_LastTurn"))
                last->object().SetActive(true);
    }
    // The countdown is visible during the announcement already; Update starts it again from Temps
    // when the announcement ends.
    if (LimiteTemps) DemarrerTimer();
}

void UICompteurTour::DemarrerTimer() {
    TimerActif = true;
    Timer = static_cast<float>(Temps);
    Montre(TempsMax, true);
    Montre(BoisLimiteTemps, true);
    Colore(TempsMax, engine::Color::white);
}

void UICompteurTour::OnFinDuTour() {
    // A request left over from this turn would otherwise end the next faction's turn.
    finTour_.Stop();
    // With 2 factions the counter goes 0, 1, then reaches 2 and wraps to 0, which starts a new
    // game turn.
    if (++CompteurCourant >= NbrFactions) {
        CompteurCourant = 0;
        ++TourCourant;
        SolidPlayerPrefs::SetInt("dernierTour", TourCourant);
        if (TourCourant == TourMax && LimiteTours) Colore(NumeroTour, engine::Color::red);
        // With TourMax 10, the number turns red when turn 10 begins. When turn 10 ends,
        // TourCourant is 11: the event is raised and the label stays at 10.
        if (LimiteTours && TourCourant > TourMax) {
            if (onFINuiccE.HasSubscribers()) onFINuiccE.Raise(VainqueurTourMax);
        } else {
            Ecrit(NumeroTour, std::to_string(TourCourant));
        }
    }
    // A faction that cannot be found counts as an enemy, so the enemy-turn text is shown.
    const Faction* next = FactionManager::GetFaction(CompteurCourant);
    Montre(TextTourEnnemi, !(next && next->isPlayerFaction));
    if (LimiteTemps) {
        TimerActif = false;
        TimerCritique = false;
        Montre(TempsMax, false);
        Montre(BoisLimiteTemps, false);
    }
}

void UICompteurTour::OnGameOver(int) {
    finTour_.Stop();
    Montre(NumeroTour, false);
    Montre(ToursMax, false);
    Montre(TempsMax, false);
    Montre(TextTourEnnemi, false);
    TimerActif = false;
}

void UICompteurTour::Update() {
    const float dt = engine::Time::deltaTime();
    if (TimerActif && FactionManager::IsPlayerFaction(CompteurCourant)) {
        Timer -= dt;
        const int r = engine::Mathf::RoundToInt(Timer);
        const std::string shown = std::to_string(r) + " s.";
        // Comparing with the text on screen makes the sound and colour change once per displayed
        // second, not once per frame.
        if (engine::Text* label = TempsMax.get(); label && label->text != shown) {
            label->SetText(shown);
            if (r <= 3) {
                Son(kSonRouge);
                label->color = engine::Color::red;
            } else if (TimerCritique) {
                Son(kSonOrange);
                label->color = kOrange;
            }
        }
        // Set after the label update, so a countdown from 20 still shows 10 in white and silently;
        // 9 to 4 come in orange and 3 to 0 in red.
        if (!TimerCritique && Timer < 10.0f) TimerCritique = true;
        if (Timer <= 0.0f) {
            Son(kSonFin);
            // Cleared first, so this branch does not start a new request on every following frame.
            TimerActif = false;
            Timer = 0.0f;
            finTour_.Stop();
            finTour_ = StartRoutine(FinTour_parTimer());
        }
    }
    if (TimerAnnonce < DureeAnnonce) {
        TimerAnnonce += dt;
    } else if (TimerAnnonceActif) {
        // Prepares the label for the next announcement: after turn 3 is announced it reads 4.
        Ecrit(NumeroTourAnnonce, std::to_string(TourCourant + 1));
        TimerAnnonceActif = false;
        Montre(TourAnnonce, false);
        if (LimiteTemps) DemarrerTimer();
    }
}

// Checks every tenth of a second until TurnControl allows it, then ends the turn.
engine::Routine UICompteurTour::FinTour_parTimer() {
    while (!TurnControl::ClearToProceed()) co_await engine::WaitSeconds{0.1f};
    // Let go of the handle first: the end of turn below stops whatever request is pending.
    finTour_ = {};
    GameControl::EndTurn();
}

void UICompteurTour::Son(int RefSon) {
    engine::SceneObject* camera = CameraSons.get();
    if (UIsons* bank = camera ? camera->GetComponent<UIsons>() : nullptr) bank->SonInterface(RefSon);
}

}  // namespace norvane
