/*
 * Runs a catapult barrage that announces its targets one step ahead. A step first fires on the
 * tiles drawn by the step before, waits for that salvo to end, then draws new tiles near the
 * selected faction's units and marks them. The target list and the marker list are matched by
 * index, and CataEnCours tells the step when the salvo is over. On the first step nothing has been
 * drawn yet, so it only draws and marks.
 */
#include "scripted/battles/BarrageCatapultes.h"

#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneObject.h"
#include "scripted/SupportBatailles.h"
#include "scripted/toolbox/Campagne1_Bataille_vierge_script.h"
#include "units/AudioManager.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

void Touche(Unit& unit) {
    if (UnitAnimation* a = unit.unitAnim.get()) {
        a->Hit();
    } else if (engine::Animator* anim = unit.object()->GetComponent<engine::Animator>()) {
        anim->SetTrigger("Hit");
    }
}

}  // namespace

// Lists the unset assets by field name. A missing template costs only the visual: markers and
// impacts are tested before they are instantiated, and the damage still falls.
std::vector<const char*> BarrageCatapultes::ManquesBarrage() const {
    std::vector<const char*> manques;
    if (ObjetCible.empty()) manques.push_back("ObjetCible");
    if (ObjetImpact.empty()) manques.push_back("ObjetImpact");
    if (!Son_Catapulte_Installation) manques.push_back("Son_Catapulte_Installation");
    if (!Son_Catapulte_Impact) manques.push_back("Son_Catapulte_Impact");
    return manques;
}

// Only the unit's own tile is tested against the zone; its neighbours are added untested, so a
// target can lie just outside it.
std::vector<Tile*> BarrageCatapultes::CandidatsCatapultes() const {
    std::vector<Tile*> candidats;
    const SupportBatailles* s = script_.support.get();
    if (!s) return candidats;
    for (const auto& u : FactionManager::GetAllUnitsOfFaction(FactionManager::GetSelectedFactionID())) {
        // Null for a destroyed unit; TileIncluse must refuse null, because the tile is
        // dereferenced just below.
        Tile* tile = u && !u->IsDestroyed() ? u->tile.get() : nullptr;
        if (!s->TileIncluse(tile, zone_.Horimin, zone_.Horimax, zone_.Vertmin, zone_.Vertmax)) continue;
        // Not made unique: a tile next to two units is twice as likely to be drawn.
        candidats.push_back(tile);
        for (const auto& voisin : tile->GetNeighbourList(false))
            if (voisin) candidats.push_back(voisin.get());
    }
    return candidats;
}

void BarrageCatapultes::TrouveCibleCatapultes() {
    TileCibleCatapultes.clear();
    std::vector<Tile*> candidats = CandidatsCatapultes();
    // With fewer candidates than catapults the later draws have nothing to take: fewer targets.
    for (int i = 0; i < NbrCatapultes && !candidats.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(candidats.size()));
        TileCibleCatapultes.emplace_back(candidats[static_cast<std::size_t>(index)]);
        // Removes one entry, not every copy of the tile: a tile listed twice can be drawn twice
        // and is then struck twice.
        candidats.erase(candidats.begin() + index);
    }
}

engine::Routine BarrageCatapultes::CibleCatapultes() {
    ObjetCibleCatapultes.clear();
    if (!TileCibleCatapultes.empty()) AudioManager::PlaySound(Son_Catapulte_Installation);
    for (std::size_t j = 0; j < TileCibleCatapultes.size(); ++j) {
        engine::SceneObject* marque = nullptr;
        if (Tile* cible = TileCibleCatapultes[j].get(); cible && !ObjetCible.empty())
            marque = engine::Instantiate(ObjetCible.path, nullptr, cible->transform().position(),
                                         engine::Quaternion::identity);
        // Kept in step with the targets, even when the marker could not be made.
        ObjetCibleCatapultes.emplace_back(marque);
        co_await engine::WaitSeconds{0.5f};
    }
}

void BarrageCatapultes::Frapper(Unit* unit, float degats) {
    if (!unit || unit->IsDestroyed()) return;
    Touche(*unit);
    // Tested before the damage, while HP still holds the old value. Equality counts as a kill: 10
    // HP against 10 damage calls CoupAuxLimites, 11 HP does not.
    if (unit->HP <= degats) CoupAuxLimites();
    unit->ApplyDamage(degats, false);
}

engine::Routine BarrageCatapultes::TirCatapultes() {
    for (std::size_t j = 0; j < TileCibleCatapultes.size(); ++j) {
        engine::Ref<Tile> cible = TileCibleCatapultes[j];
        if (!cible) continue;
        const TileList voisins = cible->GetNeighbourList(false);
        // Occupation is read before the strike, since the blow may remove the units; it decides
        // the closing one-second pause.
        bool occupe = cible->unit != nullptr;
        for (const auto& v : voisins) occupe = occupe || (v && v->unit);
        engine::SceneObject* marque = j < ObjetCibleCatapultes.size() ? ObjetCibleCatapultes[j].get() : nullptr;
        if (CameraControl* camera = script_.MonCameraControl.get())
            camera->MouvementCamera(marque ? marque->transform().position() : cible->GetPos(), 0.5f);
        co_await engine::WaitSeconds{0.75f};
        // The tile may have gone during the wait, so the reference is checked again.
        if (!cible) continue;
        AudioManager::PlaySound(Son_Catapulte_Impact);
        if (!ObjetImpact.empty())
            engine::Instantiate(ObjetImpact.path, nullptr, cible->transform().position(), engine::Quaternion::identity);
        // Frapper does not look at the faction, so units of any side on these tiles are hurt.
        Frapper(cible->unit.get(), kDegatsCible);
        SupportBatailles* s = script_.support.get();
        if (s) s->destructionTile(cible.get());
        for (const auto& v : voisins) {
            if (!v) continue;
            Frapper(v->unit.get(), kDegatsVoisin);
            if (s) s->destructionTile(v.get());
        }
        if (j < ObjetCibleCatapultes.size())
            if (engine::SceneObject* m = ObjetCibleCatapultes[j].get()) engine::Destroy(m);
        if (occupe) co_await engine::WaitSeconds{1.0f};
    }
    ObjetCibleCatapultes.clear();
    // Frees EtapeBarrage, which is waiting on this flag.
    CataEnCours = false;
}

engine::Routine BarrageCatapultes::EtapeBarrage() {
    if (!CataOn) co_return;
    CataEnCours = true;
    if (TileCibleCatapultes.empty()) {
        CataEnCours = false;
    } else {
        script_.StartRoutine(TirCatapultes());
    }
    co_await engine::WaitWhile{[this] { return CataEnCours; }};
    // Must follow the wait: it clears the list TirCatapultes walks through.
    TrouveCibleCatapultes();
    co_await engine::WaitSeconds{1.0f};
    // Not awaited: with three targets the markers appear at 0, 0.5 and 1 s, after this step has
    // ended.
    script_.StartRoutine(CibleCatapultes());
}

}  // namespace norvane
