/*
 * Downloads a daily-challenge record, checks it whole and copies it into the preferences, where
 * the battle reads it. GetMyDailyRun picks the endpoint, Reponse hands the text to Lire, and a
 * valid record goes through the preferences and SetPrefsLocales before OnDefiLoadedE is raised;
 * anything else raises OnConnexionImpossibleE and leaves the stored record as it was. A static
 * counter, raised in Awake and lowered by FinDuJour, tells the main menu while today's download is
 * running.
 */
#include "modes/daily/Dailyrun_RequeteDB.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>

#include "foundation/SolidPlayerPrefs.h"
#include "modes/daily/DailyRecordFields.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "services/GameWebService.h"
#include "services/Norvane_GameServices.h"
#include "services/PipeReply.h"

namespace norvane {
namespace {

constexpr int kAchievementBonusUnite = 55;
// Lire reports this text for a reply without pairs, and Reponse compares against it to choose the
// log message, so both must use this constant.
constexpr const char* kSansPaire = "no pair";

std::string Joueur() { return SolidPlayerPrefs::GetString("PlayerUniqueID", ""); }

// A signed 32-bit decimal, an optional sign and surrounding blanks allowed.
std::optional<std::int64_t> Entier(std::string_view v) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!v.empty() && blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && blank(v.back())) v.remove_suffix(1);
    // from_chars rejects a leading plus, so it is dropped by hand; " +12 " gives 12, while "+-3"
    // is refused here instead of being read as -3.
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
        if (!v.empty() && v.front() == '-') return std::nullopt;
    }
    if (v.empty()) return std::nullopt;
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole text must be consumed: "12a" stops early and "2147483648" overflows 32 bits, and
    // both give nullopt.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return n;
}

bool DateValide(std::string_view v) {
    // An empty text passes. For this text field the table's max is a length in characters, not a
    // bound on a value.
    if (v.size() > static_cast<std::size_t>(FindDailyRecordField(kDailyRecordTextField)->max)) return false;
    for (char c : v)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '/') return false;
    return true;
}

void Succes55() {
    engine::Log::Info("Dailyrun: bonus unit carried, achievement " + std::to_string(kAchievementBonusUnite));
    Norvane_GameServices::Unlock_Simple_Achievement(kAchievementBonusUnite);
}

}  // namespace

std::optional<Dailyrun_RequeteDB::Record> Dailyrun_RequeteDB::Lire(const std::string& text, std::string& why) {
    const auto pieces = PipeReply::Split("Daily record", text);
    if (!pieces) {
        why = "the reply is over the reader's limits";
        return std::nullopt;
    }
    const auto pairs = PipeReply::Pairs(*pieces);
    if (pairs.empty()) {
        why = kSansPaire;
        return std::nullopt;
    }
    const auto kept = PipeReply::Allowed("Daily record", pairs, kDailyRecordFields);
    // One unknown key refuses the whole record, since storing the rest would mix new fields with
    // old preferences.
    if (kept.size() != pairs.size()) {
        why = "a key outside the record";
        return std::nullopt;
    }
    Record record;
    // Keeps the last value of a repeated key, which is also the one left in the preferences when
    // Reponse stores the pairs in order.
    std::map<std::string, std::int64_t, std::less<>> last;
    for (const auto& [key, value] : kept) {
        const DailyRecordField& f = *FindDailyRecordField(key);
        if (key == kDailyRecordTextField) {
            if (!DateValide(value)) {
                why = "\"" + key + "\" is not a date";
                return std::nullopt;
            }
            record.emplace_back(key, value);
            continue;
        }
        const auto n = Entier(value);
        if (!n) {
            why = "\"" + key + "\" is not an integer";
            return std::nullopt;
        }
        if (*n < f.min || *n > f.max) {
            why = "\"" + key + "\" is out of its range";
            return std::nullopt;
        }
        record.emplace_back(key, static_cast<int>(*n));
        last[key] = *n;
    }
    // A pair with one side absent passes; with both present, equal bounds are accepted, so 4 and 4
    // is a valid range.
    auto both = [&](const char* lo, const char* hi) {
        const auto a = last.find(lo), b = last.find(hi);
        return a == last.end() || b == last.end() || a->second <= b->second;
    };
    if (!both("numero_bataille", "total_bataille")) {
        why = "\"numero_bataille\" is above \"total_bataille\"";
        return std::nullopt;
    }
    if (!both("nbr_obs_min", "nbr_obs_max")) {
        why = "\"nbr_obs_min\" is above \"nbr_obs_max\"";
        return std::nullopt;
    }
    return record;
}

void Dailyrun_RequeteDB::Awake() {
    if (engine::SceneManager::ActiveSceneName() != "MainMenu") return;
    // Counted from the scene's set-up, so the menu's button never shows usable before the download starts.
    duJour_ = true;
    ++telechargementsDuJour_;
}

