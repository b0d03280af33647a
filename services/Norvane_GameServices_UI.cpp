/*
 * Keeps a menu block in step with the platform's sign-in state. Outcomes arrive through
 * GameServiceUpdateE, and _Check_GameServices_Update turns them into a signed-in or signed-out
 * display. Tentative_Reco, run from the Update clock and again two seconds after a check, repairs
 * a display or player name that lags behind the cached _isAuthenticated. try_to_connect tells it
 * whether a sign-in is still awaited. With Support_Scenes::DRM_Free set, Start hides the block and
 * the checks return at once.
 */
#include "services/Norvane_GameServices_UI.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "modes/daily/Dailyrun_RequeteDB.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/GameServices.h"
#include "services/Norvane_GameServices.h"
#include "text/TextSlots.h"

namespace norvane {
namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// An empty name and the localised anonymous label count alike: for a signed-in player,
// Tentative_Reco takes either as a name still to come.
bool UnnamedPlayer() {
    return Support_Scenes::PlayerName.empty() || Support_Scenes::PlayerName == Localisation::Ltxt[TextSlots::kAnonymous];
}

void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* obj = o.get()) obj->SetActive(shown);
}

}  // namespace

void Norvane_GameServices_UI::OnEnable() {
    Norvane_GameServices::GameServiceUpdateE.Add(this, &Norvane_GameServices_UI::Check_GameServices_Update);
}

// Must name the same object and method as OnEnable, or the event would go on calling a disabled
// block.
void Norvane_GameServices_UI::OnDisable() {
    Norvane_GameServices::GameServiceUpdateE.Remove(this, &Norvane_GameServices_UI::Check_GameServices_Update);
}

void Norvane_GameServices_UI::Start() {
    if (Support_Scenes::DRM_Free) {
        Show(Block_GameServices, false);
        if (engine::Button* b = Bouton_Leaderboard.get()) b->object()->SetActive(false);
        return;
    }
    _isAuthenticated = engine::GameServices::IsAuthenticated();
    // Uses the same path as an event, so the first display and the first delayed retry need no
    // code of their own.
    _Check_GameServices_Update(_isAuthenticated ? "connected" : "disconnected");
}

void Norvane_GameServices_UI::Update() {
    if (Support_Scenes::DRM_Free) return;
    // nexttime starts at 0 and moves by interval, not from the current time. If the clock reads 12
    // at the first frame, polls run on successive frames (5, 10, 15) until nexttime has passed it.
    if (engine::Time::time() > nexttime) Tentative_Reco();
}

void Norvane_GameServices_UI::Prepend(const std::string& text) {
    engine::Text* t = Text_Consol.get();
    if (!t) return;
    std::string all = text + t->text;
    // The newest text is in front, so cutting the tail drops the oldest. The limit counts bytes.
    if (all.size() > kConsolKept) all.resize(kConsolKept);
    t->text = std::move(all);
}

void Norvane_GameServices_UI::Check_GameServices_Update(std::string message) {
    if (Support_Scenes::DRM_Free) return;
    _Check_GameServices_Update(message);
}

void Norvane_GameServices_UI::SignedIn() {
    Show(Block_GameServices, false);
    if (engine::Button* b = Bouton_Leaderboard.get()) {
        b->object()->SetActive(true);
        b->SetInteractable(true);
    }
    // Still locked while the menu downloads today's record.
    if (engine::Button* d = Button_Dailyrun.get()) d->SetInteractable(!Dailyrun_RequeteDB::TelechargementDuJourEnCours());
    // From here on Tentative_Reco looks only for a missing name.
    try_to_connect = false;
    Norvane_GameServices::Norvane_GameServices_GetPlayerName();
    const engine::GameServices::LocalPlayer player = engine::GameServices::Local();
    Prepend("--> Connecté - Local User Details : " + player.description + "\n");
    Prepend("PlayerName " + player.name + "\n");
    // A profile without a name shows its alias, as the name look-up does.
    if (engine::Text* t = Text_GameService.get())
        t->text = (player.name.empty() ? player.alias : player.name) + "\n" + Localisation::Ltxt[TextSlots::kConnected];
    Show(Button_GameServiceConnexion, false);
    Show(Button_GameServices_Deconnexion, true);
    OnPlayerConnectedE.Raise();
}

