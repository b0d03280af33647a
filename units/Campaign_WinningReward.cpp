/*
 * Listens for game over only while enabled, and pays the reward as a negative spend, so a cost of
 * -30 adds 30.
 */
#include "units/Campaign_WinningReward.h"

#include "battle/flow/GameControl.h"
#include "units/PerkManager.h"

namespace norvane {

void Campaign_WinningReward::OnEnable() {
    GameControl::onGameOverE.Add(this, &Campaign_WinningReward::OnGameOver);
}

void Campaign_WinningReward::OnDisable() {
    GameControl::onGameOverE.Remove(this, &Campaign_WinningReward::OnGameOver);
}

void Campaign_WinningReward::OnGameOver(int) {
    PerkManager::SpendCurrency(-30);
}

}  // namespace norvane
