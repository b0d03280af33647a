// The campaign map's battle board: presents one battle (title, pictures, the hero's level in it, its star
// objective, the player's results and records) beside all players' averages and bests fetched from the
// statistics service and rated by shields, and starts the battle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace norvane {

class UICampagne1_TableauBataille : public engine::Component {
  public:
    // Which statistic a shield call rates.
    static constexpr int kSensPertes = 1;
    static constexpr int kSensTuees = -1;
    static constexpr int kSensTours = 0;
    static constexpr float kDelaiValeur = 0.2f;
    static constexpr float kDelaiBouclier = 0.25f;

    int MonNumeroBataille = 1;
    engine::Ref<engine::Text> TexteNomBataille;
    engine::Ref<engine::Text> TexteBataille;
    engine::Ref<engine::Image> MonCendor;
    engine::Ref<engine::SceneObject> MonBoutonCendor;
    engine::Ref<engine::Text> MonNiveauCendor;
    engine::Ref<engine::SceneObject> TypePertes;
    engine::Ref<engine::SceneObject> TypeTours;
    engine::Ref<engine::SceneObject> BaseEtoile;
    engine::Ref<engine::SceneObject> Etoile;
    engine::Ref<engine::SceneObject> PanelInfosEtoile;
    engine::Ref<engine::Text> TexteTypeTours;
    engine::Ref<engine::Text> TexteDescriptionEtoile;
    // Sprite names: story backgrounds, bonus backgrounds, and the maps story battle N and bonus 100 + N
    // share.
    std::vector<std::string> BackgroundBataille;
    std::vector<std::string> BackgroundBatailleBonus;
    std::vector<std::string> CarteBataille;
    engine::Ref<engine::Image> MonBackgroundBataille;
    engine::Ref<engine::Image> MaCarteBataille;
    engine::Ref<engine::SceneObject> BouclierTueesNv0, BouclierTueesNv1, BouclierTueesNv2;
    engine::Ref<engine::SceneObject> BouclierPerduesNv0, BouclierPerduesNv1, BouclierPerduesNv2;
    engine::Ref<engine::SceneObject> BouclierToursNv0, BouclierToursNv1, BouclierToursNv2;
    engine::Ref<engine::Text> TexteTueesPlayer, TexteTueesAverage, TexteTueesBest;
    engine::Ref<engine::Text> TextePerduesPlayer, TextePerduesAverage, TextePerduesBest;
    engine::Ref<engine::Text> TexteToursPlayer, TexteToursAverage, TexteToursBest;
    engine::Ref<engine::SceneObject> Loading1, Loading2, Loading3, Loading4, Loading5, Loading6;
    engine::AudioClipPtr SonBouclierNV0, SonBouclierNV1, SonBouclierNV2;
    engine::Ref<engine::Text> Nbr_Defaites;
    engine::Ref<engine::Text> Nbr_Victoires;
    // Play, unusable with its badge while the battle is not yet a scene of the game.
    engine::Ref<engine::Button> MonBoutonJouer;
    engine::Ref<engine::SceneObject> BadgeJouer;

    void AfficheBataille(int NumBataille);
    // Play: the battle's cinematic, or the battle itself while its cinematic is missing.
    void ClickMoi();
    // Shows exactly one shield level of a statistic; other values do nothing.
    void SetMonBouclierStat(int sens, int bouclier);

    // "map" + N, or "map" + (N - 100) + "b" for a bonus battle.
    static std::string GetNom(int NumBataille);
    // The title and introduction slots; false for a battle without them.
    static bool GetNomBataille(int NumBataille, int& titre, int& introduction);
    // A statistic as shown: to one decimal, without a trailing ".0".
    static double Arrondi(double valeur);
    static std::string Texte(double valeur);

  private:
    struct Statistique;
    engine::Routine EventStatsBatailles();
    engine::Routine EtapesStatistique(const Statistique& s, bool* suite);
    engine::Routine Interroge(std::string f, std::string nom, std::optional<double>* valeur);
    void EtatJouer();

    engine::RoutineHandle sequence_;
};

}  // namespace norvane
