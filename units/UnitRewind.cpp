// Turn back time: the snapshot at the end of the player's turns and the rewind to it.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "battle/camera/CameraControl.h"
#include "battle/flow/FactionManager.h"
#include "battle/flow/GameControl.h"
#include "battle/flow/TurnControl.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "scripted/SupportBatailles.h"
#include "services/Norvane_GameServices.h"
#include "units/AudioManager.h"
#include "units/TemplateIds.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

// Records the state that EvenementRewind later returns to. Clearing TransformationMonstre makes a
// transformation before this point permanent. Moving UtilisationRage from 0 to 1 does the same for
// a single-use ability, because the rewind gives one back only while the value is 0.
void Unit::SaveTimeDatas() {
    LastTile = tile;
    LastRotation = thisT ? thisT->rotation() : transform().rotation();
    LastHP = HP;
    LastSommeil = sommeil;
    TransformationMonstre = false;
    if (UtilisationRage == 0) UtilisationRage = 1;
}

void Unit::OnFinDuTour() {
    if (FactionManager::IsPlayerTurn()) SaveTimeDatas();
    // During the player's turn the snapshot has just made both tiles equal, so the trail is
    // dropped for any unit on a tile. At the end of other turns it goes only if the unit still
    // stands on its snapshot tile.
    if (tile && tile == LastTile) TimePath.clear();
}

void Unit::UnitRewindTime(bool Cendor) {
    Tile* dest = nullptr;
    if (TimePath.empty()) {
        dest = LastTile ? LastTile.get() : tile.get();
    } else {
        // The earliest trail tile that is free and walkable wins. The last entry is left out of
        // the search and serves as the fallback. With a trail A, B, C and A occupied, the unit
        // goes to B.
        for (std::size_t i = 0; i + 1 < TimePath.size() && !dest; ++i)
            if (Tile* t = TimePath[i].get(); t && !t->unit && t->walkable) dest = t;
        if (!dest) dest = TimePath.back().get();
    }
    if (!dest) dest = tile.get();
    // One rewind per unit at a time: a second request is refused before it can touch the camera or
    // start another routine.
    if (rewindHold_.held()) {
        engine::Log::Warning(unitName + " is already turning back time");
        return;
    }
    // The hold starts with the rewind, so nothing else starts in between.
    rewindHold_.Commence();
    // Stored before the routine starts so that EndRewindHold has a zoom to restore however early
    // the rewind stops.
    rewindZoom_ = MonCameraControl ? MonCameraControl->GetcurrentZoom() : 0;
    StartRoutine(EvenementRewind(dest, Cendor));
}

// Does nothing unless the hold is held, so a repeated call is harmless. Camera and effect are put
// back before the hold is completed.
void Unit::EndRewindHold() {
    if (!rewindHold_.held()) return;
    if (CameraControl* cam = MonCameraControl.get()) {
        cam->GotoZoomCible = false;
        cam->ZoomCible = rewindZoom_;
        cam->CameraBWswitch(false);
    }
    if (MonTimeEffect) engine::Destroy(MonTimeEffect.get());
    MonTimeEffect.reset();
    rewindHold_.Complete(0);
}

void Unit::SpawnTimeEffect() {
    if (TimeEffect.empty()) return;
    MonTimeEffect = engine::Instantiate(TimeEffect.path, thisT, thisT->position(), engine::Quaternion::identity);
}

void Unit::AppelAnimationTBT(float NBR_PV_RECOVERING, bool MOVE_RECOVERING, int NBR_ATTACKS_RECOVERING,
                             const std::vector<UnitAbility>& ABILITIES_RECOVERING, bool SOMMEIL_RECOVERING,
                             bool MONSTRE_RECOVERING) {
    if (onTurnBackTimeUIE.HasSubscribers())
        onTurnBackTimeUIE.Raise(NBR_PV_RECOVERING, MOVE_RECOVERING, NBR_ATTACKS_RECOVERING, ABILITIES_RECOVERING,
                                SOMMEIL_RECOVERING, MONSTRE_RECOVERING);
}

void Unit::RestoreHP_TIME(float val) {
    HP = std::min(HP + val, GetFullHP());
    StartDelayedTextOverlay(GetTargetT().position(), "+" + engine::NumberFormat::FormatFixed(val, 0),
                            engine::Color(0, 1, 0, 1));
}

