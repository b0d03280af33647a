/*
 * Drives the menu's daily-challenge block from stored preferences. Start puts up a connection
 * text; from OnEnable on, a language change, a sign-in or a loaded challenge leads to
 * SetUpDailyRunBlock, which rebuilds the whole block, while a failed connection changes only the
 * button and the banner. The rebuild works by overwriting: it sets a default look, then lets the
 * score, the season's state and the multipliers replace it in that order, so the order of its
 * sections decides what the player sees.
 */
#include "foundation/InitialisationMainMenu.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/ScenesDuJeu.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Device.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/services/GameServices.h"
#include "services/Norvane_GameServices_UI.h"
#include "text/Placeholders.h"

namespace norvane {
namespace {

std::string AvecParam(int slot, const std::string& value) {
    return Remplacer(Localisation::Ltxt[slot], "$param", value);
}

// A label missing from the scene is skipped here, so callers write without testing for it.
void Ecrire(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* t = label.get()) t->SetText(std::move(text));
}

void Montrer(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Montrer(const engine::Ref<engine::Text>& label, bool shown) {
    if (engine::Text* t = label.get()) Montrer(t->object(), shown);
}

}  // namespace

void InitialisationMainMenu::OnEnable() {
    // Sets the button at once, since the events subscribed below may come much later.
    Button_Dailyrun_State();
    Localisation::onChangementLangueE.Add(this, &InitialisationMainMenu::SetUpDailyRunBlock);
    Norvane_GameServices_UI::OnPlayerConnectedE.Add(this, &InitialisationMainMenu::OnPlayerConnected);
    Dailyrun_RequeteDB::OnDefiLoadedE.Add(this, &InitialisationMainMenu::OnDefiLoaded);
    Dailyrun_RequeteDB::OnConnexionImpossibleE.Add(this, &InitialisationMainMenu::OnConnexionImpossible);
}

// Mirrors OnEnable one for one: a subscription added there needs its removal here, or a disabled
// menu would still be called.
void InitialisationMainMenu::OnDisable() {
    Localisation::onChangementLangueE.Remove(this, &InitialisationMainMenu::SetUpDailyRunBlock);
    Norvane_GameServices_UI::OnPlayerConnectedE.Remove(this, &InitialisationMainMenu::OnPlayerConnected);
    Dailyrun_RequeteDB::OnDefiLoadedE.Remove(this, &InitialisationMainMenu::OnDefiLoaded);
    Dailyrun_RequeteDB::OnConnexionImpossibleE.Remove(this, &InitialisationMainMenu::OnConnexionImpossible);
}

void InitialisationMainMenu::Start() {
    Button_Dailyrun_State();
    Ecrire(Text_Button_Dailyrun, "...");
    // The slot is remembered rather than the text, so a rebuild after a language change reads the
    // new table.
    texteConnexion_ = TextSlots::kConnectingToServers;
    Banniere(Localisation::Ltxt[texteConnexion_]);
    Ecrire(Text_Version, "v" + engine::Device::Version());
    // A new visit to the skirmish settings starts from a new settings object.
    if (engine::SceneObject* leftover = engine::SceneObject::Find("ParametresModeFree"))
        engine::Destroy(leftover);
}

void InitialisationMainMenu::Button_Dailyrun_State() {
    engine::Button* button = Button_Dailyrun.get();
    if (!button) return;
    // A sign-in counts as pending only when all three hold: the build has platform services,
    // nobody is signed in, and the automatic connection is set to 1.
    const bool signInPending = !Support_Scenes::DRM_Free && !engine::GameServices::IsAuthenticated() &&
                               SolidPlayerPrefs::GetInt("AutoConnectGameServices", 0) == 1;
    // The challenge screen plays the stored record as today's: never before this visit's download is done,
    // and never before that screen is a scene of the game.
    button->SetInteractable(!signInPending && !Dailyrun_RequeteDB::TelechargementDuJourEnCours() &&
                            SceneDuJeu(kSceneDailyrun));
}

void InitialisationMainMenu::OnConnexionImpossible() {
    // Score, badges and button label keep what they showed. The slot stored next also serves later
    // rebuilds while the season is still 0.
    Button_Dailyrun_State();
    texteConnexion_ = TextSlots::kUnableToConnect;
    Banniere(Localisation::Ltxt[texteConnexion_]);
}

void InitialisationMainMenu::OnDefiLoaded() {
    SetUpDailyRunBlock();
}

void InitialisationMainMenu::OnPlayerConnected() {
    // The event alone is not taken as proof of a sign-in.
    if (engine::GameServices::IsAuthenticated()) SetUpDailyRunBlock();
}

// Swaps the first two parts and drops a third: "12/25" and "12/25/2024" both give "25/12". A date
// without a slash, the empty one included, comes back unchanged.
std::string InitialisationMainMenu::DateSaison(const std::string& date, const std::string& langue) {
    if (langue == "english" || langue == "Chinois") return date;
    const auto slash = date.find('/');
    if (slash == std::string::npos) return date;
    const auto next = date.find('/', slash + 1);
    return date.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1) + "/" +
           date.substr(0, slash);
}

