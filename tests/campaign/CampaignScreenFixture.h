// The campaign screens loaded from their scene files, on a store holding a campaign, with the texts of the
// English table and the sounds recorded.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameComponents.h"
#include "campaign/Gestion_Personnage.h"
#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/AudioBackend.h"
#include "platform/Engine.h"
#include "platform/InputFeed.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "support/ScopedUserData.h"
#include "support/UiScene.h"

namespace campaign_test {

using namespace norvane;

inline const std::string kPref = "Personnage_TypeJeu0";

// What a first launch and a new campaign leave in the store: the hero's level-13 snapshot, the star
// objectives and records, and the help flag of the sheet.
inline void NewCampaign() {
    SolidPlayerPrefs::SetString("FirstTime", "done");
    SolidPlayerPrefs::SetInt(kPref, 1);
    SolidPlayerPrefs::SetInt("Campagne1", 1);
    SolidPlayerPrefs::SetInt("FirstTimeFichePerso", 1);
    for (int n = 1; n <= 13; ++n) {
        const std::string b = "Campagne1_Bataille_" + std::to_string(n);
        SolidPlayerPrefs::SetInt(b + "_ObjEtoile", n == 1 ? 0 : 13);
        SolidPlayerPrefs::SetInt(b + "_Etoile", 0);
        SolidPlayerPrefs::SetInt(b + "_unitesTuees", 0);
        SolidPlayerPrefs::SetInt(b + "_unitesPerdues", 30);
        SolidPlayerPrefs::SetInt(b + "_tours", 50);
    }
    auto* h = engine::CreateObject("NewCampaign")->AddComponent<Gestion_Personnage>();
    h->ResetCampagne1();
    engine::DestroyImmediate(h->object());
}

// Stores the level-13 hero at `lvl` as `shape` leaves him, as the best level and the sheet's level.
inline void StoreHero(int lvl, const std::function<void(Gestion_Personnage&)>& shape = {}) {
    auto* h = engine::CreateObject("StoreHero")->AddComponent<Gestion_Personnage>();
    h->ChargementPrefsPersonnage(Gestion_Personnage::kPremierNiveau);
    h->Set_NiveauPersonnage(lvl);
    if (shape) shape(*h);
    h->EnregistrementPrefsPersonnage();
    SolidPlayerPrefs::SetInt(kPref + "_MeilleurNiveau", lvl);
    SolidPlayerPrefs::SetInt("NiveauPersonnageFiche", lvl);
    engine::DestroyImmediate(h->object());
}

inline int Stored(int lvl, const std::string& suffix) {
    return SolidPlayerPrefs::GetInt(kPref + std::to_string(lvl) + suffix, -99);
}

class ScreenTest : public ::testing::Test {
  protected:
    ScreenTest() {
        RegisterGameComponents();
        engine::InputFeed::Reset();
        engine::Screen::SetSize(1280, 800);
        engine::Screen::SetDpi(96);
        engine::AudioBackend::SetCurrent(&audio_);
        SolidPlayerPrefs::SetString("Langue", "english");
        Localisation::ChargementLangue();
    }
    ~ScreenTest() override {
        engine::AudioBackend::SetCurrent(nullptr);
        engine::InputFeed::Reset();
    }

    // Loads the scene and runs its first frame.
    bool Load(const std::string& scene) {
        audio_.Clear();
        if (!engine_.scenes().LoadNow(scene)) return false;
        Step();
        return true;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(kFrame);
    }
    void Seconds(double s) { Step(static_cast<int>(s * 60.0 + 0.5)); }
    template <class T>
    static T* Get(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::size_t Plays(const std::string& clip) const { return audio_.PlaysOf(clip).size(); }

    static constexpr double kFrame = 1.0 / 60.0;
    testing_support::ScopedScreen screen_;
    testing_support::ScopedUserData user_;
    engine::NullAudioBackend audio_;
    engine::Engine engine_;
};

}  // namespace campaign_test
