// Small steps the story-battle scripts share: showing scenery, playing a clip, the boss's fall, and a scripted
// spawn on a tile that may have been taken meanwhile.
#pragma once

#include <string>

#include "platform/AudioClip.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Vector3.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class SupportBatailles;
class Tile;
class Unit;

// Nothing when the scene lacks the object or the clip.
void Montrer(const engine::Ref<engine::SceneObject>& objet, bool visible);
void Jouer(const engine::AudioClipPtr& son);

// The line an ended dialogue reports, as the script acts on it: a victory dialogue cut short by a line missing
// from the scene counts as read to its end (`derniere`), so the departure still comes.
// The boss music's end: `son` (when set) faded in and played once.
void MusiqueDeFin(SupportBatailles* support, const engine::AudioClipPtr& son);
// The boss's fall: the camera shake shown, and the explosion set at `position` and shown.
void ExplosionDuBoss(const engine::Ref<engine::SceneObject>& shake, const engine::Ref<engine::SceneObject>& explo,
                     const engine::Vector3& position);

int LigneDeFin(const SupportBatailles* support, int Ref, int derniere, bool victoire);

// The unit goes to a free walkable tile next to `tile` when that one holds a unit, or is left out with one
// log line naming `quoi`; the spawned unit, or null (also for a missing template or tile).
Unit* SpawnSurTileLibre(SupportBatailles& support, const engine::TemplateRef& modele, Tile* tile, int faction,
                        float angle, const std::string& quoi);

}  // namespace norvane
