/*
 * Stands the object at the start of its path, waits Delai seconds, then lets a tween carry it to
 * the end, where FinDuTrajet compares its position with the unit's tile. The flag enCours_ is true
 * from that placement until the tween ends or Interrompre cuts it short, so an interruption at
 * another time does nothing. NomPath has to be set before Start runs.
 */
#include "scripted/toolbox/DepartPath.h"

#include <set>

#include "battle/board/GridManager.h"
#include "battle/board/Tile.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"
#include "platform/TweenPath.h"
#include "units/Unit.h"
#include "units/UnitAnimation.h"

namespace norvane {

namespace {

// Paths already reported as ending off their unit's tile, by scene and path name.
bool PremiereAlerte(const std::string& nomPath) {
    // The set lasts as long as the program, and insert reports true for a new key only, so a path
    // is reported once per scene name however many units walk it.
    static std::set<std::string> dejaSignales;
    return dejaSignales.insert(engine::SceneManager::ActiveSceneName() + "/" + nomPath).second;
}

}  // namespace

void DepartPath::Start() {
    if (!engine::TweenPath::Find(NomPath)) {
        // Putting it on a missing path would drop it at the world's origin.
        engine::Log::Warning("DepartPath: no path named \"" + NomPath + "\" in the scene; " +
                             object()->name() + " stays on its tile");
        return;
    }
    engine::Tween::PutOnPath(object(), NomPath, 0.0f);
    enCours_ = true;
    marche_ = StartRoutine(Marche());
}

engine::Routine DepartPath::Marche() {
    co_await engine::WaitSeconds{Delai};
    SetMove(true);
    engine::Tween::MoveAlongPath(object(), NomPath, Duree, engine::EaseType::easeOutBack, true, 0.05f, 0.0f,
                                 false, [this] { FinDuTrajet(); });
    // The walk animation stops after a quarter of the trip, 0.5 s with the default Duree of 2 s,
    // while the tween carries on until its callback.
    co_await engine::WaitSeconds{Duree * 0.25f};
    SetMove(false);
}

void DepartPath::FinDuTrajet() {
    enCours_ = false;
    Unit* unit = object()->GetComponent<Unit>();
    Tile* tile = unit ? unit->tile.get() : nullptr;
    if (!tile) return;
    engine::Vector3 ecart = tile->GetPos() - object()->transform().position();
    // Height is left out: only a horizontal gap of more than a quarter tile counts as missing the
    // tile.
    ecart.y = 0;
    if (ecart.magnitude() <= 0.25f * GridManager::GetTileSize()) return;
    if (PremiereAlerte(NomPath))
        engine::Log::Warning("DepartPath: path \"" + NomPath + "\" ends away from the tile of " +
                             object()->name() + "; the unit is put on its tile");
    object()->transform().SetPosition(tile->GetPos());
}

void DepartPath::SetMove(bool on) {
    // The unit's own animation bridge when it has one, else the animator of its model.
    Unit* unit = object()->GetComponent<Unit>();
    if (UnitAnimation* a = unit ? unit->unitAnim.get() : nullptr) {
        if (on)
            a->Move();
        else
            a->StopMove();
    } else if (engine::Animator* animator = object()->GetComponentInChildren<engine::Animator>(true)) {
        animator->SetBool("Move", on);
    }
}

void DepartPath::Interrompre(engine::SceneObject* unitObject) {
    DepartPath* walk = unitObject ? unitObject->GetComponent<DepartPath>() : nullptr;
    if (!walk || !walk->enCours_) return;
    walk->enCours_ = false;
    // Stopping the routine covers a walk still waiting out Delai, which would otherwise start its
    // tween later; the next call covers a tween already running.
    walk->marche_.Stop();
    engine::Tween::Stop(unitObject);
    walk->SetMove(false);
}

}  // namespace norvane
