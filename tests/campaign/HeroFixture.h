// A fresh preference store, an engine, and hero components made on demand outside any battle.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "campaign/Gestion_Personnage.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Engine.h"
#include "platform/PrefStore.h"
#include "platform/Scene.h"
#include "support/ScopedUserData.h"

namespace hero_test {

using namespace norvane;

inline const std::string kPref = "Personnage_TypeJeu0";

class HeroTest : public ::testing::Test {
  protected:
    HeroTest() { RegisterGameComponents(); }

    // A hero component that has not started yet.
    Gestion_Personnage* NewHero(const std::string& name = "Hero") {
        return engine::CreateObject(name)->AddComponent<Gestion_Personnage>();
    }
    // A hero holding the level-13 defaults, as a new campaign leaves them.
    Gestion_Personnage* DefaultHero() {
        Gestion_Personnage* h = NewHero();
        h->ResetCampagne1();
        h->ChargementPrefsPersonnage(Gestion_Personnage::kPremierNiveau);
        return h;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Step(1.0 / 60.0);
    }
    static std::string Key(int lvl, const std::string& suffix) { return kPref + std::to_string(lvl) + suffix; }

    // The keys the store file holds that start with the prefix, read back from the file after a save.
    static std::vector<std::string> StoredKeys(const std::string& prefix) {
        SolidPlayerPrefs::Save();
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        const std::string file = engine::PrefStore::Default().FilePath().string();
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << file;
            sqlite3_close(db);
            return out;
        }
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM prefs WHERE substr(key, 1, ?1) = ?2", -1, &stmt, nullptr);
        sqlite3_bind_int(stmt, 1, static_cast<int>(prefix.size()));
        sqlite3_bind_text(stmt, 2, prefix.c_str(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    testing_support::ScopedUserData user_;
    engine::Engine engine_;
};

}  // namespace hero_test
