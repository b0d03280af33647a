/*
 * Fills one icon in a single call: pictogram, sprite and labels at once, then a routine that shows
 * the mark after a delay.
 */
#include "ui/panels/IconTBT.h"

#include "platform/ui/Image.h"

namespace norvane {

namespace {

void Montre(const engine::Ref<engine::SceneObject>& o) {
    if (engine::SceneObject* obj = o.get()) obj->SetActive(true);
}

}  // namespace

void IconTBT::Initialisation(const std::string& Principal, const std::string& Secondaire, int IconNum,
                             const std::string& Icon, int Tendance) {
    // The order here is the meaning of IconNum: 0 picks IconSkill, 4 picks IconSommeil. A number
    // outside 0 to 5 shows no pictogram, but the labels are still written.
    const engine::Ref<engine::SceneObject>* icones[] = {&IconSkill, &IconPV, &IconMVT, &IconAtt, &IconSommeil,
                                                        &IconMonstre};
    if (IconNum >= 0 && IconNum < 6) Montre(*icones[IconNum]);
    // Icon is used for number 0 alone; the other pictograms keep their own image.
    if (IconNum == 0)
        if (engine::SceneObject* s = IconSkill.get())
            if (auto* img = s->GetComponent<engine::Image>()) img->SetSprite(Icon);
    if (engine::Text* t = Text_Principal.get()) t->SetText(Principal);
    if (engine::Text* t = Text_Secondaire.get()) t->SetText(Secondaire);
    StartRoutine(Marque(Tendance));
}

engine::Routine IconTBT::Marque(int Tendance) {
    co_await engine::WaitSeconds{kDelaiMarque};
    // A value other than 1, 2 or 3 leaves the icon without a mark.
    if (Tendance == 1) Montre(FlecheHaut);
    if (Tendance == 2) Montre(FlecheBas);
    if (Tendance == 3) Montre(Croix);
}

}  // namespace norvane
