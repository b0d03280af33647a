/*
 * Gives the battle scripts steps that tolerate what a scene leaves unset: without its object,
 * clip, support or tile, a step is skipped. The functions keep no state, so their order is the
 * caller's affair. Only the spawn reports a result the caller must test for null.
 */
#include "scripted/battles/OutilsBataille.h"

#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "units/AudioManager.h"

namespace norvane {

void Montrer(const engine::Ref<engine::SceneObject>& objet, bool visible) {
    if (engine::SceneObject* o = objet.get()) o->SetActive(visible);
}

void Jouer(const engine::AudioClipPtr& son) {
    if (son) AudioManager::PlaySound(son);
}

void MusiqueDeFin(SupportBatailles* support, const engine::AudioClipPtr& son) {
    if (!support) return;
    if (son) support->FadeTo(son);
    // Looping is switched off even without a clip, so the music then playing is not repeated
    // either.
    support->MusiqueLoop(false);
}

void ExplosionDuBoss(const engine::Ref<engine::SceneObject>& shake, const engine::Ref<engine::SceneObject>& explo,
                     const engine::Vector3& position) {
    Montrer(shake, true);
    if (engine::SceneObject* e = explo.get()) {
        // Placed before it is shown, so the effect does not appear at its old position first.
        e->transform().SetPosition(position);
        e->SetActive(true);
    }
}

int LigneDeFin(const SupportBatailles* support, int Ref, int derniere, bool victoire) {
    if (victoire && support && Ref <= derniere && !support->LigneExiste(Ref)) return derniere + 1;
    return Ref;
}

Unit* SpawnSurTileLibre(SupportBatailles& support, const engine::TemplateRef& modele, Tile* tile, int faction,
                        float angle, const std::string& quoi) {
    if (!tile) return nullptr;
    Tile* cible = tile;
    // One tile holds one unit: a second one would make the tile forget the first.
    if (tile->unit) cible = support.DeltaTile(tile, 1);
    if (!cible) {
        engine::Log::Info("Scene '" + engine::SceneManager::ActiveSceneName() + "': " + quoi + " not placed: " +
                          tile->object()->name() + " and its neighbours are taken");
        return nullptr;
    }
    return support.SpawnUnite(modele, cible, faction, angle);
}

}  // namespace norvane
