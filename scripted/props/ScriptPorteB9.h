// The gate of story battle 9: its opening clip calls Choc at the impact and Ouverture when the doors part,
// for their smoke and sounds; the object behind the gate shows a moment after it opens.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace engine {
class SceneObject;
}

namespace norvane {

class ScriptPorteB9 : public engine::Component {
  public:
    // Each may be absent.
    engine::TemplateRef FumeeChoc;
    engine::AudioClipPtr SonChoc;
    engine::Ref<engine::SceneObject> FumeeOuverture;
    engine::AudioClipPtr SonOuverture;
    // Scenery behind the gate; not the battle core's faction manager.
    engine::Ref<engine::SceneObject> FactionManager;

    void Choc();
    void Ouverture();
    // 0.25 s, then the object behind the gate.
    engine::Routine EvenementUnites();
};

}  // namespace norvane
