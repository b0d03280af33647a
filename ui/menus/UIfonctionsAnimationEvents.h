// Called by interface animations: interface sounds, switching or removing up to four objects, and effects.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace norvane {

class UIfonctionsAnimationEvents : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> MaCamera;
    engine::Ref<engine::SceneObject> MonObjet1;
    engine::Ref<engine::SceneObject> MonObjet2;
    engine::Ref<engine::SceneObject> MonObjet3;
    engine::Ref<engine::SceneObject> MonObjet4;

    void DemandeSonInterface(int RefSon);
    void Desactivation();
    void AutoDestruction();
    void DesactivationObjet(int MonObject);
    void DestructionObjet(int MonObject);
    void ActivationObjet(int MonObject);
    void SpawnEffect(engine::SceneObject* MonEffet);

    void Awake() override;

  private:
    // Objects 1 to 4 when set; null for any other number.
    engine::SceneObject* Objet(int MonObject) const;
};

}  // namespace norvane
