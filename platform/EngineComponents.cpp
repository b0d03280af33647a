/*
 * Registers the component types of the engine's subsystems once per process, so every Engine
 * constructor can call it and later calls return at once.
 */
#include "platform/ComponentRegistry.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/MeshFilter.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/TweenPath.h"
#include "platform/ui/UiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call returns too.
    done = true;
    RegisterPhysicsComponents();
    RegisterCameraComponent();
    RegisterAnimationComponents();
    RegisterTweenComponents();
    RegisterAudioComponents();
    RegisterRenderComponents();
    RegisterMeshComponents();
    RegisterUiComponents();
}

}  // namespace engine
