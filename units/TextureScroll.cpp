/*
 * Advances a texture offset by rate times frame time, so the speed does not depend on the frame
 * rate.
 */
#include "units/TextureScroll.h"

#include "platform/Time.h"

namespace norvane {

void TextureScroll::Awake() {
    mat = object()->GetComponent<engine::Renderer>();
}

void TextureScroll::Update() {
    uvOffset = uvOffset + uvAnimationRate * engine::Time::deltaTime();
    if (engine::Renderer* r = mat.get()) r->material().SetTextureOffset("_MainTex", uvOffset);
}

}  // namespace norvane
