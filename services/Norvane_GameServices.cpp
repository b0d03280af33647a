/*
 * Connects the game to the platform's game services for sign-in, the player's identity and
 * achievements. Start signs in by itself only if a saved preference allows it; a successful
 * sign-in then stores the player's id, settles the name and restores the achievement totals. Game
 * events add to those static totals, and each new total is reported as a percentage. Subscribers
 * of GameServiceUpdateE learn the outcome of signing in or out as "connected", "disconnected" or
 * an error text.
 */
#include "services/Norvane_GameServices.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/services/GameServices.h"
#include "text/TextSlots.h"

namespace norvane {

// For achievements earned in one go, without a step total. The number is appended without padding,
// so 7 gives "NORVANE_ACHIEVEMENT_7".
void Norvane_GameServices::Unlock_Simple_Achievement(int Numero) {
    if (Support_Scenes::DRM_Free || !engine::GameServices::IsAuthenticated()) return;
    const std::string id = "NORVANE_ACHIEVEMENT_" + std::to_string(Numero);
    const bool ok = engine::GameServices::ReportAchievement(id);
    engine::Log::Info("Achievement " + id + (ok ? " unlocked" : " not unlocked"));
}

namespace {

// Ties an achievement id to the address of its running total, so that one event can advance
// several achievements.
struct Counter {
    const char* id;
    double* steps;
};

bool Reporting() {
    return !Support_Scenes::DRM_Free && engine::GameServices::IsAuthenticated();
}

// Nothing is added while reporting is impossible, so steps made when signed out are not caught up
// later. What is reported is the new total, not the increment: with a total of 10 and Nbr 3, the
// service is told about 13 steps.
void AddSteps(std::initializer_list<Counter> counters, int Nbr) {
    if (!Reporting()) return;
    for (const Counter& c : counters) {
        *c.steps += static_cast<double>(Nbr);
        Norvane_GameServices::Update_Achievement_Steps(c.id, *c.steps);
    }
}

}  // namespace

void Norvane_GameServices::Update_Achievement_Steps(std::string_view GlobalAchievementID, double NbrSteps) {
    if (Support_Scenes::DRM_Free) return;
    const std::string id(GlobalAchievementID);
    const int steps = engine::GameServices::GetAchievementStepCount(id);
    // No percentage of zero or unknown steps.
    if (steps <= 0) {
        engine::Log::Warning("Achievement " + id + " has " + std::to_string(steps) + " steps; nothing reported");
        return;
    }
    // Worked out in double to keep fractions: 25 of 200 steps give 12.5. The result is not capped,
    // so a total beyond the step count gives more than 100.
    const double percent = NbrSteps / static_cast<double>(steps) * 100.0;
    // The id and percentage are captured by value, so the callback does not depend on this
    // method's local variables still existing.
    engine::GameServices::ReportProgress(id, percent, [id, percent](bool ok, const std::string& error) {
        if (ok) {
            engine::Log::Info("Request to report progress of achievement with GID= " + id + " finished successfully.");
            engine::Log::Info("Percentage completed= " + engine::NumberFormat::FormatShortest(percent) + "%.");
        } else {
            engine::Log::Info("Request to report progress of achievement with GID= " + id + " failed.");
            engine::Log::Info("Error= " + error + ".");
        }
    });
}

// Both totals grow by the same Nbr, but each is divided by its own achievement's step count, so
// the percentages can differ.
void Norvane_GameServices::Update_Achievement_NbrSoins(int Nbr) {
    AddSteps({{"NORVANE_ACHIEVEMENT_24", &Progress_NORVANE_ACHIEVEMENT_24},
              {"NORVANE_ACHIEVEMENT_25", &Progress_NORVANE_ACHIEVEMENT_25}},
             Nbr);
}

void Norvane_GameServices::Update_Achievement_NbrEnnemisTues(int Nbr) {
    AddSteps({{"NORVANE_ACHIEVEMENT_18", &Progress_NORVANE_ACHIEVEMENT_18},
              {"NORVANE_ACHIEVEMENT_19", &Progress_NORVANE_ACHIEVEMENT_19},
              {"NORVANE_ACHIEVEMENT_20", &Progress_NORVANE_ACHIEVEMENT_20},
              {"NORVANE_ACHIEVEMENT_54", &Progress_NORVANE_ACHIEVEMENT_54}},
             Nbr);
}

void Norvane_GameServices::Update_Achievement_NbrTrollsTues(int Nbr) {
    AddSteps({{"NORVANE_ACHIEVEMENT_32", &Progress_NORVANE_ACHIEVEMENT_32}}, Nbr);
}

void Norvane_GameServices::Update_Achievement_NbrBatailles(int Nbr) {
    AddSteps({{"NORVANE_ACHIEVEMENT_33", &Progress_NORVANE_ACHIEVEMENT_33}}, Nbr);
}

void Norvane_GameServices::Update_Achievement_NbrTuesMachine(int Nbr) {
    AddSteps({{"NORVANE_ACHIEVEMENT_27", &Progress_NORVANE_ACHIEVEMENT_27},
              {"NORVANE_ACHIEVEMENT_28", &Progress_NORVANE_ACHIEVEMENT_28}},
             Nbr);
}

namespace {

struct Incremental {
    const char* id;
    double* steps;
};

// Holds the same ten ids that the Update_Achievement_Nbr methods count. An id added there but not
// here would not get its total back at sign-in.
const Incremental kIncrementals[] = {
    {"NORVANE_ACHIEVEMENT_18", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_18},
    {"NORVANE_ACHIEVEMENT_19", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_19},
    {"NORVANE_ACHIEVEMENT_20", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_20},
    {"NORVANE_ACHIEVEMENT_24", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_24},
    {"NORVANE_ACHIEVEMENT_25", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_25},
    {"NORVANE_ACHIEVEMENT_27", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_27},
    {"NORVANE_ACHIEVEMENT_28", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_28},
    {"NORVANE_ACHIEVEMENT_32", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_32},
    {"NORVANE_ACHIEVEMENT_33", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_33},
    {"NORVANE_ACHIEVEMENT_54", &Norvane_GameServices::Progress_NORVANE_ACHIEVEMENT_54},
};

const std::string& Anonymous() { return Localisation::Ltxt[TextSlots::kAnonymous]; }

}  // namespace

void Norvane_GameServices::RaiseUpdate(const std::string& message) {
    if (GameServiceUpdateE.HasSubscribers()) GameServiceUpdateE.Raise(message);
}

void Norvane_GameServices::Start() {
    engine::Log::Info("Norvane_GameServices Start");
    // Read before the branches because two paths use it: the early return without a service, and
    // the common end.
    const std::string id = engine::Device::DeviceUniqueIdentifier();
    if (!Support_Scenes::DRM_Free) {
        engine::Log::Info("Initialisation du Game Service Mobile");
        MobileServices_isAvailable = engine::GameServices::IsAvailable();
        if (!MobileServices_isAvailable) {
            engine::Log::Info("Game Service not available");
            // An empty store still gets an identity, so per-player keys and statistics have a player.
            if (SolidPlayerPrefs::GetString("PlayerUniqueID", "").empty())
                SolidPlayerPrefs::SetString("PlayerUniqueID", id);
            if (!SolidPlayerPrefs::HasKey("Dailyrun_plateforme")) SolidPlayerPrefs::SetInt("Dailyrun_plateforme", 3);
            return;
        }
        engine::Log::Info("Game Service available");
        // The default of 0 means no automatic sign-in until one has succeeded and stored 1;
        // signing out stores 0 again.
        if (SolidPlayerPrefs::GetInt("AutoConnectGameServices", 0) == 1) {
            engine::Log::Info("Autoconnect");
            // The name from the last sign-in serves until the service answers.
            Support_Scenes::PlayerName = SolidPlayerPrefs::GetString("PlayerMobileName", "");
            Norvane_GameServices_Connexion();
        } else {
            RaiseUpdate("disconnected");
        }
    }
    engine::Log::Info("MON ID " + id);
    // Reached by the store-free edition and by a start with the service available. The device's id
    // replaces the stored one here, and a sign-in that succeeds afterwards replaces it with the
    // player's id.
    SolidPlayerPrefs::SetString("PlayerUniqueID", id);
    SolidPlayerPrefs::SetInt("Dailyrun_plateforme", 3);
}

// The outcome arrives in the callback: success continues in GameServices_Connexion_Success, and a
// failure passes its error text to the subscribers.
void Norvane_GameServices::Norvane_GameServices_Connexion() {
    if (Support_Scenes::DRM_Free) return;
    engine::GameServices::Authenticate([](bool ok, const std::string& error) {
        if (ok) {
            engine::Log::Info("Local user authentication finished.");
            GameServices_Connexion_Success();
        } else {
            engine::Log::Info("Sign-In Failed with error " + error);
            RaiseUpdate(error);
        }
    });
    MobileServices_isAvailable = engine::GameServices::IsAvailable();
}

// Expects an authenticated local player, since it stores that player's id without checking it.
void Norvane_GameServices::GameServices_Connexion_Success() {
    if (Support_Scenes::DRM_Free) return;
    const engine::GameServices::LocalPlayer player = engine::GameServices::Local();
    engine::Log::Info("Sign-In Successfully");
    engine::Log::Info("Local User Details : " + player.description);
    SolidPlayerPrefs::SetString("PlayerUniqueID", player.id);
    SolidPlayerPrefs::SetInt("AutoConnectGameServices", 1);
    Norvane_GameServices_GetPlayerName();
    // Turns percentages back into steps, the reverse of Update_Achievement_Steps: 12.5 percent of
    // 200 steps gives 25. The result overwrites the local total instead of adding to it, and ids
    // outside the table are ignored.
    engine::GameServices::LoadAchievements([](const std::vector<engine::GameServices::Achievement>& list) {
        for (const auto& a : list)
            for (const Incremental& c : kIncrementals)
                if (a.id == c.id)
                    *c.steps = a.percentCompleted * engine::GameServices::GetAchievementStepCount(a.id) / 100.0;
    });
    // Not tied to the callback above, so "connected" does not tell subscribers that the totals
    // have been restored.
    RaiseUpdate("connected");
}

// Prefers the name, then the alias, and saves whichever it finds for the next automatic sign-in.
// If both are empty it tries another sign-in and returns PlayerName as it then stands.
std::string Norvane_GameServices::Norvane_GameServices_GetPlayerName() {
    const engine::GameServices::LocalPlayer player = engine::GameServices::Local();
    if (!Support_Scenes::DRM_Free && player.authenticated) {
        if (!player.name.empty()) {
            Support_Scenes::PlayerName = player.name;
            SolidPlayerPrefs::SetString("PlayerMobileName", player.name);
        } else if (!player.alias.empty()) {
            Support_Scenes::PlayerName = player.alias;
            SolidPlayerPrefs::SetString("PlayerMobileName", player.alias);
        } else if (!nameSignInTried_) {
            // A successful sign-in calls this method again. Without the flag, set before the call,
            // a player with neither name nor alias would go round between the two without end.
            nameSignInTried_ = true;
            Norvane_GameServices_Connexion();
        }
    } else {
        Support_Scenes::PlayerName = Anonymous();
    }
    return Support_Scenes::PlayerName;
}

void Norvane_GameServices::Norvane_GameServices_Deconnexion() {
    if (Support_Scenes::DRM_Free) return;
    // The stored identity changes only once the service confirms: the device's id and the
    // anonymous name come back, and the next start stays disconnected. On failure the preferences
    // and the name are left as they were.
    engine::GameServices::SignOut([](bool ok, const std::string& error) {
        if (ok) {
            engine::Log::Info("Local user is signed out successfully!");
            SolidPlayerPrefs::SetInt("AutoConnectGameServices", 0);
            SolidPlayerPrefs::SetString("PlayerUniqueID", engine::Device::DeviceUniqueIdentifier());
            Support_Scenes::PlayerName = Anonymous();
            RaiseUpdate("disconnected");
        } else {
            engine::Log::Info("Request to signout local user failed.");
            RaiseUpdate(error);
        }
    });
    MobileServices_isAvailable = engine::GameServices::IsAvailable();
}

void Norvane_GameServices::Norvane_GameServices_LoadFriends() {
    if (Support_Scenes::DRM_Free) return;
    engine::GameServices::LoadFriends([](const std::vector<std::string>& friends) {
        for (const std::string& f : friends) engine::Log::Info("ami " + f);
    });
}

void Norvane_GameServices::Click_Bouton_Achievements() {
    if (!Reporting()) return;
    engine::GameServices::ShowAchievementsView([](const std::string& error) {
        engine::Log::Info("Achievements view dismissed.");
        if (!error.empty()) engine::Log::Info("Error Affichage achievements Mobile");
    });
}

void Norvane_GameServices::Click_Bouton_LeaderBoards(std::string_view _leaderboardGID) {
    if (!engine::GameServices::IsAuthenticated()) return;
    const engine::GameServices::Leaderboard board = engine::GameServices::LeaderboardHandle(_leaderboardGID, 10);
    engine::Log::Info("Leaderboard " + board.id + ": " + std::to_string(board.maxResults) + " results, global scope");
}

}  // namespace norvane
