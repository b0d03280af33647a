/*
 * Turns battle events into statistics requests. While enabled, the component listens to
 * GameControl's start and end events; each handler asks GetNom for a key, adds a suffix such as
 * "_victoires" and passes the result to EvenementSTATS, which sends it without waiting. The key
 * comes from the skirmish settings when that component was found, otherwise from the active
 * scene's name, and an empty key means nothing is sent. Requete and MonParse serve the other
 * direction, reading statistics back.
 */
#include "services/Analytics_Norvane.h"

#include <charconv>
#include <cmath>

#include "battle/flow/GameControl.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/Log.h"
#include "platform/NumberFormat.h"
#include "platform/SceneManager.h"
#include "scripted/SupportBatailles.h"

namespace norvane {
namespace {

constexpr const char* kPath = "/stats/index.php";

// A whole number from `lo` to `hi` written plainly after `prefix`, or 0.
int Numbered(std::string_view scene, std::string_view prefix, int lo, int hi) {
    // With the prefix "Campagne1_Bataille_" and the range 1 to 13, a scene ending in "7" gives 7,
    // while "07" and "7b" give 0. As the ranges in use start at 1, 0 can stand for no match.
    if (scene.substr(0, prefix.size()) != prefix) return 0;
    const std::string_view digits = scene.substr(prefix.size());
    if (digits.empty() || digits[0] == '0') return 0;
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // from_chars stops at the first character that is not a digit, so the end pointer must be
    // checked to refuse trailing text.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < lo || n > hi) return 0;
    return n;
}

}  // namespace

void Analytics_Norvane::Awake() { MonSupport = GetComponent<SupportBatailles>(); }

// GetNom and OnGameOver take a null reference here to mean that the battle is not a skirmish.
void Analytics_Norvane::Start() { MonScript_ParametresModeFree = Script_ParametresModeFree::Find(); }

void Analytics_Norvane::OnEnable() {
    GameControl::onGameStartE.Add(this, &Analytics_Norvane::OnGameStart);
    GameControl::onGameOverE.Add(this, &Analytics_Norvane::OnGameOver);
}

// Must mirror OnEnable: a handler left registered would still be called on a disabled component.
void Analytics_Norvane::OnDisable() {
    GameControl::onGameStartE.Remove(this, &Analytics_Norvane::OnGameStart);
    GameControl::onGameOverE.Remove(this, &Analytics_Norvane::OnGameOver);
}

std::string Analytics_Norvane::KeyOfSkirmish(int mode, int difficulte, int niveau, int budget) {
    const char* prefix = mode == Script_ParametresModeFree::kClassic   ? "ModeFree"
                         : mode == Script_ParametresModeFree::kDefence ? "ModeDeath"
                                                                       : "";
    // The numbers run together without separators: classic mode with difficulte 0, niveau 3 and
    // budget 500 gives "ModeFree23500". Changing this format would separate new results from those
    // stored under the old keys.
    return prefix + std::to_string(difficulte + 2) + std::to_string(niveau) + std::to_string(budget);
}

std::string Analytics_Norvane::KeyOfScene(std::string_view scene) {
    if (const int n = Numbered(scene, "Campagne1_Bataille_", 1, 13)) return "map" + std::to_string(n);
    // "Campagne1_Bataille_101" fails the 1 to 13 range above and is taken here as "map1b".
    if (const int n = Numbered(scene, "Campagne1_Bataille_", 101, 113)) return "map" + std::to_string(n - 100) + "b";
    if (const int n = Numbered(scene, "BatailleDailyrun_", 1, 6)) return "dr" + std::to_string(n);
    if (scene == "Tutorial") return "Tutorial";
    return {};
}

std::string Analytics_Norvane::GetNom() const {
    if (const Script_ParametresModeFree* p = MonScript_ParametresModeFree.get())
        return KeyOfSkirmish(p->mode, p->difficulte, p->niveau, p->budget);
    const std::string scene = engine::SceneManager::ActiveSceneName();
    std::string key = KeyOfScene(scene);
    if (key.empty()) engine::Log::Info("Analytics_Norvane: no statistics for the scene " + scene);
    return key;
}

void Analytics_Norvane::EvenementSTATS(const std::string& f, const std::string& NomStat, float Valeur, int update) {
    GameWebService::Query q = {{"f", f},
                               {"name", NomStat},
                               {"user", SolidPlayerPrefs::GetString("PlayerUniqueID", "")},
                               {"value", engine::NumberFormat::FormatShortest(static_cast<double>(Valeur))}};
    // An update of 0 adds no condition to the request.
    if (update == -1) q.emplace_back("updateonlyif", "lower");
    if (update == 1) q.emplace_back("updateonlyif", "higher");
    // Fire and forget: the request leaves now and its reply is dropped.
    GameWebService::Send(kPath, q);
}

void Analytics_Norvane::OnGameStart() {
    const std::string k = GetNom();
    if (!k.empty()) EvenementSTATS("add", k + "_commencees", 1, 0);
}

void Analytics_Norvane::OnGameOver(int factionID) {
    // The flag is set before the key is looked up, so a second game-over event does nothing even
    // if the first found no key.
    if (Fait) return;
    Fait = true;
    const SupportBatailles* support = MonSupport.get();
    const float t = static_cast<float>(
        engine::NumberFormat::RoundHalfEven(support ? static_cast<double>(support->GetGameTimer()) : 0.0));
    const std::string k = GetNom();
    if (k.empty()) return;
    // Duration and the finished count are sent for wins and losses alike; what follows the
    // factionID test is for wins, which are faction 0.
    EvenementSTATS("new", k + "_duree", t, -1);
    EvenementSTATS("add", k + "_terminees", 1, 0);
    if (factionID != 0) {
        EvenementSTATS("add", k + "_defaites", 1, 0);
        return;
    }
    const float tuees = support ? static_cast<float>(support->unitesTuees) : 0.0f;
    const float perdues = support ? static_cast<float>(support->unitesPerdues) : 0.0f;
    const float tours = static_cast<float>(SolidPlayerPrefs::GetInt("dernierTour", 0));
    EvenementSTATS("add", k + "_victoires", 1, 0);
    EvenementSTATS("new", k + "_tuees", tuees, 1);
    EvenementSTATS("new", k + "_perdues", perdues, -1);
    const Script_ParametresModeFree* p = MonScript_ParametresModeFree.get();
    // Outside a skirmish the turn count is kept as a minimum, and there is no "StatMode_" record.
    if (!p) {
        EvenementSTATS("new", k + "_tours", tours, -1);
        return;
    }
    if (p->mode != Script_ParametresModeFree::kClassic && p->mode != Script_ParametresModeFree::kDefence) return;
    // This key leaves out niveau, so all levels of one mode, budget and difficulty share a record.
    // Budget comes before difficulte here, the reverse of KeyOfSkirmish.
    const std::string r =
        "StatMode_" + std::to_string(p->mode) + std::to_string(p->budget) + std::to_string(p->difficulte + 2) + "_";
    // Classic mode keeps the lowest losses and turns; defence keeps the highest kills and turns.
    // One update value therefore serves all three sends below.
    const int update = p->mode == Script_ParametresModeFree::kClassic ? -1 : 1;
    EvenementSTATS("new", r + "1", p->mode == Script_ParametresModeFree::kClassic ? perdues : tuees, update);
    EvenementSTATS("new", r + "2", tours, update);
    EvenementSTATS("new", k + "_tours", tours, update);
}

engine::Routine Analytics_Norvane::Requete(std::string f, std::string name, GameWebService::Done done) {
    // The reply reaches done as raw text; MonParse is what turns it into a number.
    return GameWebService::Get(kPath, {{"f", std::move(f)}, {"name", std::move(name)}}, std::move(done));
}

std::optional<double> Analytics_Norvane::MonParse(std::string_view text) {
    const bool negative = !text.empty() && text[0] == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    // Without a dot this is npos, and substr then takes the whole body as the integer part.
    const std::size_t dot = body.find('.');
    const std::string_view whole = body.substr(0, dot);
    const auto digits = [](std::string_view s) {
        if (s.empty()) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!digits(whole)) return std::nullopt;
    int tenths = 0;
    if (dot != std::string_view::npos) {
        // Refuses "7." because nothing follows the dot, and "7.8.5" because the second dot is not
        // a digit.
        if (!digits(body.substr(dot + 1))) return std::nullopt;
        tenths = body[dot + 1] - '0';
    }
    // Read with its sign, so that the integer range is the signed one.
    int n = 0;
    // This admits -2147483648 but not 2147483648, which gives nullopt.
    const std::string signedWhole = (negative ? "-" : "") + std::string(whole);
    const auto [end, ec] = std::from_chars(signedWhole.data(), signedWhole.data() + signedWhole.size(), n);
    if (ec != std::errc() || end != signedWhole.data() + signedWhole.size()) return std::nullopt;
    // The sign is applied last because the integer part can lose it: "-0.5" reads n as 0, makes
    // 0.5 and returns -0.5. Converting to double before abs also avoids overflow on the lowest
    // int.
    const double magnitude = std::abs(static_cast<double>(n)) + tenths / 10.0;
    return negative ? -magnitude : magnitude;
}

}  // namespace norvane
