/*
 * Sends the figures ashore one after the other: each is put under FactionM, set to its walking
 * animation and moved along its named path. A missing figure is skipped, though its half-second
 * pause remains.
 */
#include "scripted/props/AccostageBateau.h"

#include "platform/Animator.h"
#include "platform/EaseType.h"
#include "platform/SceneObject.h"
#include "platform/Tween.h"

namespace norvane {

void AccostageBateau::SortieduBateau() {
    StartRoutine(EvenementSortieduBateau());
}

void AccostageBateau::Marche(engine::SceneObject* figure, bool on) {
    if (!figure) return;
    if (engine::Animator* a = figure->GetComponent<engine::Animator>()) a->SetBool("Move", on);
}

void AccostageBateau::Descendre(engine::SceneObject* figure, const char* chemin, float duree) {
    if (!figure) return;
    if (engine::SceneObject* parent = FactionM.get()) figure->transform().SetParent(&parent->transform(), true);
    Marche(figure, true);
    engine::Tween::MoveAlongPath(figure, chemin, duree, engine::EaseType::easeOutBack, true);
}

engine::Routine AccostageBateau::EvenementSortieduBateau() {
    co_await engine::WaitSeconds{3.0f};
    struct Pas {
        engine::Ref<engine::SceneObject>& figure;
        const char* chemin;
        float duree;
    };
    // The walk goes on to the end of its path; the stepping stops after half a second.
    const Pas pas[] = {{Cendor, "CendorPath", 2.0f}, {Pretresse, "PretressePath", 1.5f}, {Mage, "MagePath", 1.5f}};
    // The walks overlap: Cendor leaves at 3 s, Pretresse at 3.5 s and Mage at 4 s, while Cendor's
    // path lasts until 5 s.
    for (const Pas& p : pas) {
        engine::Ref<engine::SceneObject> figure = p.figure;
        Descendre(figure.get(), p.chemin, p.duree);
        co_await engine::WaitSeconds{0.5f};
        // The figure is fetched again after the pause, and Marche ignores a null one.
        Marche(figure.get(), false);
    }
}

}  // namespace norvane