// Cendor is always true in the game; false rewinds the same way.
engine::Routine Unit::EvenementRewind(engine::Ref<Tile> MaTileDestination, bool) {
    rewindHold_.Commence();
    // However the routine ends (done, the unit gone, stopped), the rewind ends with it; only a monster
    // turned back leaves it to its removal.
    struct EndOnExit {
        // The destructor runs on every way out of the routine, including the early returns after a
        // wait, so those need no cleanup of their own.
        Unit* unit;
        bool armed = true;
        ~EndOnExit() {
            if (armed) unit->EndRewindHold();
        }
    } endOnExit{this};
    CameraControl* cam = MonCameraControl.get();
    // Each wait lets other code run, which may destroy the unit. The test is therefore repeated
    // after every wait, before the unit is used again.
    auto gone = [this] { return IsDestroyed(); };

    float NBR_PV_RECOVERING = 0;
    bool MOVE_RECOVERING = false;
    int NBR_ATTACKS_RECOVERING = 0;
    std::vector<UnitAbility> ABILITIES_RECOVERING;
    bool SOMMEIL_RECOVERING = false;
    bool MONSTRE_RECOVERING = false;
    // The selection is remembered now because the end of the rewind selects this unit again when
    // the rewound one is a computer unit or a monster.
    engine::Ref<Unit> MaUnit = GameControl::selectedUnit;
    GridManager::ClearAllTile();

    if (moveRemain != GetMovePerTurn()) {
        MOVE_RECOVERING = true;
        moveRemain = GetMovePerTurn();
    }
    if (attackRemain != GetAttackPerTurn()) {
        // The difference has to be taken before the counter is refilled: with 2 attacks per turn
        // and 0 left, 2 are reported as recovered.
        NBR_ATTACKS_RECOVERING = GetAttackPerTurn() - attackRemain;
        attackRemain = GetAttackPerTurn();
    }
    counterRemain = GetCounterPerTurn();
    disableAbilities = 0;

    onUnitRewindActionsE.Raise(this);

    // The index moves on only when nothing was erased, since an erase shifts the next effect into
    // the current position.
    for (std::size_t i = 0; i < effectList.size();) {
        effectList[i].IterateDuration();
        if (effectList[i].duration <= 1)
            effectList.erase(effectList.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
        if (OnUnitProcessEffectsE.HasSubscribers()) OnUnitProcessEffectsE.Raise(this);
    }

    for (UnitAbility& ab : GetAbilityList()) {
        if (ab.prefabID == TemplateIds::kElementalSummoningAbility) continue;
        // A cooldown still at its full value means the ability was used and has not ticked since,
        // so it is cleared. Any other running one gets a turn back: with a full cooldown of 3, a
        // value of 3 becomes 0 and a value of 1 becomes 2.
        if (ab.currentCD.duration > 0) {
            // Against the perk-adjusted cooldown that the use started from.
            if (ab.currentCD.duration != static_cast<float>(ab.GetCooldown())) {
                ab.currentCD.duration += 1;
            } else {
                // The list takes a copy, so adding it before the reset keeps the old cooldown in
                // what the interface receives.
                ABILITIES_RECOVERING.push_back(ab);
                ab.currentCD.duration = 0;
            }
        }
        // Setting UtilisationRage to -1 makes the test fail for the abilities that follow, so one
        // use is given back per rewind.
        if (ab.useLimit == 1 && UtilisationRage == 0) {
            UtilisationRage = -1;
            ab.useCount = 0;
            ABILITIES_RECOVERING.push_back(ab);
        }
    }

    // Only a sleep that began after the snapshot is lifted; one that was already recorded stays.
    if (sommeil && !LastSommeil) {
        LastSommeil = false;
        sommeil = false;
        SOMMEIL_RECOVERING = true;
        support = GridManager::OnGridObject<SupportBatailles>();
        if (SupportBatailles* s = support.get()) s->ReveilSommeil(this);
    }

    if (cam) cam->CameraBWswitch(true);
    SpawnTimeEffect();
    const float MycurrentZoom = cam ? cam->GetcurrentZoom() : 0;
    rewindZoom_ = MycurrentZoom;
    if (cam) {
        cam->MouvementCamera(thisT->position(), 0.5f);
        cam->ZoomCible = -25;
        cam->GotoZoomCible = true;
    }
    if (RewindSound) AudioManager::PlaySound(RewindSound);
    co_await engine::WaitSeconds{1};
    if (gone()) co_return;

    // Positive means health to give back, negative means health gained since the snapshot, taken
    // away as damage. A snapshot of 10 with 6 now gives +4, a heal and achievement 31; 5 with 9
    // now gives -4, 4 damage and achievement 30.
    NBR_PV_RECOVERING = LastHP - HP;
    if (NBR_PV_RECOVERING < 0)
        ApplyDamage(-NBR_PV_RECOVERING, false);
    else if (NBR_PV_RECOVERING > 0)
        RestoreHP_TIME(NBR_PV_RECOVERING);
    if (NBR_PV_RECOVERING <= -3) Norvane_GameServices::Unlock_Simple_Achievement(30);
    if (NBR_PV_RECOVERING >= 3) Norvane_GameServices::Unlock_Simple_Achievement(31);
    if (gone()) co_return;

    // A walk ordered meanwhile finishes first: one routine moves the unit at a time.
    while (TurnControl::actionInProgress > 1) {
        co_await engine::NextFrame{};
        if (gone()) co_return;
    }

    if (!TimePath.empty()) {
        if (UnitAnimation* a = unitAnim.get()) a->Move();
        if (cam && TimePath.front()) cam->MouvementCamera(TimePath.front()->GetPos(), 1);
        // The trail is consumed from its end, so the unit retraces its steps, dropping null tiles
        // and those within 0.05. It faces away from the tile it heads for, which makes it appear
        // to walk backwards, at twice its normal speed.
        while (!TimePath.empty()) {
            Tile* L = TimePath.back().get();
            if (!L || engine::Vector3::Distance(thisT->position(), L->GetPos()) <= 0.05f) {
                TimePath.pop_back();
                continue;
            }
            const float dt = engine::Time::deltaTime();
            const engine::Vector3 away = thisT->position() - L->GetPos();
            if (away.sqrMagnitude() > 1e-12f)
                thisT->SetRotation(engine::Quaternion::Slerp(thisT->rotation(), engine::Quaternion::LookRotation(away),
                                                             dt * moveSpeed * 3));
            const engine::Vector3 toL = L->GetPos() - thisT->position();
            float stepLen = std::min(moveSpeed * 2 * dt, toL.magnitude());
            if (moveSpeed <= 0) stepLen = toL.magnitude();
            thisT->Translate(toL.normalized() * stepLen);
            co_await engine::NextFrame{};
            if (gone()) co_return;
        }
        if (UnitAnimation* a = unitAnim.get()) a->StopMove();
    }

    // Never onto a tile that another unit holds: the unit then stays on its own.
    Tile* dest = MaTileDestination.get();
    if (!dest || (dest->unit && dest->unit.get() != this)) dest = tile.get();

    if (TransformationMonstre) {
        MONSTRE_RECOVERING = true;
        if (UnitAnimation* a = unitAnim.get()) a->AnimationSpecial("DeTransforme");
        co_await engine::WaitSeconds{1.33};
        if (gone()) co_return;
        // The tile is chosen again because another unit may have taken it during the animation.
        dest = MaTileDestination.get();
        if (!dest || (dest->unit && dest->unit.get() != this)) dest = tile.get();
        if (engine::Transform* big = thisT->Find("Monstre_Gros")) big->object().SetActive(false);
        if (!PetitMonstre.empty() && dest) {
            engine::SceneObject* o = engine::Instantiate(PetitMonstre.path, nullptr, dest->GetPos(), LastRotation);
            // The small unit gets its abilities before it is placed on the tile and entered under
            // index 1 in FactionManager.
            if (Unit* small = o ? o->GetComponent<Unit>() : nullptr) {
                small->InitUnitAbility();
                small->SetNewTile(dest);
                FactionManager::InsertUnit(small, 1);
            }
        }
        if (Unit* u = MaUnit.get(); u && !u->IsDestroyed()) GameControl::SelectUnit(u);
        co_await engine::WaitSeconds{0.5};
        if (gone()) co_return;
        AppelAnimationTBT(NBR_PV_RECOVERING, MOVE_RECOVERING, NBR_ATTACKS_RECOVERING, ABILITIES_RECOVERING,
                          SOMMEIL_RECOVERING, MONSTRE_RECOVERING);
        co_await engine::WaitSeconds{1};
        if (gone()) co_return;
        if (cam) {
            cam->ZoomCible = MycurrentZoom;
            cam->GotoZoomCible = true;
        }
        co_await engine::WaitSeconds{0.5};
        if (gone()) co_return;
        // Camera and effect are restored here by hand because the exit guard will not do it on
        // this branch.
        if (cam) {
            cam->GotoZoomCible = false;
            cam->CameraBWswitch(false);
        }
        if (MonTimeEffect) engine::Destroy(MonTimeEffect.get());
        MonTimeEffect.reset();
        co_await engine::WaitSeconds{0.5};
        // The hold ends when the monster has left (its removal gives it back).
        if (gone()) co_return;
        // Disarmed before the removal, so the guard's destructor does not touch the unit once
        // DestructionUnite has been called.
        endOnExit.armed = false;
        DestructionUnite();
        co_return;
    }

    // The walk back ends at the start of the trail, which may not be the chosen tile, and leaves
    // the unit facing backwards. Placement and the saved rotation settle both.
    SetNewTile(dest);
    thisT->SetRotation(LastRotation);
    if (isAIUnit) {
        if (Unit* u = MaUnit.get(); u && !u->IsDestroyed()) GameControl::SelectUnit(u);
    } else {
        GameControl::SelectUnit(this);
    }
    AppelAnimationTBT(NBR_PV_RECOVERING, MOVE_RECOVERING, NBR_ATTACKS_RECOVERING, ABILITIES_RECOVERING,
                      SOMMEIL_RECOVERING, MONSTRE_RECOVERING);
    co_await engine::WaitSeconds{1};
    if (gone()) co_return;
    if (cam) {
        cam->ZoomCible = MycurrentZoom;
        cam->GotoZoomCible = true;
    }
    // This gives the camera half a second to return to its zoom. The guard then runs as the
    // routine ends, turning off the black-and-white view, removing the effect and completing the
    // hold.
    co_await engine::WaitSeconds{0.5};
}

}  // namespace norvane
