/*
 * Shows a season's ranking ten lines at a time and keeps the player's own season total in step
 * with the server. GetMyRank fetches the rank and the server's total, merges that total into the
 * saved one, then runs Set_Battle_Score, which adds the waiting battle points and posts the sum.
 * Whatever the post's outcome, the page is then asked for again. Page requests go through
 * Request_Classement, which reads MaSaison and Classement, so both must be set before it is
 * called; Afficher rebuilds the lines from the reply. Totals, ranks and the player's id live in
 * SolidPlayerPrefs and are shared by these steps.
 */
#include "services/Norvane_SaisonLeaderboard.h"

#include <algorithm>
#include <charconv>

#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_Parametres.h"
#include "platform/Camera.h"
#include "platform/Color.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Md5.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/services/GameServices.h"
#include "platform/ui/Button.h"
#include "services/OnlineSettings.h"
#include "services/PipeReply.h"
#include "services/SocialNetworks.h"
#include "text/Placeholders.h"
#include "text/TextSlots.h"

namespace norvane {
namespace {

constexpr const char* kRank = "/dailyrun/GetRank.php";
constexpr const char* kPost = "/dailyrun/AddScore.php";
constexpr const char* kPage = "/dailyrun/GetScores.php";
constexpr int kGradeMax = 6;
constexpr std::size_t kLignesParPage = 10;

// A decimal int32, an optional "-" and digits only.
std::optional<int> Entier(std::string_view v) {
    // Eleven characters hold the longest int32, "-2147483648". from_chars reports overflow through
    // ec, and the test on end refuses trailing characters: "12a" gives nothing, not 12.
    if (v.empty() || v.size() > 11) return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

void Montrer(engine::SceneObject* o, bool visible) {
    if (o) o->SetActive(visible);
}

// For references to components: what is shown or hidden is the whole object that carries the
// component, not the component alone.
template <class C>
void Montrer(const engine::Ref<C>& c, bool visible) {
    if (c) c->object()->SetActive(visible);
}

void Interactif(engine::SceneObject* o, bool oui) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(oui);
}

}  // namespace

std::string Norvane_SaisonLeaderboard::Joueur() { return SolidPlayerPrefs::GetString("PlayerUniqueID", ""); }

// The player's key on the server, one per season: id "abc" in season 12 gives "abc_saison12". It
// reads both preferences at each call, so it changes as soon as either does.
std::string Norvane_SaisonLeaderboard::Cle() {
    return Joueur() + "_saison" + std::to_string(SolidPlayerPrefs::GetInt("saison", 0));
}

// Unlike Cle(), this holds no season number: the saved total stays under the same entry when
// "saison" changes. TexteDePartage spells the same key by hand, so the two must change together.
std::string Norvane_SaisonLeaderboard::CleSaison() { return "Dailyrun_points_saison" + Joueur(); }

std::string Norvane_SaisonLeaderboard::Md5Sum(std::string_view text) { return engine::Md5Hex(text); }

// Expects "rank|total": "12|3400" gives 12 and 3400. A missing bar, an empty side or a second bar
// gives nothing, because Entier refuses whatever is not a plain number.
std::optional<std::pair<int, int>> Norvane_SaisonLeaderboard::LireRang(std::string_view reply) {
    reply = GameWebService::Trimmed(reply);
    const auto bar = reply.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const auto r = Entier(reply.substr(0, bar));
    const auto q = Entier(reply.substr(bar + 1));
    if (!r || !q) return std::nullopt;
    return std::pair{*r, *q};
}

std::vector<Norvane_SaisonLeaderboard::Entree> Norvane_SaisonLeaderboard::LirePage(std::string_view reply,
                                                                                    bool& douteux) {
    douteux = false;
    std::vector<Entree> out;
    const auto pieces = PipeReply::Split("Season page", reply);
    if (!pieces) return out;
    // Piece 0 is skipped; after it come groups of four: name, number, points, number. The test
    // wants the whole group: 9 pieces hold two entries (4 and 8 are below 9), while 8 pieces hold
    // one and the incomplete rest is dropped.
    for (std::size_t g = 0; 1 + 4 * g + 3 < pieces->size(); ++g) {
        const std::size_t at = 1 + 4 * g;
        const std::string& nom = (*pieces)[at];
        engine::Log::Info("data " + std::to_string(4 * g + 1) + " " + nom + " " + (*pieces)[at + 1] + " " +
                          (*pieces)[at + 2] + " " + (*pieces)[at + 3]);
        if (nom.empty()) continue;
        Entree e{nom, Entier((*pieces)[at + 1]), (*pieces)[at + 2], Entier((*pieces)[at + 3])};
        // The entry is kept even so: its line appears without the picture concerned, and the
        // caller logs one warning for the page.
        if (!e.grade || !e.plateforme) douteux = true;
        out.push_back(std::move(e));
    }
    return out;
}

// Makes a typed name fit for sending and display. It walks the text by UTF-8 lead byte, so kNomMax
// counts characters, not bytes: in "A|é" the bar is dropped and the two bytes of "é" are copied
// together, giving "Aé", two characters.
std::string Norvane_SaisonLeaderboard::NomPropre(std::string_view name) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size() && chars < kNomMax;) {
        const auto c = static_cast<unsigned char>(name[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        len = std::min(len, name.size() - i);
        // Besides control characters this drops '|', which separates the fields of the server's
        // replies, and '<' and '>', which delimit rich-text tags. A single byte of 0x80 or more is
        // a stray continuation byte or a lead byte cut off at the end.
        if (len == 1 && (c < 0x20 || c == 0x7F || c == '|' || c == '<' || c == '>' || c >= 0x80)) {
            ++i;
            continue;
        }
        out.append(name.substr(i, len));
        i += len;
        ++chars;
    }
    return out;
}

void Norvane_SaisonLeaderboard::Start() {
    // In another scene the component shows nothing and sends nothing at start; its other methods
    // still work when called.
    if (engine::SceneManager::ActiveSceneName() != kScene) return;
    Montrer(Block_InputField_PlayerName.get(), false);
    if (!Support_Scenes::DRM_Free) {
        engine::Log::Info("game services en cours d'utilisation !");
        if (engine::GameServices::IsAuthenticated() && Text_Nom) Text_Nom->text = Support_Scenes::PlayerName;
    } else if (Block_InputField_PlayerName) {
        Montrer(Block_InputField_PlayerName.get(), true);
        // Set without notifying, so filling in the saved name does not count as the player editing
        // the field.
        if (InputField_PlayerName) InputField_PlayerName->SetTextWithoutNotify(Support_Scenes::PlayerName);
        if (Text_Nom) Text_Nom->text = Support_Scenes::PlayerName;
    }
    GetMyRank();
    if (Text_num_saison) Text_num_saison->text = std::to_string(SolidPlayerPrefs::GetInt("saison", 0));
}

void Norvane_SaisonLeaderboard::GetMyRank() {
    // With a saved total of 0 there is no request, and so Set_Battle_Score is not reached from
    // here. The "-" and the empty dernierRang_ also make Click_Bouton_VotreClassement do nothing.
    if (SolidPlayerPrefs::GetInt(CleSaison(), 0) == 0) {
        if (Text_rank_saison) Text_rank_saison->text = "-";
        dernierRang_.reset();
        Interactif(Bouton_VoteClassement.get(), false);
        return;
    }
    Interactif(Bouton_VoteClassement.get(), true);
    GameWebService::Query q = {{"player_id", Cle()},
                               {"saison", std::to_string(SolidPlayerPrefs::GetInt("saison", 0))}};
    StartRoutine(GameWebService::Get(kRank, std::move(q), [this](const WebReply& r) {
        const auto rang = r.ok ? LireRang(r.text) : std::nullopt;
        // On failure the previous rank stays on screen and in the preferences, and the waiting
        // battle points are neither added nor posted.
        if (!rang) {
            engine::Log::Info("Connection Error");
            return;
        }
        const auto [R, Q] = *rang;
        engine::Log::Info("Je récupères les datas suivantes : Rank " + std::to_string(R) + " Score Saison " +
                          std::to_string(Q));
        if (Text_rank_saison) Text_rank_saison->text = std::to_string(R);
        // Ligne compares this saved rank with each line's place to find the player's own line.
        SolidPlayerPrefs::SetInt("Dailyrun_Rang" + Joueur(), R);
        dernierRang_ = R;
        AfficherRang(R);
        // The larger of the two: a season total whose post failed offline is not thrown away.
        SolidPlayerPrefs::SetInt(CleSaison(), std::max(SolidPlayerPrefs::GetInt(CleSaison(), 0), Q));
        // Must come after the merge. With 300 saved, 500 on the server and 60 from the battle,
        // merging first gives 560; adding first would give max(360, 500) = 500 and lose the
        // battle.
        Set_Battle_Score();
    }));
}

// Ranks 1 to 3 show their own image in place of the label and number. A rank of 0 or less shows
// neither.
void Norvane_SaisonLeaderboard::AfficherRang(int rang) {
    const bool nombre = rang > 3;
    Montrer(Text_rank_label, nombre);
    Montrer(Text_rank_saison, nombre);
    Montrer(Image_rank_1, rang == 1);
    Montrer(Image_rank_2, rang == 2);
    Montrer(Image_rank_3, rang == 3);
}

// Only keeps the points until Set_Battle_Score runs. A second call before that replaces the first
// value; it does not add to it.
void Norvane_SaisonLeaderboard::Post_Battle_Score(int MonScore) {
    engine::Log::Info("Post_Battle_Score OK");
    Battle_Score = MonScore;
}

void Norvane_SaisonLeaderboard::Set_Battle_Score() {
    engine::Log::Info("Set_Battle_Score OK");
    SolidPlayerPrefs::SetInt(CleSaison(), SolidPlayerPrefs::GetInt(CleSaison(), 0) + Battle_Score);
    // Counted once: a later rank sequence (the panel opened again) must not add it again.
    Battle_Score = 0;
    Post_Season_Score();
}

void Norvane_SaisonLeaderboard::Set_Season_Score() { Post_Season_Score(); }

void Norvane_SaisonLeaderboard::Post_Season_Score() {
    // This edition takes the name from the input field. It is done before the points test, so a
    // changed name is saved even when there is nothing to post.
    if (Support_Scenes::DRM_Free && InputField_PlayerName) {
        std::string nom = NomPropre(InputField_PlayerName->text());
        // True for an empty name as well as for one made of spaces alone, so a field holding only
        // removed characters also becomes the anonymous label.
        if (nom.find_first_not_of(' ') == std::string::npos) nom = Localisation::Ltxt[TextSlots::kAnonymous];
        InputField_PlayerName->SetTextWithoutNotify(nom);
        Support_Scenes::PlayerName = nom;
        if (Text_Nom) Text_Nom->text = nom;
        SolidPlayerPrefs::SetString("PlayerNameDRMFree", nom);
    }
    const int points = SolidPlayerPrefs::GetInt(CleSaison(), 0);
    if (points == 0) return;
    if (Support_Scenes::PlayerName.empty()) Support_Scenes::PlayerName = Localisation::Ltxt[TextSlots::kAnonymous];
    // The id has to exist before Cle() is read below, since the key begins with it.
    if (Joueur().empty()) SolidPlayerPrefs::SetString("PlayerUniqueID", engine::Device::DeviceUniqueIdentifier());
    const std::string cle = Cle();
    // Digest of key, points and suffix, joined in that order without separators. It must use the
    // same key and points text as the query, which is why both are read once into locals.
    const std::string hash = Md5Sum(cle + std::to_string(points) + OnlineSettings::Current().season_checksum_suffix);
    GameWebService::Query q = {{"player_id", cle},
                               {"player_name", Support_Scenes::PlayerName},
                               {"player_score", std::to_string(points)},
                               {"player_plateforme", std::to_string(SolidPlayerPrefs::GetInt("Dailyrun_plateforme", 0))},
                               {"player_grade", std::to_string(SolidPlayerPrefs::GetInt("Dailyrun_grade" + Joueur(), 0))},
                               {"saison", std::to_string(SolidPlayerPrefs::GetInt("saison", 0))},
                               {"hash", hash}};
    engine::Log::Info("Je poste un score a avec cette url " + GameWebService::Address(kPost, q));
    StartRoutine(GameWebService::Get(kPost, std::move(q), [this](const WebReply& r) {
        // Only the exact text "OK" counts as accepted. An ERROR or empty reply arrives with ok
        // false, yet the server did answer, so it is logged as a refusal and not as a connection
        // error.
        if (r.ok && r.text == "OK") {
            engine::Log::Info("Score posté");
        } else if (r.ok || r.reason == "reply ERROR" || r.reason == "empty reply") {
            const std::string text = r.ok ? r.text : r.reason == "reply ERROR" ? "ERROR" : "";
            engine::Log::Info("Score refusé : " + text.substr(0, 100));
        } else {
            engine::Log::Info("Connection Error: " + r.reason);
        }
        // Done after a failed post too. The view goes back to the current season but keeps its
        // place in the ranking, as Classement is not touched.
        if (!MaligneLeaderboard.path.empty()) {
            MaSaison = SolidPlayerPrefs::GetInt("saison", 0);
            Request_Classement();
        }
        if (Text_Nom) Text_Nom->text = Support_Scenes::PlayerName;
    }));
}

void Norvane_SaisonLeaderboard::Get_Classement() { Request_Classement(); }

void Norvane_SaisonLeaderboard::Request_Classement() {
    // Each request takes a new number and hands it to Afficher, which drops a reply whose number
    // is no longer the latest. The "rank" sent counts from 0 while Classement counts from 1: place
    // 11 asks from 10.
    const std::uint64_t requete = ++pageRequete_;
    GameWebService::Query q = {{"saison", std::to_string(MaSaison)}, {"rank", std::to_string(Classement - 1)}};
    StartRoutine(GameWebService::Get(kPage, std::move(q), [this, requete](const WebReply& r) { Afficher(requete, r); }));
}

void Norvane_SaisonLeaderboard::Afficher(std::uint64_t requete, const WebReply& r) {
    // Only the latest page asked for: an earlier one would be numbered from another page's place.
    if (requete != pageRequete_) return;
    // Stays empty when the request fails. The old lines are still removed, blank ones take their
    // place and the Next button is hidden.
    std::vector<Entree> entrees;
    if (r.ok) {
        engine::Log::Info("MonTexte " + r.text);
        bool douteux = false;
        entrees = LirePage(r.text, douteux);
        bool horsListe = false;
        for (const Entree& e : entrees)
            if (e.plateforme && (*e.plateforme < 0 || *e.plateforme >= static_cast<int>(Images_Plateformes.size())))
                horsListe = true;
        if (douteux || horsListe)
            engine::Log::Warning("Season page: an entry's grade or platform has no picture; it is left out");
    } else {
        engine::Log::Info("Connection Error");
    }
    if (engine::SceneObject* c = LignesConteneur.get()) {
        for (engine::Transform* t : c->transform().children()) engine::Destroy(&t->object());
    }
    // The grade icons are the challenge screen's own, on its main camera.
    static const std::vector<std::string> kAucune;
    // Without a main camera, or without that component on it, the empty static list stands in and
    // Ligne hides the grade image. It is static so that the reference below has something lasting
    // to bind to.
    const Dailyrun_Parametres* ecran = nullptr;
    if (engine::Camera* cam = engine::Camera::main()) ecran = cam->GetComponent<Dailyrun_Parametres>();
    const std::vector<std::string>& grades = ecran ? ecran->icones_grades : kAucune;
    // Places are counted, not read from the reply: on the page starting at 11, the third entry
    // gets 13.
    for (std::size_t i = 0; i < entrees.size(); ++i) Ligne(entrees[i], Classement + static_cast<int>(i), grades);
    // Blank lines bring the page up to ten: 7 entries get 3 of them. With ten or more entries
    // there are none.
    for (std::size_t i = entrees.size(); i < kLignesParPage; ++i) {
        if (MaligneLeaderboardVide.path.empty() || !LignesConteneur) break;
        if (engine::SceneObject* o = engine::Instantiate(MaligneLeaderboardVide.path, &LignesConteneur->transform()))
            o->transform().SetLocalScale({1, 1, 1});
    }
    StartRoutine(BoutonsDePage(entrees.size()));
}

void Norvane_SaisonLeaderboard::Ligne(const Entree& e, int place, const std::vector<std::string>& grades) {
    if (MaligneLeaderboard.path.empty() || !LignesConteneur) return;
    engine::SceneObject* o = engine::Instantiate(MaligneLeaderboard.path, &LignesConteneur->transform());
    if (!o) return;
    o->transform().SetLocalScale({1, 1, 1});
    auto* l = o->GetComponent<ligneLeaderboard>();
    if (!l) return;
    if (l->Text_Rang) l->Text_Rang->text = std::to_string(place);
    if (l->Text_Nom) {
        // Names were typed by players, so any tags in them are shown as plain characters instead
        // of being applied.
        l->Text_Nom->richText = false;
        l->Text_Nom->text = e.nom;
    }
    if (l->Text_Score) l->Text_Score->text = e.points;
    if (l->Image_Grade) {
        const bool montre = e.grade && !grades.empty();
        if (montre) {
            // Clamped twice, to 0..kGradeMax and then to the last icon: grade 9 gives 6 with seven
            // icons, and 4 with only five.
            const int i = std::clamp(*e.grade, 0, kGradeMax);
            l->Image_Grade->sprite = grades[std::min<std::size_t>(static_cast<std::size_t>(i), grades.size() - 1)];
        }
        Montrer(l->Image_Grade, montre);
    }
    if (l->Image_Plateforme) {
        // Unlike the grade, a platform number outside the list is not clamped: the image is
        // hidden, so no wrong platform is shown.
        const bool montre =
            e.plateforme && *e.plateforme >= 0 && *e.plateforme < static_cast<int>(Images_Plateformes.size());
        if (montre) l->Image_Plateforme->sprite = Images_Plateformes[static_cast<std::size_t>(*e.plateforme)];
        Montrer(l->Image_Plateforme, montre);
    }
    static const engine::Color kTeintes[] = {{124 / 255.0f, 92 / 255.0f, 1.0f, 1.0f},
                                             {79 / 255.0f, 107 / 255.0f, 214 / 255.0f, 1.0f},
                                             {67 / 255.0f, 121 / 255.0f, 159 / 255.0f, 1.0f}};
    Montrer(l->Image_Rank_1, place == 1);
    Montrer(l->Image_Rank_2, place == 2);
    Montrer(l->Image_Rank_3, place == 3);
    if (l->Image_Background && place >= 1 && place <= 3) l->Image_Background->color = kTeintes[place - 1];
    // Comes after the podium tints, so red wins on the player's own line. Both rank and name must
    // match, since the saved rank alone would also mark someone else at that place in another
    // season. With no rank saved the value is 0, which no place from 1 up can equal.
    if (l->Image_Background && place == SolidPlayerPrefs::GetInt("Dailyrun_Rang" + Joueur(), 0) &&
        e.nom == Support_Scenes::PlayerName)
        l->Image_Background->color = engine::Color(1, 0, 0, 1);
}

// The count is passed by value and so lives in the coroutine across the wait, while Classement is
// read after it.
engine::Routine Norvane_SaisonLeaderboard::BoutonsDePage(std::size_t entrees) {
    co_await engine::EndOfFrame{};
    // A full page is taken to mean that more may follow, so a ranking of exactly 10 entries still
    // offers Next, which then leads to a page of blank lines.
    Montrer(Bouton_Next10.get(), entrees > 9);
    Montrer(Bouton_Previous10.get(), Classement != 1);
}

void Norvane_SaisonLeaderboard::Ouverture() {
    GetMyRank();
    Montrer(Panel.get(), true);
    // Set before the season list is built, because that ends by requesting a page from this place.
    Classement = 1;
    InitialisationSaisonDropdown();
}

void Norvane_SaisonLeaderboard::Fermeture() { Montrer(Panel.get(), false); }

void Norvane_SaisonLeaderboard::InitialisationSaisonDropdown() {
    const int S = SolidPlayerPrefs::GetInt("saison", 0);
    if (SaisonDropdown) {
        SaisonDropdown->ClearOptions();
        int premiere = 1;
        if (S > kSaisonsMax) {
            engine::Log::Warning("Season list: only the latest " + std::to_string(kSaisonsMax) + " of " +
                                 std::to_string(S) + " seasons are listed");
            // Keeps the latest kSaisonsMax seasons: with a limit of 20 and S = 23, the list would
            // run from 4 to 23.
            premiere = S - kSaisonsMax + 1;
        }
        std::vector<std::string> saisons;
        for (int s = premiere; s <= S; ++s) saisons.push_back(std::to_string(s));
        SaisonDropdown->AddOptions(saisons);
        // Selects the last option, the current season. It does not notify, as SelectSaisonDropdown
        // is called directly below and a notification could ask for the page twice.
        SaisonDropdown->SetValueWithoutNotify(static_cast<int>(saisons.size()) - 1);
        SaisonDropdown->RefreshShownValue();
    }
    MaSaison = S;
    SelectSaisonDropdown();
}

void Norvane_SaisonLeaderboard::SelectSaisonDropdown() {
    if (SaisonDropdown) {
        const auto& o = SaisonDropdown->options;
        const int v = SaisonDropdown->value();
        // Reads the season from the option's text, not its index, because a shortened list does
        // not start at season 1. With no valid option, as when S is 0 and the list is empty,
        // MaSaison keeps its value.
        if (v >= 0 && v < static_cast<int>(o.size())) MaSaison = Entier(o[static_cast<std::size_t>(v)]).value_or(MaSaison);
    }
    engine::Log::Info("Je vais afficher la saison " + std::to_string(MaSaison));
    // Classement is left alone, so choosing another season shows the same places there.
    Request_Classement();
}

void Norvane_SaisonLeaderboard::Click_Bouton_Top10() {
    Classement = 1;
    Request_Classement();
}

void Norvane_SaisonLeaderboard::Click_Bouton_VotreClassement() {
    if (!Text_rank_saison || Text_rank_saison->text == "-" || !dernierRang_) return;
    // Puts the player on the sixth line: rank 23 opens places 18 to 27. Near the top the start is
    // held at 1, so rank 3 opens at 1 instead of -2.
    Classement = std::max(*dernierRang_ - 5, 1);
    Request_Classement();
}

void Norvane_SaisonLeaderboard::Click_Bouton_Next10() {
    // Steps from wherever the page starts, not from a multiple of ten: after a page opened at 18,
    // the next one starts at 28.
    Classement = std::max(Classement + 10, 1);
    Request_Classement();
}

void Norvane_SaisonLeaderboard::Click_Bouton_Previous10() {
    // The lower bound matters on pages that do not start at 1, 11, 21: going back from 8 gives 1,
    // not -2, and BoutonsDePage then hides Previous.
    Classement = std::max(Classement - 10, 1);
    Request_Classement();
}

namespace {
// Puts the saved season total in place of "$param1" in the localised text. It reads the local
// total, so points whose post failed are included.
std::string TexteDePartage() {
    return Remplacer(Localisation::Ltxt[TextSlots::kShareSeason], "$param1",
                     std::to_string(SolidPlayerPrefs::GetInt(
                         "Dailyrun_points_saison" + SolidPlayerPrefs::GetString("PlayerUniqueID", ""), 0)));
}
}  // namespace

void Norvane_SaisonLeaderboard::ClickBoutonFacebook() { SocialNetworks::ShareOnFacebook(TexteDePartage()); }

void Norvane_SaisonLeaderboard::ClickBoutonTwitter() { SocialNetworks::ShareOnTwitter(TexteDePartage()); }

void Norvane_SaisonLeaderboard::Register() {
    // The strings are the names under which the registry knows these members, so renaming a member
    // in C++ does not change them, while changing a string breaks whatever looks it up.
    engine::ComponentRegistry::Register<ligneLeaderboard>("ligneLeaderboard")
        .Field("Image_Background", &ligneLeaderboard::Image_Background)
        .Field("Text_Rang", &ligneLeaderboard::Text_Rang)
        .Field("Text_Nom", &ligneLeaderboard::Text_Nom)
        .Field("Text_Score", &ligneLeaderboard::Text_Score)
        .Field("Image_Plateforme", &ligneLeaderboard::Image_Plateforme)
        .Field("Image_Grade", &ligneLeaderboard::Image_Grade)
        .Field("Image_Rank_1", &ligneLeaderboard::Image_Rank_1)
        .Field("Image_Rank_2", &ligneLeaderboard::Image_Rank_2)
        .Field("Image_Rank_3", &ligneLeaderboard::Image_Rank_3);
    using B = Norvane_SaisonLeaderboard;
    // Methods are listed so that they can be found by name too. Post_Season_Score is not among
    // them: Set_Season_Score is its registered entry, just as Get_Classement is a second name for
    // Request_Classement.
    engine::ComponentRegistry::Register<B>("Norvane_SaisonLeaderboard")
        .Field("MaligneLeaderboard", &B::MaligneLeaderboard)
        .Field("MaligneLeaderboardVide", &B::MaligneLeaderboardVide)
        .Field("LignesConteneur", &B::LignesConteneur)
        .Field("Images_Plateformes", &B::Images_Plateformes)
        .Field("Panel", &B::Panel)
        .Field("Text_rank_label", &B::Text_rank_label)
        .Field("Text_rank_saison", &B::Text_rank_saison)
        .Field("Text_num_saison", &B::Text_num_saison)
        .Field("Image_rank_1", &B::Image_rank_1)
        .Field("Image_rank_2", &B::Image_rank_2)
        .Field("Image_rank_3", &B::Image_rank_3)
        .Field("Text_Nom", &B::Text_Nom)
        .Field("Classement", &B::Classement)
        .Field("Bouton_Next10", &B::Bouton_Next10)
        .Field("Bouton_Previous10", &B::Bouton_Previous10)
        .Field("Bouton_VoteClassement", &B::Bouton_VoteClassement)
        .Field("InputField_PlayerName", &B::InputField_PlayerName)
        .Field("Block_InputField_PlayerName", &B::Block_InputField_PlayerName)
        .Field("MaSaison", &B::MaSaison)
        .Field("SaisonDropdown", &B::SaisonDropdown)
        .Field("Battle_Score", &B::Battle_Score)
        .Method("GetMyRank", &B::GetMyRank)
        .Method("Set_Season_Score", &B::Set_Season_Score)
        .Method("Post_Battle_Score", &B::Post_Battle_Score)
        .Method("Set_Battle_Score", &B::Set_Battle_Score)
        .Method("Request_Classement", &B::Request_Classement)
        .Method("Get_Classement", &B::Get_Classement)
        .Method("Ouverture", &B::Ouverture)
        .Method("Fermeture", &B::Fermeture)
        .Method("InitialisationSaisonDropdown", &B::InitialisationSaisonDropdown)
        .Method("SelectSaisonDropdown", &B::SelectSaisonDropdown)
        .Method("Click_Bouton_Top10", &B::Click_Bouton_Top10)
        .Method("Click_Bouton_VotreClassement", &B::Click_Bouton_VotreClassement)
        .Method("Click_Bouton_Next10", &B::Click_Bouton_Next10)
        .Method("Click_Bouton_Previous10", &B::Click_Bouton_Previous10)
        .Method("ClickBoutonFacebook", &B::ClickBoutonFacebook)
        .Method("ClickBoutonTwitter", &B::ClickBoutonTwitter);
}

}  // namespace norvane
