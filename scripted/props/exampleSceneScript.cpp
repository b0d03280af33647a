/*
 * Passes values from sliders to a material through the component's own fields: OnGUI writes the
 * fields and Update copies them to the material. The overlay callback lives only while the
 * component is enabled.
 */
#include "scripted/props/exampleSceneScript.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/ui/Overlay.h"

namespace norvane {

void exampleSceneScript::OnEnable() {
    // The callback captures this, so OnDisable must remove it.
    engine::Overlay::Add(this, [this] { OnGUI(); });
}

void exampleSceneScript::OnDisable() {
    engine::Overlay::Remove(this);
}

void exampleSceneScript::Update() {
    engine::Material* m = fogMaterial.get();
    if (!m) {
        // averti_ is not reset, so the warning comes once, not every frame.
        if (!averti_) engine::Log::Warning("exampleSceneScript on " + object()->name() + ": no fog material");
        averti_ = true;
        return;
    }
    m->SetFloat("_Scale", scale);
    m->SetFloat("_Intensity", intensity);
    m->SetFloat("_Alpha", alpha);
    m->SetFloat("_AlphaSub", alphasub);
    m->SetFloat("_Pow", pow);
    m->SetColor("_Color", color);
}

void exampleSceneScript::OnGUI() {
    struct Ligne {
        const char* label;
        float* value;
        float max;
    };
    // Rows point at the fields themselves; color.a has no row and keeps its value.
    const Ligne lignes[] = {{"Scale", &scale, 5.0f},   {"Intensity", &intensity, 1.0f},
                            {"Alpha", &alpha, 2.5f},   {"AlphaSub", &alphasub, 1.0f},
                            {"Pow", &pow, 4.0f},       {"Red", &color.r, 1.0f},
                            {"Green", &color.g, 1.0f}, {"Blue", &color.b, 1.0f}};
    // Rows step by 25 pixels, from 25 for the first to 200 for the eighth.
    float y = 25.0f;
    for (const Ligne& l : lignes) {
        engine::Overlay::Label(engine::Rect(25, y, 100, 30), l.label);
        *l.value = engine::Overlay::HorizontalSlider(engine::Rect(200, y, 100, 30), *l.value, 0.0f, l.max);
        y += 25.0f;
    }
}

}  // namespace norvane
