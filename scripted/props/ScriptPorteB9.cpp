/*
 * Plays the gate's effects, skipping each one that is not set; Ouverture also starts the routine
 * that shows the object behind it.
 */
#include "scripted/props/ScriptPorteB9.h"

#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "units/AudioManager.h"

namespace norvane {

void ScriptPorteB9::Choc() {
    // At the template's own position.
    if (!FumeeChoc.empty()) engine::Instantiate(FumeeChoc.path);
    if (SonChoc) AudioManager::PlaySound(SonChoc);
}

void ScriptPorteB9::Ouverture() {
    if (engine::SceneObject* fumee = FumeeOuverture.get()) fumee->SetActive(true);
    if (SonOuverture) AudioManager::PlaySound(SonOuverture);
    StartRoutine(EvenementUnites());
}

engine::Routine ScriptPorteB9::EvenementUnites() {
    co_await engine::WaitSeconds{0.25f};
    // Resolved after the wait, so an object gone by then is skipped.
    if (engine::SceneObject* o = FactionManager.get()) o->SetActive(true);
}

}  // namespace norvane
