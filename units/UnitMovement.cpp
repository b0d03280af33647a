// Walking, placement, selection sounds, fog-of-war sight and visibility, outline and turning of a unit.
#include <cmath>

#include "battle/board/AStar.h"
#include "battle/board/FogOfWar.h"
#include "battle/board/GridManager.h"
#include "battle/board/LayerManager.h"
#include "battle/board/PathSmoothing.h"
#include "battle/board/Tile.h"
#include "battle/board/Utilities.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/GateHold.h"
#include "battle/flow/TurnControl.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Outline.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "scripted/toolbox/DepartPath.h"
#include "text/TextSlots.h"
#include "units/AudioManager.h"
#include "units/TextOverlay.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"
#include "units/UnitAudio.h"

namespace norvane {

// The move and its AP are spent here, before the routine starts. With GetMoveAPCost at 1.5, a
// range of 4 and a target 6 tiles off, the cost is 1.5 * 4 = 6 AP.
void Unit::Move(Tile* targetTile) {
    if (moveRemain < 1) return;
    moveRemain -= 1;
    // The straight grid distance capped at the move range, not the length of the path walked.
    const int dist = GridManager::GetDistance(tile.get(), targetTile, false);
    AP -= GetMoveAPCost() * static_cast<float>(std::min(GetMoveRange(), dist));
    GameControl::LockUnitSelect();
    StartRoutine(MoveRoutine(targetTile));
}

engine::Routine Unit::MoveRoutine(engine::Ref<Tile> targetTile) {
    GridManager::ClearAllTile();
    Tile* start = tile.get();
    TileList path = AStar::SearchWalkableTile(start, targetTile.get());
    while (static_cast<int>(path.size()) > GetMoveRange()) path.pop_back();
    // The path is already cut to the move range here. The start tile is put in front only so that
    // smoothing can work on the first step too, and is then taken out because the unit already
    // stands on it.
    if (GridManager::GetTileType() == _TileType::Square && start) {
        path.insert(path.begin(), engine::Ref<Tile>(start));
        PathSmoothing::SmoothDiagonal(path);
        path.erase(path.begin());
    }

    co_await engine::WaitUntil{[] { return TurnControl::ClearToProceed(); }};
    DepartPath::Interrompre(object());
    // Null tiles must go before the visibility test and the distance sums below, which dereference
    // each entry without a check.
    std::erase_if(path, [](const engine::Ref<Tile>& t) { return !t; });
    // The start tile is freed once the walk begins; a unit with nowhere to go keeps it.
    if (!path.empty() && start && start->unit == this) start->unit.reset();

    // On an empty path none_of is true, so under fog a computer unit with nowhere to go also
    // leaves here, keeping its tile. Otherwise the unit jumps straight to the last tile, before
    // any hold is taken or animation started.
    if (GameControl::EnableFogOfWar() && isAIUnit &&
        std::none_of(path.begin(), path.end(), [](const engine::Ref<Tile>& t) { return t->IsVisible(); })) {
        // Nobody of the player's side would see the walk.
        if (!path.empty()) {
            Tile* last = path.back().get();
            thisT->SetPosition(last->GetPos());
            tile = last;
            last->unit = this;
        }
        co_return;
    }

    GateHold hold = GateHold::Take();
    if (UnitAnimation* a = unitAnim.get()) a->Move();
    if (UnitAudio* s = unitAudio.get()) s->Move();

    // A charge needs at least three tiles in a straight line: the summed legs may differ from the
    // direct distance by less than 0.1. Three tiles in a row at spacing 1 give 3 against 3 and
    // charge; two ahead and one sideways give 3 against about 2.24 and do not.
    if (path.size() > 2) {
        float walked = engine::Vector3::Distance(thisT->position(), path.front()->GetPos());
        for (std::size_t i = 1; i < path.size(); ++i)
            walked += engine::Vector3::Distance(path[i - 1]->GetPos(), path[i]->GetPos());
        const float straight = engine::Vector3::Distance(thisT->position(), path.back()->GetPos());
        if (std::fabs(walked - straight) < 0.1f && monture) {
            if (ChargeSound) AudioManager::PlaySound(ChargeSound);
            TextOverlay(GetTargetT().position(), Localisation::Ltxt[TextSlots::kCharge]);
            charge = true;
            if (!TypeChargeParticles.empty())
                ChargeParticles = engine::Instantiate(TypeChargeParticles.path, thisT, thisT->position(),
                                                      engine::Quaternion::identity);
        }
    }

    // TimePath is the trail that a rewind walks back from its end. A walk from A over B to C
    // leaves A, B, C; with an empty path the old trail stays and the current tile is appended.
    if (!path.empty()) TimePath.clear();
    TimePath.push_back(tile);
    bool moved = false;
    // Computer units walk five times faster when the player asked not to watch their moves.
    const bool watchAI = SolidPlayerPrefs::GetInt("MouvementsAI", 0) != 0;
    while (!path.empty()) {
        Tile* next = path.front().get();
        // The path was filtered before the walk, but the loop spans many frames, so each tile
        // reference is tested again when its turn comes.
        if (!next) {
            path.erase(path.begin());
            continue;
        }
        moved = true;
        // The layer is chosen from the tile about to be entered, so a computer unit shows or hides
        // as it sets off towards it, not on arrival.
        UpdateVisibility(next);
        // The last tile gets no step effect, since only that one remains in the path by then.
        if (path.size() >= 2) {
            const engine::TemplateRef& fx = monture && charge ? CHARGEeffect : MVTeffect;
            if (!fx.empty()) engine::Instantiate(fx.path, nullptr, next->GetPos(), engine::Quaternion::identity);
        }
        while (engine::Vector3::Distance(thisT->position(), next->GetPos()) > 0.05f) {
            const float dt = engine::Time::deltaTime();
            const engine::Vector3 toNext = next->GetPos() - thisT->position();
            // A direction of almost zero length gives no heading to look along, so the unit keeps
            // its rotation in that case.
            if (toNext.sqrMagnitude() > 1e-12f)
                thisT->SetRotation(engine::Quaternion::Slerp(thisT->rotation(),
                                                             engine::Quaternion::LookRotation(toNext),
                                                             dt * moveSpeed * 3));
            const float P = monture && charge ? 2.0f : 1.0f;
            const float Q = watchAI ? 1.0f : (factionID == 1 ? 5.0f : 1.0f);
            // The step is capped at the distance left, so a fast unit cannot overshoot and circle
            // the tile. At moveSpeed 4 and a frame of 0.1 s a plain step is 0.4; with both
            // factors, 2 and 5, it would be 4 and is cut to what remains.
            const float remaining = toNext.magnitude();
            float stepLen = std::min(moveSpeed * P * Q * dt, remaining);
            // A template without a walking speed arrives at once rather than never.
            if (moveSpeed <= 0) stepLen = remaining;
            thisT->Translate(toNext.normalized() * stepLen);
            co_await engine::NextFrame{};
        }
        // The unit's own tile advances with each step so that the trigger check and the fog work
        // from where it now stands. The tile's unit field is left alone until the walk ends, so
        // tiles merely passed are not marked as occupied.
        tile = next;
        FactionManager::UpdateHostileUnitTriggerStatus(this);
        SetupFogOfWar(false);
        TimePath.push_back(next);
        if (onUnitTileMVTE.HasSubscribers()) onUnitTileMVTE.Raise(this, next);
        path.erase(path.begin());
    }

    if (UnitAnimation* a = unitAnim.get()) a->StopMove();
    // Arrival is accepted within 0.05 of a tile, so the final position is snapped to remove that
    // remainder.
    if (Tile* t = tile.get()) {
        t->unit = this;
        thisT->SetPosition(t->GetPos());
    }
    if (moved && onUnitFinDeMVTE.HasSubscribers()) onUnitFinDeMVTE.Raise(this);
    hold.Complete(0);
    FinishAction();
}

// Places the unit at once, without a walk. The old tile is freed only if it still names this unit,
// so one that another unit has taken over keeps its new holder. A null target leaves the unit
// without a tile and its position unchanged.
void Unit::SetNewTile(Tile* targetTile) {
    DepartPath::Interrompre(object());
    if (Tile* old = tile.get(); old && old->unit == this) old->unit.reset();
    tile = targetTile;
    if (targetTile) {
        targetTile->unit = this;
        thisT->SetPosition(targetTile->GetPos());
    }
    FactionManager::UpdateHostileUnitTriggerStatus(this);
    SetupFogOfWar(false);
    support = GridManager::OnGridObject<SupportBatailles>();
    if (SupportBatailles* s = support.get()) s->OnFinMVT_DGCritique();
}

void Unit::SetAudio(UnitAudio* audio) {
    unitAudio = audio;
}

void Unit::SetAnimation(UnitAnimation* anim) {
    unitAnim = anim;
}

void Unit::PlaySelectSound() {
    if (UnitAudio* s = unitAudio.get()) s->Select();
}

// --- fog of war ------------------------------------------------------------------------------------------

void Unit::SetupFogOfWar(bool ignoreFaction) {
    // Computer units reveal nothing by default; ignoreFaction lifts that restriction, but not the
    // need for fog to be enabled.
    if (!GameControl::EnableFogOfWar() || (isAIUnit && !ignoreFaction)) return;
    if (object() && object()->activeInHierarchy()) StartRoutine(FogOfWarNewTile(ignoreFaction));
}

engine::Routine Unit::FogOfWarNewTile(bool) {
    Tile* here = tile.get();
    if (!here) co_return;
    // The base sight: effect, tile and perk terms play no part in what a unit reveals.
    TileList seen = GridManager::GetTilesWithinDistance(here, sight, false, false);
    seen.emplace_back(here);
    for (const engine::Ref<Tile>& t : seen)
        if (t && FogOfWar::CheckTileVisibility(t.get())) t->SetVisible(true);
    // The new tiles are shown first and the old list is dropped 0.1 s later. ClearVisibleTile has
    // to run before the assignment, while visibleTileList still holds the previous set.
    co_await engine::WaitSeconds{0.1};
    ClearVisibleTile();
    visibleTileList = std::move(seen);
}

void Unit::UpdateVisibility(Tile* newTile) {
    if (!GameControl::EnableFogOfWar() || !isAIUnit) return;
    // A null argument means the tile the unit stands on; a walk passes the next tile instead.
    Tile* t = newTile ? newTile : tile.get();
    if (!t) return;
    const int layer = t->IsVisible() ? LayerManager::GetLayerUnit() : LayerManager::GetLayerUnitInvisible();
    object()->SetLayer(layer);
    Utilities::SetLayerRecursively(transform(), layer);
}

void Unit::HighlightUnit() {
    engine::Outline* outline = object()->GetComponentInChildren<engine::Outline>(true);
    if (!outline) return;
    // Only a stored value of exactly 1 outlines computer units. In the other cases the outline is
    // switched off, which also clears one left from an earlier setting.
    if (SolidPlayerPrefs::GetInt("SurbrillanceAI", 0) == 1 && isAIUnit) {
        outline->color = engine::Color(1, 0.33f, 0, 1);
        outline->SetEnabled(true);
    } else {
        outline->SetEnabled(false);
    }
}

// --- turning ---------------------------------------------------------------------------------------------

void Unit::Rotate(const engine::Quaternion& rotation) {
    // RotateRoutine reads facingRotation every frame, so a call during a turn redirects the
    // running routine instead of starting a second one that would compete for the rotation.
    facingRotation = rotation;
    if (!rotating && object()->activeInHierarchy()) StartRoutine(RotateRoutine());
}

engine::Routine Unit::RotateRoutine() {
    rotating = true;
    // The turn ends within half a degree of the target, or as soon as TurnControl is no longer
    // clear to proceed, in which case the unit stays partly turned.
    while (engine::Quaternion::Angle(facingRotation, thisT->rotation()) > 0.5f && TurnControl::ClearToProceed()) {
        thisT->SetRotation(
            engine::Quaternion::Lerp(thisT->rotation(), facingRotation, engine::Time::deltaTime() * moveSpeed * 2));
        co_await engine::NextFrame{};
    }
    rotating = false;
}

}  // namespace norvane
