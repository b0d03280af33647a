/*
 * Offers simple calls that play interface sounds, switch or destroy assigned objects, and spawn
 * effect copies. The numbered calls share Objet, which turns a number into a reference, and do
 * nothing when it yields null. Sounds go through the camera object stored at Awake.
 */
#include "ui/menus/UIfonctionsAnimationEvents.h"

#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Quaternion.h"
#include "platform/Scene.h"
#include "ui/widgets/UIsons.h"

namespace norvane {

void UIfonctionsAnimationEvents::Awake() {
    // The camera object is resolved once, while its sound bank is looked up again at each request.
    if (engine::Camera* cam = engine::Camera::main()) MaCamera = cam->object();
}

void UIfonctionsAnimationEvents::DemandeSonInterface(int RefSon) {
    engine::SceneObject* cam = MaCamera.get();
    // A missing camera and a camera without UIsons both end in the same warning.
    if (UIsons* sons = cam ? cam->GetComponent<UIsons>() : nullptr) sons->SonInterface(RefSon);
    else engine::Log::Warning("UIfonctionsAnimationEvents: no interface sound bank on the main camera");
}

void UIfonctionsAnimationEvents::Desactivation() {
    object()->SetActive(false);
}

void UIfonctionsAnimationEvents::AutoDestruction() {
    // Destroys the whole object this component sits on, not the component alone.
    engine::Destroy(object());
}

// Numbers start at 1: 2 gives MonObjet2, while 0 or 5 gives null.
engine::SceneObject* UIfonctionsAnimationEvents::Objet(int MonObject) const {
    switch (MonObject) {
        case 1: return MonObjet1.get();
        case 2: return MonObjet2.get();
        case 3: return MonObjet3.get();
        case 4: return MonObjet4.get();
        default: return nullptr;
    }
}

void UIfonctionsAnimationEvents::ActivationObjet(int MonObject) {
    if (engine::SceneObject* o = Objet(MonObject)) o->SetActive(true);
}

void UIfonctionsAnimationEvents::DesactivationObjet(int MonObject) {
    if (engine::SceneObject* o = Objet(MonObject)) o->SetActive(false);
}

void UIfonctionsAnimationEvents::DestructionObjet(int MonObject) {
    if (engine::SceneObject* o = Objet(MonObject)) engine::Destroy(o);
}

void UIfonctionsAnimationEvents::SpawnEffect(engine::SceneObject* MonEffet) {
    if (!MonEffet) return;
    engine::SceneObject* copie = engine::ObjectCopy::Copy(*MonEffet, nullptr, MonEffet->name());
    if (!copie) return;
    // The copy takes this object's position but an identity rotation, so the effect ignores how
    // its spawner is turned.
    copie->transform().SetPosition(transform().position());
    copie->transform().SetRotation(engine::Quaternion::identity);
}

}  // namespace norvane
