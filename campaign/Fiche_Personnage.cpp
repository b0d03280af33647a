/*
 * Fills the character sheet from the hero and decides whether it can be edited. Start settles
 * PersonnageModifiable first, because Affiche_Personnage ends by setting the buttons from it, and
 * then picks the portrait. Later refreshes go through Affiche_Personnage alone, which reads the
 * hero's values again and leaves the portrait as it is. Screen references are tested before use,
 * so a scene may omit some.
 */
#include "campaign/Fiche_Personnage.h"

#include <string>

#include "battle/flow/Support_Scenes.h"
#include "campaign/BatailleCampagne.h"
#include "campaign/COUNTER_script.h"
#include "campaign/Gestion_Personnage.h"
#include "campaign/Personnage1Menu_ChangeCarac.h"
#include "campaign/Personnage1Menu_Sortie.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace norvane {

namespace {

using C = Personnage1Menu_ChangeCarac;
using F = Fiche_Personnage;

// The stat buttons in the order the refresh visits them.
constexpr engine::Ref<C> F::*kBoutons[] = {
    &F::BoutonForce_Plus,   &F::BoutonForce_Moins,  &F::BoutonPV_Plus,       &F::BoutonPV_Moins,
    &F::BoutonPortee_Plus,  &F::BoutonPortee_Moins, &F::BoutonArmure_Plus,   &F::BoutonArmure_Moins,
    &F::BoutonNbrAttt_Plus, &F::BoutonNbrAtt_Moins, &F::BoutonNbrCAtt_Plus,  &F::BoutonNbrCAtt_Moins,
    &F::BoutonRegen_Plus,   &F::BoutonRegen_Moins,  &F::BoutonMVT_Plus,      &F::BoutonMVT_Moins,
};
// Locked in a read-only visit: the paid stats, and range. Armour and movement stay as they are.
constexpr engine::Ref<C> F::*kVerrouilles[] = {
    &F::BoutonForce_Plus,   &F::BoutonForce_Moins,  &F::BoutonPV_Plus,      &F::BoutonPV_Moins,
    &F::BoutonPortee_Plus,  &F::BoutonPortee_Moins, &F::BoutonNbrAttt_Plus, &F::BoutonNbrAtt_Moins,
    &F::BoutonNbrCAtt_Plus, &F::BoutonNbrCAtt_Moins, &F::BoutonRegen_Plus,  &F::BoutonRegen_Moins,
};

constexpr float kDelaiCompteur = 1.0f;
// One point of vitality stands for five bonus hit points.
constexpr int kPointsParVitalite = 5;

// The picture's object, so its caption and tooltip go with it.
void Montre(const engine::Ref<engine::Image>& image, bool visible) {
    if (engine::Image* i = image.get()) i->object()->SetActive(visible);
}

// The text is taken by value so that a temporary can be moved on into the field; an unset field is
// skipped.
void Ecrit(const engine::Ref<engine::Text>& champ, std::string texte) {
    if (engine::Text* t = champ.get()) t->SetText(std::move(texte));
}

}  // namespace

void F::Start() {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (!hero) {
        engine::Log::Error("Fiche_Personnage on '" + object()->name() + "' has no hero to show");
        return;
    }
    // With no points the sheet becomes read-only and the first-visit window is left for a later
    // visit, its flag still at 1. The flag is cleared and saved as soon as the window has been
    // asked for, so it opens once.
    if (hero->Get_Pts_Dev() == 0) {
        PersonnageModifiable = false;
    } else if (SolidPlayerPrefs::GetInt("FirstTimeFichePerso", 0) == 1) {
        if (engine::SceneObject* info = FenetreInfo.get()) info->SetActive(true);
        SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 0);
        SolidPlayerPrefs::Save();
    }
    Affiche_Personnage();
    engine::Camera* camera = engine::Camera::main();
    Support_Scenes* support = camera ? camera->GetComponent<Support_Scenes>() : nullptr;
    if (!support) {
        engine::Log::Error("Fiche_Personnage: no Support_Scenes on the main camera, the portrait stays as it is");
        return;
    }
    if (engine::Image* portrait = MonCendor.get()) {
        // An empty name means there is no vignette for this level, and the scene's sprite is kept.
        std::string vignette = support->GetMaVignetteCendor(hero->Get_NiveauPersonnage());
        if (!vignette.empty()) portrait->SetSprite(std::move(vignette));
    }
}