void Dailyrun_RequeteDB::Start() {
    if (duJour_) StartRoutine(GetMyDailyRun(0, ""));
}

void Dailyrun_RequeteDB::OnDestroy() { FinDuJour(); }

void Dailyrun_RequeteDB::FinDuJour() {
    // The flag makes the decrement happen once per component, although both the reply and
    // OnDestroy come here.
    if (!duJour_) return;
    duJour_ = false;
    --telechargementsDuJour_;
}

void Dailyrun_RequeteDB::SetNumeroDefi(int MonNumero) { StartRoutine(GetMyDailyRun(MonNumero, "")); }

void Dailyrun_RequeteDB::SetDateDefi(std::string MaDate) { StartRoutine(GetMyDailyRun(0, std::move(MaDate))); }

engine::Routine Dailyrun_RequeteDB::GetMyDailyRun(int MonNumero, std::string MaDate) {
    // Set before the request leaves and left at 1 for a date or today's record; a numbered
    // challenge turns it to 0 below.
    SolidPlayerPrefs::SetInt("bataille_du_jour", 1);
    std::string path;
    GameWebService::Query query;
    if (!MaDate.empty()) {
        path = "/dailyrun/test.php";
        query = {{"date", MaDate}};
    } else if (MonNumero != 0) {
        path = "/dailyrun/defi.php";
        query = {{"numero", std::to_string(MonNumero)},
                 {"saison", std::to_string(SolidPlayerPrefs::GetInt("Dailyrun_saison" + Joueur(), 0))}};
        SolidPlayerPrefs::SetInt("bataille_du_jour", 0);
        engine::Log::Info(GameWebService::Address(path, query));
    } else {
        path = "/dailyrun/index.php";
    }
    // The reply step runs on the frame after the reply, and never once the component is gone.
    return GameWebService::Get(path, std::move(query), [this, path](const WebReply& r) { Reponse(path, r); });
}

void Dailyrun_RequeteDB::Reponse(const std::string& path, const WebReply& reply) {
    // Runs before the events so that their handlers already see the menu's download as finished.
    FinDuJour();
    std::optional<Record> record;
    if (reply.ok) {
        std::string why;
        record = Lire(reply.text, why);
        // A reply without a pair counts as an empty one, reported as the web service's rule reports it.
        if (!record && why == kSansPaire)
            engine::Log::Warning("Game web service: " + path + " failed: reply without a pair");
        else if (!record)
            engine::Log::Warning("Data Error: " + why);
    }
    if (record) {
        for (const auto& [key, value] : *record) {
            if (const int* n = std::get_if<int>(&value))
                SolidPlayerPrefs::SetInt(key, *n);
            else
                SolidPlayerPrefs::SetString(key, std::get<std::string>(value));
        }
        // The roll-over reads the "saison" just stored and must finish before the event, or
        // listeners would see the old season's points and grade.
        SetPrefsLocales();
        OnDefiLoadedE.Raise();
    } else {
        OnConnexionImpossibleE.Raise();
    }
    // Runs after a failed reply too, so a bonus unit carried by an earlier roll-over still unlocks
    // the achievement.
    if (SolidPlayerPrefs::GetInt("Dailyrun_bonusUnite", 0) == 1) Succes55();
}

void Dailyrun_RequeteDB::SetPrefsLocales() {
    const std::string id = Joueur();
    const int saison = SolidPlayerPrefs::GetInt("saison", 0);
    // A record of the same season skips the reset, so points and crowns survive repeated
    // downloads; a player with no stored season compares as 0.
    if (saison != SolidPlayerPrefs::GetInt("Dailyrun_saison" + id, 0)) {
        for (int n = 1; n <= 31; ++n) {
            SolidPlayerPrefs::SetInt("Dailyrun_points" + id + "_" + std::to_string(n), 0);
            SolidPlayerPrefs::SetInt("Dailyrun_couronne_recupuree" + id + "_" + std::to_string(n), 0);
        }
        SolidPlayerPrefs::SetInt("Dailyrun_points_saison" + id, 0);
        SolidPlayerPrefs::SetInt("Dailyrun_grade" + id, 0);
        SolidPlayerPrefs::SetInt("Dailyrun_medailles" + id, 0);
        SolidPlayerPrefs::SetInt("Dailyrun_bonusUnite", 0);
        // The flag of this player's grade at the end of the old season, not of whoever was shown last.
        const std::string flag = "Dailyrun_grade_bonusUnite" + id;
        if (SolidPlayerPrefs::GetInt(flag, 0) == 1) {
            SolidPlayerPrefs::SetInt("Dailyrun_bonusUnite", 1);
            Succes55();
        }
        // Cleared after it has been read, so the same grade cannot carry a unit into a further
        // season by itself.
        SolidPlayerPrefs::SetInt(flag, 0);
    }
    SolidPlayerPrefs::SetInt("Dailyrun_saison" + id, saison);
}

}  // namespace norvane
