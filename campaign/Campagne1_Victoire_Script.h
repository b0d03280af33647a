// The campaign's victory screen: the battle's result and records, its star, and for the newest battle the
// unlocking of the next one with the hero's level-down, played as one timed presentation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vector3.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace norvane {

class Deblocage;
class UIsons;

class Campagne1_Victoire_Script : public engine::Component {
  public:
    // The field order is the one scene files bind.
    engine::Ref<Deblocage> MonDeblocage;
    engine::Ref<UIsons> MonUIsons;
    engine::AudioClipPtr AudioClipVictoire;
    engine::AudioClipPtr AudioClipPlatine;
    engine::Ref<engine::SceneObject> PanelUnitesTuees;
    engine::Ref<engine::SceneObject> PanelUnitesPerdues;
    engine::Ref<engine::SceneObject> PanelTours;
    engine::Ref<engine::SceneObject> PanelDuree;
    engine::Ref<engine::SceneObject> PanelRecordUnitesTuees;
    engine::Ref<engine::SceneObject> PanelRecordUnitesPerdues;
    engine::Ref<engine::SceneObject> PanelRecordTours;
    engine::Ref<engine::SceneObject> PanelNiveau;
    engine::Ref<engine::SceneObject> TexteFelicitations;
    engine::Ref<engine::SceneObject> TexteLevelDown;
    engine::Ref<engine::SceneObject> TexteBlabla1;
    engine::Ref<engine::SceneObject> Estrade;
    engine::Ref<engine::SceneObject> FumeeEstrade;
    engine::Ref<engine::SceneObject> FumeePersonnage;
    engine::Ref<engine::SceneObject> FumeePretresse;
    engine::Ref<engine::SceneObject> EffetNiveau;
    engine::Ref<engine::SceneObject> BoutonSortie;
    engine::Ref<engine::Image> MesXP;
    float MesXPcpc = 0.0f;
    engine::Ref<engine::Text> MonTexteBataille;
    engine::Ref<engine::Text> MonUnitesTuees;
    engine::Ref<engine::Text> MonRecordUnitesTuees;
    engine::Ref<engine::Text> MonUnitesPerdues;
    engine::Ref<engine::Text> MonRecordUnitesPerdues;
    engine::Ref<engine::Text> MonTours;
    engine::Ref<engine::Text> MonRecordTours;
    engine::Ref<engine::Text> MonDuree;
    engine::Ref<engine::Text> MonNiveauPesonnage;
    int MonNiveauInitial = 13;
    int MeilleurNiveau = 0;
    std::string MaBataille = "Ma Bataille";
    engine::Ref<engine::SceneObject> MaPretresseNV1;
    engine::Ref<engine::SceneObject> MaPretresseNV2;
    engine::Ref<engine::SceneObject> MaPretresseNV3;
    // The hero model of level L at index L - 1.
    std::vector<engine::Ref<engine::SceneObject>> MesCendor;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Animator> Estradeanim;
    engine::Ref<engine::Animator> Textanim;
    float shake = 0.0f;
    float decreaseFactor = 1.0f;
    engine::Vector3 originalPos;
    engine::AudioClipPtr BoisQuiCraque;
    engine::AudioClipPtr SonNouvelleEtoile;
    int MonNumBataille = 0;
    engine::Ref<engine::SceneObject> EtoileAllumee;
    engine::Ref<engine::SceneObject> ParticulesEtoileAllumee;

    static constexpr float kSecousse = 0.5f;
    // Longer than any battle; a stored time beyond it is taken as damaged.
    static constexpr float kDureeMax = 24.0f * 3600.0f;

    void Start() override;
    // The screen shake.
    void Update() override;

    // Continue.
    void ClickMoi();
    void ClickBoutonFacebook();
    void ClickBoutonTwitter();
    // Slot 1298 filled with what the screen shows.
    std::string TextePartage() const;

    // 14 - N for story battle N, 13 for any other scene.
    static int GetNiveau(std::string_view Bataille);
    // The battle board's title of story battle N; empty for any other scene.
    static std::string GetNomBataille(std::string_view Bataille);
    // The story battle a scene name is, 0 for any other name.
    static int NumeroBataille(std::string_view Bataille);
    // "<slot 82> : M min S sec".
    static std::string TexteDuree(float secondes);

  private:
    // The newest battle, whose victory unlocks the next and takes the hero down a level.
    bool Nouvelle() const;
    void Etoile();
    void Records();
    void Niveau(int niveau);
    engine::SceneObject* Modele(int niveau) const;
    void SonInterface(int RefSon);
    // On the screen's own audio source.
    void Joue(const engine::AudioClipPtr& clip);
    engine::Routine Presentation();

    bool histoire_ = false;
    int nouveauNiveau_ = 0;
};

}  // namespace norvane
