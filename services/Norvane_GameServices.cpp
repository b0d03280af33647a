#include "services/Norvane_GameServices.h"

#include "battle/flow/Support_Scenes.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/services/GameServices.h"

namespace norvane {

void Norvane_GameServices::Unlock_Simple_Achievement(int Numero) {
    if (Support_Scenes::DRM_Free || !engine::GameServices::IsAuthenticated()) return;
    const std::string id = "NORVANE_ACHIEVEMENT_" + std::to_string(Numero);
    const bool ok = engine::GameServices::ReportAchievement(id);
    engine::Log::Info("Achievement " + id + (ok ? " unlocked" : " not unlocked"));
}

void Norvane_GameServices::Update_Achievement_NbrSoins(int) {}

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
