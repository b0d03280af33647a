// The skirmish records: the per-battle bests, the mode records "StatMode_" + M + B + D + "_" + k and the
// badges, and the records panel that shows the player's mode records beside every player's best and average.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace norvane {

class Script_ParametresModeFree;

class StatsModes : public engine::Component {
  public:
    static constexpr int kAucun = -1;
    static constexpr int kCellules = 54;

    int mode = -1;
    engine::Ref<Script_ParametresModeFree> MonScript_ParametresModeFree;
    std::vector<engine::Ref<engine::Text>> ListeStats;
    engine::Ref<engine::Text> DescRank1, DescRank2, DescRank3, NomStat1, NomStat2;
    engine::Ref<engine::Image> BadgeRank1, BadgeRank2, BadgeRank3;

    // Shows the panel (this component's object) for the settings' mode; nothing while no mode is picked.
    void Affichage();
    void AfficheStatics();
    void AfficheBadges();
    void AfficheStats();
    // Asks the statistics service and writes the answer into the cell.
    engine::Routine GetMaStatOnline(std::string Ponderation, std::string MaStat, engine::Ref<engine::Text> MonText);

    // "StatMode_" + mode + budget + difficulty index + "_" + k.
    static std::string Cle(int mode, int budget, int difficulte, int k);
    // A record as stored; -1 when missing or not a whole number.
    static int Lire(std::string_view key);
    // Writes `value` when it beats the stored record in its direction or there is none; true when written.
    static bool Enregistre(std::string_view key, int value, bool higherIsBetter);
    // The 36 mode records at -1, budget by budget, difficulty by difficulty, Classic before Defence.
    static void RecordsVides();
    // A parsed reply with at most one decimal: "12", "12.5".
    static std::string UneDecimale(double value);

    static void Register();

  private:
    void Cellule(int index, const std::string& text) const;
};

// Writes the mode records at -1 when the store has none yet.
class InitialisationStatsModes : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace norvane
