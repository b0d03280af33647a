#include "services/Norvane_GameServices.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/services/GameServices.h"

namespace norvane {

void Norvane_GameServices::Unlock_Simple_Achievement(int Numero) {
    if (Support_Scenes::DRM_Free || !engine::GameServices::IsAuthenticated()) return;
    const std::string id = "NORVANE_ACHIEVEMENT_" + std::to_string(Numero);
    const bool ok = engine::GameServices::ReportAchievement(id);
    engine::Log::Info("Achievement " + id + (ok ? " unlocked" : " not unlocked"));
}

namespace {

struct Counter {
    const char* id;
    double* steps;
};

bool Reporting() {
    return !Support_Scenes::DRM_Free && engine::GameServices::IsAuthenticated();
}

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
    const double percent =
        NbrSteps / static_cast<double>(engine::GameServices::GetAchievementStepCount(id)) * 100.0;
    if (engine::GameServices::ReportProgress(id, percent)) {
        engine::Log::Info("Request to report progress of achievement with GID= " + id +
                          " finished successfully.");
        engine::Log::Info("Percentage completed= " + engine::NumberFormat::FormatShortest(percent) + "%.");
    } else {
        engine::Log::Info("Request to report progress of achievement with GID= " + id + " failed.");
        engine::Log::Info("Error= not signed in.");
    }
}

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

void Norvane_GameServices::Start() {
    engine::Log::Info("Norvane_GameServices Start");
    const std::string id = engine::Device::DeviceUniqueIdentifier();
    if (!Support_Scenes::DRM_Free) {
        engine::Log::Info("Initialisation du Game Service Mobile");
        // No platform game services on this build, so they are never available.
        MobileServices_isAvailable = false;
        engine::Log::Info("Game Service not available");
        return;
    }
    engine::Log::Info("MON ID " + id);
    SolidPlayerPrefs::SetString("PlayerUniqueID", id);
    SolidPlayerPrefs::SetInt("Dailyrun_plateforme", 3);
}

}  // namespace norvane
