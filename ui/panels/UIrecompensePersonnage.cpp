/*
 * Fills in the hero's reward panel and animates the experience bar. Awake draws the state before
 * the gain and plays one of two clips, depending on PassageNiveau. The fills then run as routines,
 * one step per frame, with the audio source playing meanwhile. Simple adds the gain to the current
 * level, while Niveau completes the old level, switches the panel to the new one and fills again
 * from zero.
 */
#include "ui/panels/UIrecompensePersonnage.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/NumberFormat.h"
#include "platform/Transform.h"

namespace norvane {

namespace {
// Rounds up, so a running value of 3.3 out of 10 reads "4/10".
std::string Entier(float v) {
    return std::to_string(static_cast<long long>(std::ceil(v)));
}
}  // namespace

void UIrecompensePersonnage::Awake() {
    if (engine::Camera* cam = engine::Camera::main()) MonUIsons = cam->GetComponent<UIsons>();
    animator = GetComponent<engine::Animator>();
    if (engine::Text* t = NbrNiveau.get()) t->SetText(std::to_string(NiveauPersonnage));
    // The panel keeps the "+1" of its gain text.
    const float montre = GainsXP + 1.0f + (PassageNiveau ? XPMaxpersonnage : 0.0f);
    // On a level-up GainsXP is the part that goes into the new level, as Niveau fills up to it
    // from zero, so the old maximum is added: 7 with a maximum of 10 shows "+18 XP".
    if (engine::Text* t = NbrXP.get()) t->SetText("+" + engine::NumberFormat::FormatShortest(montre) + " XP");
    if (engine::Image* i = ImagePersonnage.get()) i->SetSprite(SpritePersonnageAvantXP);
    Barre(XPpersonnage, XPMaxpersonnage);
    Son(kSonGain);
    if (engine::Animator* a = animator.get())
        a->Play(PassageNiveau ? "AnimationEvolutionPersonnage2" : "AnimationEvolutionPersonnage");
}

void UIrecompensePersonnage::Barre(float x, float max) {
    if (engine::SceneObject* b = BarreXP.get()) {
        const engine::Vector3 s = b->transform().localScale();
        // A maximum of zero gives an empty bar instead of a division by zero.
        b->transform().SetLocalScale(engine::Vector3(max != 0 ? x / max : 0.0f, 1.0f, s.z));
    }
    if (engine::Text* t = FeedBackXP.get()) t->SetText(Entier(x) + "/" + Entier(max));
}

void UIrecompensePersonnage::Son(int n) {
    if (UIsons* s = MonUIsons.get()) s->SonInterface(n);
}

void UIrecompensePersonnage::Fond(bool on) {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void UIrecompensePersonnage::AnimationSimple() {
    StartRoutine(Simple());
}

void UIrecompensePersonnage::AnimationPassageNiveau() {
    StartRoutine(Niveau());
}

engine::Routine UIrecompensePersonnage::Simple() {
    float x = XPpersonnage;
    const float cible = XPpersonnage + GainsXP;
    Fond(true);
    // With no gain the loop is skipped and the bar stays as Awake drew it.
    while (x < cible) {
        x += kPasRemplissage;
        Barre(x, XPMaxpersonnage);
        co_await engine::NextFrame{};
    }
    Fond(false);
}

engine::Routine UIrecompensePersonnage::Niveau() {
    float x = XPpersonnage;
    Fond(true);
    while (x < XPMaxpersonnage) {
        x += kPasRemplissage;
        Barre(x, XPMaxpersonnage);
        co_await engine::NextFrame{};
    }
    // The new portrait and level appear only once the old bar is full. From here on the bar is
    // measured against XPMaxpersonnageApresXP, so x has to restart at zero.
    Son(kSonNiveau);
    if (engine::Image* i = ImagePersonnage.get()) i->SetSprite(SpritePersonnageApresXP);
    if (engine::Text* t = NbrNiveau.get()) t->SetText(std::to_string(NiveauPersonnage + 1));
    if (engine::Animator* a = animator.get()) a->Play("AnimationEvolutionPersonnage3");
    x = 0;
    while (x < GainsXP) {
        x += kPasRemplissage;
        Barre(x, XPMaxpersonnageApresXP);
        co_await engine::NextFrame{};
    }
    Fond(false);
}

}  // namespace norvane
