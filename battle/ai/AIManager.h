// The computer opponent: plays each awake unit of a computer faction in turn, choosing a destination,
// moving, attacking the weakest hostile in reach, then ending the turn. Every step waits on the action gate.
#pragma once

#include <memory>

#include "battle/board/TileList.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace norvane {

class CameraControl;
class Faction;
class GateHold;
class Tile;
class Unit;

class AIManager : public engine::Component {
  public:
    enum class _AIMode { Passive = 0, Trigger = 1, Aggressive = 2 };
    using UnitSuppHandler = engine::Event<Unit*>;
    // A computer unit that took itself off the board after its ability; handled as a destroyed unit.
    static inline UnitSuppHandler onUnitSuppE;
    static inline engine::Ref<AIManager> instance;
    // Set from the command line: the computer plays every side, in the aggressive mode. A player's side
    // keeps its flag and is played through the entry points a person's input reaches, so the rules see a
    // player's turn; the deployment by hand, dialogues and advisor tips are done or closed for the person.
    static inline bool playsEverySide = false;
    // How long a text stays on screen before the computer closes it for the person.
    static constexpr float kAutoReadSeconds = 1.0f;

    engine::Ref<CameraControl> MonCameraControl;
    _AIMode mode = _AIMode::Trigger;
    bool untriggeredUnitMove = false;
    bool movingUnit = false;
    engine::Ref<Tile> TileDestinationAI;

    void Awake() override;
    // The summon tempos listen to the units spawned by abilities while the manager is enabled.
    void OnEnable() override;
    void OnDisable() override;

    static void MoveFaction(Faction& faction);
    void _MoveFaction(Faction& faction);
    static void MoveUnit(Unit* unit);
    void _MoveUnit(Unit* unit);
    static _AIMode GetAIMode();

    engine::Routine DelayEndTurn();

    // Camera follow; the precision argument is accepted and unused.
    void CentrerLaCamera(const engine::Vector3& MaPos, int Precision = 0);
    void CentrerLaCamera(Tile* Matile, int Precision = 0);
    void CentrerLaCamera(Unit* unit, int Precision = 0);
    void CentrerLaCamera(Unit* unit1, Unit* unit2, int Precision = 0);

    Tile* Analyse(Unit* unit);
    Tile* AIchoisirCible(Unit* unit, int portee, int Mode, bool ami);

    engine::Routine FactionRoutine(int factionID);
    engine::Routine SingleUnitRoutine(engine::Ref<Unit> unit);
    engine::Routine MoveUnitRoutine(engine::Ref<Unit> unit);
    engine::Routine EndMoveUnitRoutine();

    // The computer playing a player's side: the faction's turn, or one unit's in the unit-based modes.
    void OnTurnStart();
    engine::Routine PlayerTurnRoutine(int factionID, int turnID);
    engine::Routine PlayerUnitRoutine(engine::Ref<Unit> unit);
    // Places the rest of the deploying side and completes its step, as the panel's completion button does.
    void OnDeploymentPhase(bool started);
    engine::Routine DeployForPlayer();

    // The rule table by template: at most one cast of the unit's ability 0.
    void UtilisationCompetencesAI(Unit* unit);
    // Casts that ability of the unit on the tile, holding one gate action until the cast is done.
    engine::Routine AI_Utilisation_competence(engine::Ref<Unit> unit, engine::Ref<Tile> Matile, int competence);
    void OnSpawnNewUnit(Unit* unit);
    // Each gives back the cast's hold 6 s after its summon appeared.
    engine::Routine TempoInvocationSqGeant(std::shared_ptr<GateHold> hold);
    engine::Routine TempoInvocationElementaire(std::shared_ptr<GateHold> hold);
    // The target of the unit's ability 0 by its template's rule, or null for no cast.
    Tile* RuleTarget(Unit* unit);
    // Before a move onto a unit's tile: may cast the unit's Rage; true when it did.
    bool RageRule(Unit* unit, Tile* destination);
    // The index of the Rage ability the rule casts before that move, or -1.
    int RageChoice(Unit* unit, Tile* destination);

  private:
    // The attack choice over the destination's hostile list: the target and whether it is in reach.
    Unit* ChooseAttackTarget(Unit* unit, bool& inReach) const;
    // Support units (healers) aim at the weakest damaged ally.
    Tile* SupportDestination(Unit* unit);
    // The analysis's destination, or a sleeping ally's tile within reach: walking up to it wakes it.
    // Fills the destination's hostile list for the unit.
    Tile* ChooseDestination(Unit* unit, Tile* dest);
    // The hostiles in reach of the destination, of factions other than the unit's.
    void KeepHostilesAt(Unit* unit, Tile* dest);

    engine::Vector3 PosCamInitiale;
    engine::Ref<Tile> targetTile;
    TileList MonhostileInRangeList;
    // Set when the analysis of this step filled the destination's hostile list for the acting unit.
    bool hostileListFresh_ = false;
    // The hold of a cast whose summon may take it over, while its effect runs. Not owned: the cast's routine
    // (or the summon's tempo) owns it, so stopping that routine gives it back.
    std::weak_ptr<GateHold> summonHold_;
    engine::Ref<Unit> summonCaster_;
};

}  // namespace norvane
