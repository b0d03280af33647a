// The daily-challenge record client: downloads a record into the preferences, rolls the player's season
// over when the record starts a new one, and says how it went.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"

namespace norvane {

struct WebReply;

class Dailyrun_RequeteDB : public engine::Component {
  public:
    using OnDefiLoadedHandler = engine::Event<>::Function;
    using OnConnexionImpossibleHandler = engine::Event<>::Function;

    // A valid reply was stored and the season rolled over.
    static inline engine::Event<> OnDefiLoadedE;
    // No valid reply: a failure of the web service's rule, a reply without a pair, or a "Data Error".
    static inline engine::Event<> OnConnexionImpossibleE;

    // A whole record as it is stored: "saison_date" as text, every other field as an int.
    using Value = std::variant<int, std::string>;
    using Record = std::vector<std::pair<std::string, Value>>;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Challenge MonNumero of the player's stored season; 0 asks for today's record.
    void SetNumeroDefi(int MonNumero);
    // The record the test endpoint gives for the date text.
    void SetDateDefi(std::string MaDate);
    // A date wins over a number, a number over today's record.
    engine::Routine GetMyDailyRun(int MonNumero, std::string MaDate);
    // The season roll-over, run after a record is stored.
    static void SetPrefsLocales();

    // The record a reply holds when all of it is valid; otherwise nullopt and the reason in `why`.
    static std::optional<Record> Lire(const std::string& text, std::string& why);
    // While a download of today's record started by the main menu's client runs (the menu's daily button
    // waits for it).
    static bool TelechargementDuJourEnCours() { return telechargementsDuJour_ > 0; }

  private:
    void Reponse(const std::string& path, const WebReply& reply);
    void FinDuJour();

    static inline int telechargementsDuJour_ = 0;
    bool duJour_ = false;
};

}  // namespace norvane
