/*
 * Drives four kinds of scenery, each from a routine that waits and then acts. The crate listens to
 * the toolbox's destruction event and reacts only to its own tile, while the two spawners run
 * endless loops started once their scene data has passed a check. The explosion works the other
 * way round: it begins in OnDestroy, so its delayed part has to run on another component.
 */
#include "scripted/props/ScenicProps.h"

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "units/AudioManager.h"

namespace norvane {

// --- the crate ---

void CaisseDestructible::Start() {
    // Looked up once: a crate moved later still answers for its first tile.
    MaTile = GridManager::GetTileOnPos(transform().position());
}

// Paired with OnDisable, so the event holds no handler of a disabled crate.
void CaisseDestructible::OnEnable() {
    SupportBatailles::onDestructionE.Add(this, &CaisseDestructible::MaDestruction);
}

void CaisseDestructible::OnDisable() {
    SupportBatailles::onDestructionE.Remove(this, &CaisseDestructible::MaDestruction);
}

void CaisseDestructible::MaDestruction(Tile* TileCible) {
    // The null test matters for a crate without a tile: its null MaTile would otherwise match a
    // null TileCible.
    if (!TileCible || TileCible != MaTile.get()) return;
    StartRoutine(DestructionTemporisee());
}

engine::Routine CaisseDestructible::DestructionTemporisee() {
    co_await engine::WaitSeconds{0.01f};
    // Hiding the crate does not touch the board, so the tile is reopened here.
    if (Tile* t = MaTile.get()) {
        t->walkable = true;
        t->SetState(_TileState::Default);
    }
    // Hidden, the crate is disabled and hears no more hits.
    object()->SetActive(false);
}

// --- decoration projectiles ---

void ClasseProjectileDecors::Start() {
    // With a maximum of 0 the endless loop would spawn without any pause between rounds.
    if (MaFrequenceMax <= 0 || MonProjectileDecors.empty()) {
        engine::Log::Warning("ClasseProjectileDecors on '" + object()->name() +
                             "': no projectile template or no frequency; it spawns nothing");
        return;
    }
    StartRoutine(PopProjectile());
}

engine::Routine ClasseProjectileDecors::PopProjectile() {
    for (;;) {
        // The frequencies are waits in seconds: 2 and 5 give one spawn every 2 to 5 s.
        co_await engine::WaitSeconds{engine::Random::Range(MaFrequenceMin, MaFrequenceMax)};
        const float x = engine::Random::Range(XMin, XMax);
        const float y = engine::Random::Range(YMin, YMax);
        const float z = engine::Random::Range(ZMin, ZMax);
        engine::SceneObject* p = engine::Instantiate(MonProjectileDecors.path, nullptr, engine::Vector3(x, y, z),
                                                     engine::Quaternion::identity);
        const float cap = engine::Random::Range(AngleMin, AngleMax);
        if (p) {
            // Only the heading is replaced; the other two angles stay as instantiation left them.
            const engine::Vector3 e = p->transform().eulerAngles();
            p->transform().SetEulerAngles({e.x, cap, e.z});
        }
    }
}

// --- wind ---

void GenerateurVent::Awake() {
    if (FrequenceMax <= 0 || ventBoucle.empty() || ventDroit.empty()) {
        engine::Log::Warning("GenerateurVent on '" + object()->name() +
                             "': a gust template or the frequency is missing; it spawns nothing");
        return;
    }
    StartRoutine(VentTimer());
}

engine::Routine GenerateurVent::VentTimer() {
    for (;;) {
        co_await engine::WaitSeconds{engine::Random::Range(0.0f, FrequenceMax)};
        SpawnVent();
    }
}

void GenerateurVent::SpawnVent() {
    // The offsets follow the world axes, whatever the object's rotation. From (10, 0, 5) with the
    // default height, a gust appears at x -10 to 30, y 0 to 3 and z -15 to 25.
    const float dx = engine::Random::Range(-20.0f, 20.0f);
    const float dy = engine::Random::Range(0.0f, MaHauteurMoyenne);
    const float dz = engine::Random::Range(-20.0f, 20.0f);
    // One gust in four loops.
    const engine::TemplateRef& gust = engine::Random::Range(0, 4) == 0 ? ventBoucle : ventDroit;
    // Awake's check does not cover a direct call to this public method.
    if (gust.empty()) return;
    engine::Instantiate(gust.path, nullptr, transform().position() + engine::Vector3(dx, dy, dz),
                        transform().rotation());
}

// --- the goblin bomb's explosion ---

void GoblinEffetExplosion::OnDestroy() {
    // A bomb still on the board when the scene goes does not explode.
    if (engine::Scene::Unloading()) return;
    engine::Log::Info("Script was destroyed");
    const engine::Vector3 pos = transform().position();
    if (MonSon) AudioManager::PlaySound(MonSon);
    // Without a toolbox in the scene, the sound is all that the explosion leaves.
    if (SupportBatailles* s = GridManager::OnGridObject<SupportBatailles>())
        s->StartRoutine(boom(pos, MonEffet, MonProjector));
}

// Static, with parameters by value: the coroutine resumes after the bomb is gone, when a reference
// into it would dangle.
engine::Routine GoblinEffetExplosion::boom(engine::Vector3 MaPos, engine::TemplateRef effet,
                                           engine::TemplateRef projector) {
    co_await engine::WaitSeconds{1.0f};
    if (!effet.empty()) engine::Instantiate(effet.path, nullptr, MaPos, engine::Quaternion::identity);
    if (!projector.empty()) engine::Instantiate(projector.path, nullptr, MaPos, engine::Quaternion::identity);
}

}  // namespace norvane