void Norvane_GameServices_UI::SignedOut() {
    Show(Block_GameServices, true);
    if (engine::Button* b = Bouton_Leaderboard.get()) {
        b->object()->SetActive(true);
        b->SetInteractable(false);
    }
    Prepend("-->Deconnecté\n");
    if (engine::Text* t = Text_GameService.get()) t->text = Localisation::Ltxt[TextSlots::kNotConnected];
    Show(Button_GameServiceConnexion, true);
    Show(Button_GameServices_Deconnexion, false);
}

void Norvane_GameServices_UI::_Check_GameServices_Update(const std::string& message) {
    if (Support_Scenes::DRM_Free) return;
    _isAuthenticated = engine::GameServices::IsAuthenticated();
    Prepend("***** Check_GameServices_Update " + message + "\n");
    Prepend(std::string("Connexion ") + TrueFalse(_isAuthenticated) + "\n");
    if (engine::Image* img = Image_GameService.get()) img->SetSprite(Sprite_GooglePlay);
    // Either sign is enough. A "disconnected" message shows the signed-in state while the platform
    // still reports a session, and "connected" wins even if IsAuthenticated() is still false.
    if (_isAuthenticated || message == "connected") {
        SignedIn();
    } else {
        SignedOut();
        // A failed sign-in leaves nothing pending: the daily challenge is usable again.
        if (message != "disconnected")
            if (engine::Button* d = Button_Dailyrun.get())
                d->SetInteractable(!Dailyrun_RequeteDB::TelechargementDuJourEnCours());
    }
    // Tentative_Reco may call back here, so a signed-in player without a name is looked up about
    // every two seconds until one arrives.
    Invoke(&Norvane_GameServices_UI::Tentative_Reco, 2.0);
}

void Norvane_GameServices_UI::Tentative_Reco() {
    Prepend(".");
    if (Support_Scenes::DRM_Free) return;
    if (try_to_connect) {
        const engine::GameServices::LocalPlayer player = engine::GameServices::Local();
        Prepend(std::string("connecté = ") + TrueFalse(_isAuthenticated) + ", " + player.name + "/" + player.name +
                "/" + player.alias + "\n");
        if (_isAuthenticated && UnnamedPlayer()) {
            Prepend("-->connected, mais pas de nom...\n");
            _Check_GameServices_Update("connected");
        }
        // An interactable leaderboard button is the mark that SignedIn has already run, since
        // SignedOut disables it; there is then nothing to repair.
        if (engine::Button* b = Bouton_Leaderboard.get(); b && b->interactable()) {
            nexttime += interval;
            return;
        }
        // Reached when _isAuthenticated became true outside a check, as the achievements click can
        // make it: the display still says signed out and is redrawn.
        if (_isAuthenticated) {
            Prepend("-->connected,  mais l'affichage du block reste sur Déconnecté...\n");
            _Check_GameServices_Update("connected");
        }
    } else if (_isAuthenticated && UnnamedPlayer()) {
        _Check_GameServices_Update("connected");
    }
    nexttime += interval;
}

void Norvane_GameServices_UI::Click_Button_GameServiceConnexion() {
    // Locked while the sign-in runs. SignedIn or an error text lets it be used again; a plain
    // "disconnected" leaves it as it is.
    if (!Support_Scenes::DRM_Free)
        if (engine::Button* d = Button_Dailyrun.get()) d->SetInteractable(false);
    if (engine::Text* t = Text_GameService.get()) t->text = Localisation::Ltxt[TextSlots::kConnecting];
    try_to_connect = true;
    Norvane_GameServices::Norvane_GameServices_Connexion();
}

void Norvane_GameServices_UI::Click_Button_GameServiceDeconnexion() {
    Norvane_GameServices::Norvane_GameServices_Deconnexion();
}

void Norvane_GameServices_UI::Click_Button_GameServiceAchievements() {
    if (Support_Scenes::DRM_Free) return;
    _isAuthenticated = engine::GameServices::IsAuthenticated();
    if (!_isAuthenticated) return;
    engine::GameServices::ShowAchievementsView([](const std::string& error) {
        engine::Log::Info("Achievements view dismissed.");
        if (!error.empty()) engine::Log::Info("Error= " + error + ".");
    });
}

void Norvane_GameServices_UI::Click_Button_Achievements() { Norvane_GameServices::Click_Bouton_Achievements(); }

void Norvane_GameServices_UI::Click_Button_Name() { Norvane_GameServices::Norvane_GameServices_GetPlayerName(); }

void Norvane_GameServices_UI::Click_Button_Leaderboards(std::string GlobalID) {
    Norvane_GameServices::Click_Bouton_LeaderBoards(GlobalID);
}

}  // namespace norvane
