// The season ranking of the daily challenge: the client of the web service's three season requests (rank,
// post, page) and the panel that shows the ranking in pages of ten. In the daily battle scenes it only
// takes the battle's points and posts the season total.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentRegistry.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/GameWebService.h"

namespace norvane {

// One row of the ranking panel.
class ligneLeaderboard : public engine::Component {
  public:
    engine::Ref<engine::Image> Image_Background;
    engine::Ref<engine::Text> Text_Rang, Text_Nom, Text_Score;
    engine::Ref<engine::Image> Image_Plateforme, Image_Grade, Image_Rank_1, Image_Rank_2, Image_Rank_3;
};

class Norvane_SaisonLeaderboard : public engine::Component {
  public:
    // One entry of a page; a grade or platform that is not a whole number is empty.
    struct Entree {
        std::string nom;
        std::optional<int> grade;
        std::string points;
        std::optional<int> plateforme;
    };

    static constexpr const char* kScene = "Dailyrun_Parametres";
    static constexpr std::size_t kNomMax = 20;
    static constexpr int kSaisonsMax = 1000;

    engine::TemplateRef MaligneLeaderboard;
    engine::TemplateRef MaligneLeaderboardVide;
    // Parent of the rows.
    engine::Ref<engine::SceneObject> LignesConteneur;
    std::vector<std::string> Images_Plateformes;
    engine::Ref<engine::SceneObject> Panel;
    engine::Ref<engine::Text> Text_rank_label, Text_rank_saison, Text_num_saison;
    engine::Ref<engine::Image> Image_rank_1, Image_rank_2, Image_rank_3;
    engine::Ref<engine::Text> Text_Nom;
    int Classement = 1;
    engine::Ref<engine::SceneObject> Bouton_Next10, Bouton_Previous10, Bouton_VoteClassement;
    engine::Ref<engine::InputField> InputField_PlayerName;
    engine::Ref<engine::SceneObject> Block_InputField_PlayerName;
    int MaSaison = 0;
    engine::Ref<engine::Dropdown> SaisonDropdown;
    int Battle_Score = 0;

    void Start() override;

    void GetMyRank();
    void Set_Season_Score();
    void Post_Battle_Score(int MonScore);
    void Set_Battle_Score();
    void Request_Classement();
    void Get_Classement();
    void Ouverture();
    void Fermeture();
    void InitialisationSaisonDropdown();
    void SelectSaisonDropdown();
    void Click_Bouton_Top10();
    void Click_Bouton_VotreClassement();
    void Click_Bouton_Next10();
    void Click_Bouton_Previous10();
    void ClickBoutonFacebook();
    void ClickBoutonTwitter();

    static std::string Md5Sum(std::string_view text);

    // "R|Q", two decimal integers; anything else is no rank.
    static std::optional<std::pair<int, int>> LireRang(std::string_view reply);
    // The entries of a page reply; `douteux` is set when an entry's grade or platform cannot be shown.
    static std::vector<Entree> LirePage(std::string_view reply, bool& douteux);
    // The name field's text with "|", "<", ">" and control characters dropped, at most kNomMax characters.
    static std::string NomPropre(std::string_view name);

    static void Register();

  private:
    static std::string Joueur();
    static std::string Cle();
    static std::string CleSaison();
    void AfficherRang(int rang);
    void Post_Season_Score();
    void Afficher(std::uint64_t requete, const WebReply& reply);
    void Ligne(const Entree& e, int place, const std::vector<std::string>& grades);
    engine::Routine BoutonsDePage(std::size_t entrees);

    std::optional<int> dernierRang_;
    std::uint64_t pageRequete_ = 0;
};

}  // namespace norvane