void F::Affiche_Personnage() {
    Gestion_Personnage* hero = MaGestion_Personnage.get();
    if (!hero) return;
    const int niveau = hero->Get_NiveauPersonnage();
    if (COUNTER_script* counter = MonCOUNTER_script.get())
        StartRoutine(counter->EventFlouCompteur(kDelaiCompteur, BatailleDuNiveau(niveau)));
    Montre(ImageMonture, hero->Get_MVT_Bonus() != 0);
    // The sword is shown at levels 6, 7 and 8 only.
    Montre(ImageEpee, niveau >= 6 && niveau <= 8);
    // The exact comparisons rely on whole numbers of this size being exact in a float. A bonus of
    // 1 shows the second shield, 2 shows the first, and another value leaves both as they were.
    const float armure = hero->Get_Armure_Bonus();
    if (armure == 0.0f) {
        Montre(ImageBouclier1, false);
        Montre(ImageBouclier2, false);
    } else if (armure == 1.0f) {
        Montre(ImageBouclier1, false);
        Montre(ImageBouclier2, true);
    } else if (armure == 2.0f) {
        Montre(ImageBouclier1, true);
        Montre(ImageBouclier2, false);
    }
    AfficheTextes(*hero);
    if (engine::SceneObject* o = TextePtsPersonnagePOS.get()) o->SetActive(false);
    if (engine::SceneObject* o = TextePtsPersonnageNEG.get()) o->SetActive(false);
    // Runs after the texts and before the exit button, whose state is asked for last.
    EtatBoutons();
    if (Personnage1Menu_Sortie* sortie = BoutonSortie.get()) sortie->MonEtat();
}

void F::AfficheTextes(Gestion_Personnage& hero) {
    using engine::NumberFormat;
    const int niveau = hero.Get_NiveauPersonnage();
    Ecrit(Champs_Pts_Dev, std::to_string(hero.Get_Pts_Dev()));
    Ecrit(Champs_Niveau, std::to_string(niveau));
    // The bar's width is the level's share of kDerniereBatailleHistoire, so half that level gives
    // half of kLargeurXP. The cast makes the division a floating-point one; whole numbers would
    // drop the fraction.
    if (engine::Image* bar = MesXP.get())
        if (auto* rect = bar->GetComponent<engine::RectTransform>())
            rect->sizeDelta = engine::Vector2(
                kLargeurXP * static_cast<float>(niveau) / kDerniereBatailleHistoire, kHauteurXP);
    Ecrit(Champs_Force, NumberFormat::FormatShortest(hero.Get_Personnage_damage()));
    Ecrit(Champs_Pts_Vie, NumberFormat::FormatShortest(hero.Get_defaultHPPersonnage()));
    Ecrit(Champs_Bonus_Pts_Vie, std::to_string(hero.Get_HPPersonnage_Bonus()));
    Ecrit(Champs_Mvt, std::to_string(hero.Get_Personnage_moveRange()));
    Ecrit(Champs_Armure, NumberFormat::FormatShortest(hero.Get_Personnage_Armure()));
    Ecrit(Champs_Portee, std::to_string(hero.Get_Personnage_attackRange()));
    Ecrit(Champs_Nbr_Att, std::to_string(hero.Get_Personnage_attackPerTurn()));
    // This field is blanked on purpose of the layout; the counter-attack count is written to
    // Champs_Reflexes below.
    Ecrit(Champs_Nbr_Contre_Att, "");
    Ecrit(Champs_Regeneration, NumberFormat::FormatShortest(hero.Get_Personnage_HPPerTurn()));
    Ecrit(Champs_Reflexes, std::to_string(hero.Get_Personnage_counterPerTurn()));
    // A bonus of 15 hit points is shown as 15 / 5 = 3.
    Ecrit(Champs_Vitalite, std::to_string(hero.Get_HPPersonnage_Bonus() / kPointsParVitalite));
}

// An editable sheet lets each button work out its own state. A read-only one skips MonEtat and
// only locks the buttons in kVerrouilles.
void F::EtatBoutons() {
    if (PersonnageModifiable) {
        for (auto field : kBoutons)
            if (C* b = (this->*field).get()) b->MonEtat();
        return;
    }
    for (auto field : kVerrouilles)
        if (C* b = (this->*field).get()) b->SetUtilisable(false);
}

}  // namespace norvane
