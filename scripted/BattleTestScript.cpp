/*
 * Subscribes to battle events while enabled and answers them through GameControl. Either
 * introduction event starts the game, and onFINE passes its winner on to GameOver.
 */
#include "scripted/BattleTestScript.h"

#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"

namespace norvane {

void BattleTestScript::OnEnable() {
    GameControl::onIntroBatailleE.Add(this, &BattleTestScript::OnIntro);
    FactionManager::onIntroBatailleFactionManagerE.Add(this, &BattleTestScript::OnIntro);
    FactionManager::onFINE.Add(this, &BattleTestScript::OnSideWithoutUnits);
}

void BattleTestScript::OnDisable() {
    // Mirrors OnEnable pair for pair; an Add without its Remove would leave a handler bound to a
    // disabled script.
    GameControl::onIntroBatailleE.Remove(this, &BattleTestScript::OnIntro);
    FactionManager::onIntroBatailleFactionManagerE.Remove(this, &BattleTestScript::OnIntro);
    FactionManager::onFINE.Remove(this, &BattleTestScript::OnSideWithoutUnits);
}

void BattleTestScript::OnIntro() { GameControl::StartGame(); }

void BattleTestScript::OnSideWithoutUnits(int winner) { GameControl::GameOver(winner); }

}  // namespace norvane
