// The blank battle script on "Vyrn_HexGrid", beside the toolbox: a battle with no story, and the skeleton
// that every battle script follows (the same handlers and standard steps, overridden where a battle adds
// its own events).
#pragma once

#include "battle/board/TileList.h"
#include "battle/flow/GateHold.h"
#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace norvane {

class CameraControl;
class SupportBatailles;
class Tile;
class Unit;

class Campagne1_Bataille_vierge_script : public engine::Component {
  public:
    engine::Ref<SupportBatailles> support;
    engine::Ref<CameraControl> MonCameraControl;
    // The hero, whom the turn-start routine frames.
    engine::Ref<Unit> Cendor;
    // Player turns begun so far.
    int TourCourant = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void OnGameStart() {}
    virtual void OnGameOver(int factionID) { (void)factionID; }
    // End-of-turn step: the camera rule of the toolbox.
    virtual void OnFinDuTour();
    // Standard turn start: on a player's turn, count it, hold the gate and the camera, and start
    // EvenementPassagedeTour.
    virtual void OnDebutDuTour();
    virtual void IntroBataille();
    virtual void IntroBatailleDefis();
    // Unit-death step: the hero rule, then the elemental rule.
    virtual void onUnitDestroyed(Unit* unit);
    virtual void onFIN(int IDFaction);
    virtual void onUnitFinDeMVT(Unit* unit) { (void)unit; }
    virtual void onUnitFinDeTELEPORTATION(Unit* unit) { (void)unit; }
    virtual void onFinStoryTelling(int Ref) { (void)Ref; }

    // The opening: StartTimer and the start of play.
    virtual void LancementDeLaBataille();
    virtual engine::Routine StartTimer();
    // 2 s, then the toolbox's turn-start routine, which takes over the hold of the turn start and frees it.
    virtual engine::Routine EvenementPassagedeTour(GateHold hold);
    // The event of a player turn's start, handed the turn-start hold; by default EvenementPassagedeTour.
    virtual engine::Routine EvenementDeTour(GateHold hold) { return EvenementPassagedeTour(std::move(hold)); }

  protected:
    // Whose turn start the script runs: a player's turn by default.
    virtual bool TourDuJoueur() const;
    // Whom the turn-start routine frames: the hero.
    virtual Unit* HerosDuTour() const;
    // The toolbox's turn-start routine with the hero, to which `hold` is handed over.
    void LancerDebutDeTour(GateHold hold);
    // Called every frame only while "VersionTravail" is not 0; the blank battle has no keys.
    virtual void TouchesDeveloppeur() {}
    // The battle is decided: nothing more is spawned.
    virtual bool BatailleFinie() const;
    // A fallen computer unit (neither an elemental nor a transformed monster) comes back, made from its own
    // template, on a free tile of `tiles` for faction 1 facing 180 degrees; a returning summoner starts with
    // its summon used while the computer's elemental lives. Null when nothing came back.
    Unit* RameneUnite(Unit* unit, const TileList& tiles);
    // A fallen unit's spirit: holds the gate and frames the tile, plays `son` after 0.5 s, and 3 s later
    // raises `esprit` for `faction` on the tile or, when a unit took it meanwhile, on a free neighbour.
    engine::Routine LeveEsprit(engine::Ref<Tile> Matile, int faction, engine::TemplateRef esprit,
                               engine::AudioClipPtr son);
};

}  // namespace norvane
