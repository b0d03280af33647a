// Components that battle scenes place on scenery objects: a crate that breaks when a hit is announced on
// its tile, spawners of decoration projectiles and of gusts of wind, and the explosion a goblin bomb leaves.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace norvane {

class Tile;

class CaisseDestructible : public engine::Component {
  public:
    // The board tile under the crate, or null.
    engine::Ref<Tile> MaTile;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void MaDestruction(Tile* TileCible);
    engine::Routine DestructionTemporisee();
};

class ClasseProjectileDecors : public engine::Component {
  public:
    engine::TemplateRef MonProjectileDecors;
    float MaFrequenceMin = 0, MaFrequenceMax = 0;
    // Bounds of the spawn point, in world coordinates.
    float XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
    // Bounds of the heading about the vertical axis, in degrees.
    float AngleMin = 0, AngleMax = 0;

    void Start() override;
    engine::Routine PopProjectile();
};

class GenerateurVent : public engine::Component {
  public:
    float MaHauteurMoyenne = 3.0f;
    float FrequenceMax = 5.0f;
    engine::TemplateRef ventBoucle;
    engine::TemplateRef ventDroit;

    void Awake() override;
    engine::Routine VentTimer();
    void SpawnVent();
};

class GoblinEffetExplosion : public engine::Component {
  public:
    engine::TemplateRef MonEffet;
    engine::TemplateRef MonProjector;
    engine::AudioClipPtr MonSon;

    void OnDestroy() override;
    // 1 s, then the effect and the mark at MaPos; run on the scene's toolbox, which outlives the bomb.
    static engine::Routine boom(engine::Vector3 MaPos, engine::TemplateRef effet, engine::TemplateRef projector);
};

}  // namespace norvane
