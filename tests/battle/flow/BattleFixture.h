// Headless battles for the flow tests: the real battle scene, or a battle built in code from the game's unit
// templates on a small generated square board, with an event recorder and frame helpers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "battle/ai/AIManager.h"
#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/Data.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scripted/battles/Campagne1_Bataille_7_script.h"
#include "support/EventProbe.h"
#include "units/EffectTracker.h"
#include "units/PerkManager.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"

namespace battle_test {

using namespace norvane;

struct FactionSpec {
    bool player = true;
    std::vector<std::string> units;
    bool loadFromData = false;
    int dataID = 0;
};

struct BattleSpec {
    _TurnMode mode = _TurnMode::FactionPerTurn;
    _MoveOrder order = _MoveOrder::Free;
    std::vector<FactionSpec> factions;
    bool withAI = true;
    bool manualDeployment = false;
    // Deployment areas: faction 0 on the first columns, faction 1 on the last ones.
    int width = 8;
    int length = 6;
    _TileType type = _TileType::Square;
};

// Every static counter and field of the battle, back to a fresh process. The static events need no clearing:
// tests subscribe through the scene's probe, so their handlers go with the scene.
inline void ResetBattleStatics() {
    GameControl::gamePhase = _GamePhase::Initialization;
    GameControl::selectedUnit.reset();
    TurnControl::actionInProgress = 0;
    TurnControl::counterInProgress = 0;
    CameraControl::CameraOccupe = false;
    Data::ClearLoadData();
    Data::ClearEndData();
}

class BattleTest : public ::testing::Test {
  protected:
    BattleTest()
        : globalUnit_(PerkManager::globalUnitModifier), unitMods_(PerkManager::unitModifierList) {
        RegisterGameComponents();
        ResetBattleStatics();
        engine::Random::InitState(20261226);
    }
    ~BattleTest() override {
        ResetBattleStatics();
        PerkManager::globalUnitModifier = globalUnit_;
        PerkManager::unitModifierList = unitMods_;
    }

    // Managers first, the board generated and its deployment areas set, the controller last (its creation
    // builds the battle).
    void Build(const BattleSpec& spec) {
        TurnControl* tc = engine::CreateObject("TurnControl")->AddComponent<TurnControl>();
        tc->turnMode = spec.mode;
        tc->moveOrder = spec.order;
        fm_ = engine::CreateObject("FactionManager")->AddComponent<FactionManager>();
        for (std::size_t i = 0; i < spec.factions.size(); ++i) {
            Faction f;
            f.ID = static_cast<int>(i);
            f.isPlayerFaction = spec.factions[i].player;
            f.loadFromData = spec.factions[i].loadFromData;
            f.dataID = spec.factions[i].dataID;
            for (const std::string& u : spec.factions[i].units) f.startingUnitPrefabs.push_back({u});
            fm_->factionList.push_back(f);
        }
        engine::CreateObject("EffectTracker")->AddComponent<EffectTracker>();
        perks_ = engine::CreateObject("PerkManager")->AddComponent<PerkManager>();
        if (spec.withAI) engine::CreateObject("AIManager")->AddComponent<AIManager>();

        engine::SceneObject* grid = engine::CreateObject("Vyrn_HexGrid");
        gm_ = engine::CreateObject("GridManager", &grid->transform())->AddComponent<GridManager>();
        gm_->generateGridOnStart = true;
        gm_->tileType = spec.type;
        gm_->width = spec.width;
        gm_->length = spec.length;
        gm_->Init();
        gm_->generateGridOnStart = false;
        // Columns by position, so hex boards (whose columns differ in length) get the same two areas.
        float minX = 1e9f, maxX = -1e9f;
        for (const auto& t : gm_->grid.tileList) minX = std::min(minX, t->GetPos().x), maxX = std::max(maxX, t->GetPos().x);
        const float colStep = spec.width > 1 ? (maxX - minX) / static_cast<float>(spec.width - 1) : 1.0f;
        for (const auto& t : gm_->grid.tileList) {
            const int c = static_cast<int>(std::lround((t->GetPos().x - minX) / colStep));
            if (c < 2) t->deployAreaID = 0;
            if (c >= spec.width - 2) t->deployAreaID = 1;
        }

        engine::SceneObject* gcObj = engine::CreateObject("GameControl");
        gcObj->SetActive(false);
        gc_ = gcObj->AddComponent<GameControl>();
        gc_->useGlobalSetting = false;
        gc_->enableManualUnitDeployment = spec.manualDeployment;
        gcObj->SetActive(true);
    }

    Tile* At(int c, int d) const {
        return gm_->grid.tileList[static_cast<std::size_t>(c * gm_->length + d)].get();
    }

    std::vector<Unit*> UnitsOf(int factionID) const {
        std::vector<Unit*> out;
        for (const auto& u : FactionManager::GetAllUnitsOfFaction(factionID)) out.push_back(u.get());
        return out;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(1.0 / 60.0);
    }

    // Steps until the condition holds or the frame budget runs out; waits are skipped, not slept.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            if (!engine_.SkipToNextTimer(1.0 / 60.0)) engine_.Step(1.0 / 60.0);
        return done();
    }

    // Starts play and runs until the first turn has begun.
    void StartPlay() {
        GameControl::StartGame();
        ASSERT_TRUE(RunUntil([] { return GameControl::GetGamePhase() == _GamePhase::Play; }));
    }

    // Records the battle's events by name, in the order they are raised.
    void Record() {
        GameControl::onIntroBatailleE.Add(Probe(), [this] { events_.push_back("intro"); });
        GameControl::onGameStartE.Add(Probe(), [this] {
            events_.push_back(GameControl::GetGamePhase() == _GamePhase::Play ? "start(play)" : "start");
        });
        GameControl::onIterateTurnE.Add(Probe(), [this] { events_.push_back("iterate"); });
        GameControl::onFinDuTourE.Add(Probe(), [this] { events_.push_back("finDuTour"); });
        GameControl::onGameMessageE.Add(Probe(), [this](const std::string& m) { events_.push_back("message:" + m); });
        GameControl::onGameOverE.Add(Probe(), [this](int w) {
            events_.push_back("gameOver:" + std::to_string(w) +
                              (GameControl::GetGamePhase() == _GamePhase::Over ? "" : "(not over)"));
        });
        TurnControl::onDebutDuTourE.Add(Probe(), [this] {
            events_.push_back("debut:" + std::to_string(FactionManager::GetSelectedFactionID()));
        });
        FactionManager::onFINE.Add(Probe(), [this](int w) { events_.push_back("fin:" + std::to_string(w)); });
    }

    // The owner of the test's subscriptions to static events.
    testing_support::EventProbe* Probe() { return probe_.Get(); }

    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
    GameControl* gc_ = nullptr;
    FactionManager* fm_ = nullptr;
    GridManager* gm_ = nullptr;
    PerkManager* perks_ = nullptr;
    std::vector<std::string> events_;

  private:
    PerkUnitModifier globalUnit_;
    std::vector<PerkUnitModifier> unitMods_;
};

}  // namespace battle_test
