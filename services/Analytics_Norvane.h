// The battle statistics sender on "Vyrn_HexGrid": counts started battles and posts each battle's outcome to
// the game's web service; also the query of those statistics that the records screens make.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/GameWebService.h"

namespace norvane {

class SupportBatailles;
class Script_ParametresModeFree;

class Analytics_Norvane : public engine::Component {
  public:
    engine::Ref<SupportBatailles> MonSupport;
    // The end-of-battle statistics are handled once per battle.
    bool Fait = false;
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnGameStart();
    void OnGameOver(int factionID);
    // The battle's statistics key; empty (with a log line) for a scene that has none.
    std::string GetNom() const;
    // One fire-and-forget send; `update` -1 asks for a lower value, 1 for a higher one, 0 for neither.
    void EvenementSTATS(const std::string& f, const std::string& NomStat, float Valeur, int update);

    // The key of a skirmish, or of a scene by its name.
    static std::string KeyOfSkirmish(int mode, int difficulte, int niveau, int budget);
    static std::string KeyOfScene(std::string_view scene);
    // A query ("average", "max" or "min" of `name`), awaited by a routine started on the caller's
    // component; `done` gets the reply under the web service's failure rule.
    static engine::Routine Requete(std::string f, std::string name, GameWebService::Done done);
    // Reads a query's reply: an optional "-", digits, and optionally "." with at least one digit, of which
    // only the first counts (7.85 reads 7.8); nullopt for anything else.
    static std::optional<double> MonParse(std::string_view text);
};

}  // namespace norvane