void InitialisationMainMenu::Banniere(std::string text) {
    Ecrire(Text_AnnonceSpeciale, std::move(text));
}

void InitialisationMainMenu::SetUpDailyRunBlock() {
    // The handlers can run while another scene is the active one; nothing is written or stored
    // then.
    if (engine::SceneManager::ActiveSceneName() != "MainMenu") return;
    Button_Dailyrun_State();
    const int numero = SolidPlayerPrefs::GetInt("numero_bataille", 0);
    SolidPlayerPrefs::SetInt("defi_du_jour", numero);

    // The multiplier branches below only switch badges on, so a badge left from an earlier rebuild
    // has to be cleared first.
    Montrer(Panel_multiplicateur_Couronnes.get(), false);
    Montrer(Panel_multiplicateur_Prestige.get(), false);
    Montrer(Text_multiplicateur, false);
    Ecrire(Text_Button_Dailyrun, "...");

    const int saison = SolidPlayerPrefs::GetInt("saison", 0);
    const std::string date =
        DateSaison(SolidPlayerPrefs::GetString("saison_date", ""), SolidPlayerPrefs::GetString("Langue", ""));
    // Season 0, also the value of a missing key, keeps the connection text in place of the
    // season-ended line.
    const std::string saisonLigne =
        saison > 0 ? AvecParam(TextSlots::kSeasonEnded, std::to_string(saison)) : Localisation::Ltxt[texteConnexion_];
    // Banniere replaces the whole text, so this one stays only if no section below writes its own.
    Banniere(saisonLigne + "<color=grey>" + AvecParam(TextSlots::kNextSeasonBegins, date) + "</color>");

    const int etat = SolidPlayerPrefs::GetInt("etat", 0);
    // Scores are kept per player and per challenge: player "ab" on challenge 12 reads
    // "Dailyrun_pointsab_12". A missing key reads as 0, just like a score of 0.
    const int points = SolidPlayerPrefs::GetInt(
        "Dailyrun_points" + SolidPlayerPrefs::GetString("PlayerUniqueID", "") + "_" + std::to_string(numero),
        0);
    // With 0 points the button announces a new challenge and its animation runs; a higher score
    // stops the animation and gives the ordinary label. A negative score skips this section and
    // leaves "..." on the button.
    if (etat >= 1 && points >= 0) {
        Montrer(Text_ScoreDefi, true);
        Ecrire(Text_ScoreDefi, std::to_string(points));
        if (engine::Animator* a = Animator_Dailyrun.get()) a->SetEnabled(points == 0);
        Ecrire(Text_Button_Dailyrun,
               Localisation::Ltxt[points == 0 ? TextSlots::kNewChallenge : TextSlots::kDailyChallenge]);
        Banniere("\n\n\n" + Localisation::Ltxt[TextSlots::kChallenge] + " " + std::to_string(numero) + "/" +
                 std::to_string(SolidPlayerPrefs::GetInt("total_bataille", 0)) + "\n" +
                 Localisation::Ltxt[TextSlots::kSeason] + " " + std::to_string(saison));
        Button_Dailyrun_State();
    }

    // States 2 and 3 hide the score shown just above and replace its banner. The return keeps the
    // multipliers out, so no badge appears on those days; only state 2 lights Soleil_Dailyrun.
    if (etat == 2 || etat == 3) {
        Montrer(Text_ScoreDefi, false);
        Montrer(Soleil_Dailyrun.get(), etat == 2);
        Banniere(AvecParam(etat == 2 ? TextSlots::kSeasonJustStarted : TextSlots::kLastDayOfSeason,
                           std::to_string(saison)));
        return;
    }
    const int multPoints = SolidPlayerPrefs::GetInt("multiplicateur_points", 0);
    const int multGrades = SolidPlayerPrefs::GetInt("multiplicateur_grades", 0);
    engine::SceneObject* badge = nullptr;
    int multiplicateur = 0;
    // A multiplier counts from 2 up, and the points one wins: points 3 with grades 2 shows "X3" on
    // the Prestige panel.
    if (multPoints >= 2) {
        multiplicateur = multPoints;
        badge = Panel_multiplicateur_Prestige.get();
    } else if (multGrades >= 2) {
        multiplicateur = multGrades;
        badge = Panel_multiplicateur_Couronnes.get();
    } else {
        // Without a multiplier the score and banner set above stay as they are.
        Montrer(Soleil_Dailyrun.get(), false);
        return;
    }
    Montrer(Text_ScoreDefi, false);
    Montrer(Soleil_Dailyrun.get(), true);
    Banniere(Localisation::Ltxt[TextSlots::kToday] + "\n\n");
    Montrer(badge, true);
    Montrer(Text_multiplicateur, true);
    Ecrire(Text_multiplicateur, "X" + std::to_string(multiplicateur));
}

}  // namespace norvane
