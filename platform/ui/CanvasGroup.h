// Alpha, interactability and raycast blocking for a whole subtree of the interface.
#pragma once

#include "platform/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    // False makes the subtree transparent to pointer hits.
    bool blocksRaycasts = true;
    // Stops the groups above from applying to this subtree.
    bool ignoreParentGroups = false;

    // Bound by animation clips that fade a panel.
    void SetAlpha(float value) { alpha = value; }

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // Enabled groups on the object and its parents: alphas multiply, the flags must all be true.
    static State StateOf(const SceneObject& object);

    static void Register();
};

}  // namespace engine
