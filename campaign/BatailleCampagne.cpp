/*
 * Turns campaign battle numbers into scene names and preference keys and back, clamps numbers to
 * existing battles, and reads the stored progress. A name that is no campaign battle comes back as
 * 0, so callers can use the result as a test. The two readers correct an out-of-range value only
 * in what they return; the stored one is left as it is.
 */
#include "campaign/BatailleCampagne.h"

#include <charconv>

#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"

namespace norvane {

std::string CleBataille(int n, std::string_view suffix) {
    return "Campagne1_Bataille_" + std::to_string(n) + std::string(suffix);
}

int NumeroBatailleCampagne(std::string_view scene) {
    constexpr std::string_view prefixe = "Campagne1_Bataille_";
    if (scene.substr(0, prefixe.size()) != prefixe) return 0;
    const std::string_view chiffres = scene.substr(prefixe.size());
    // Digits only, without a leading zero, so that each battle has exactly one scene name.
    if (chiffres.empty() || chiffres.size() > 3 || chiffres[0] == '0') return 0;
    int n = 0;
    // from_chars stops at the first character that is no digit, so the end check refuses "12a"; a
    // minus sign parses, but the range test below turns the result into 0.
    const auto [end, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
    if (ec != std::errc() || end != chiffres.data() + chiffres.size()) return 0;
    const bool histoire = n >= kPremiereBatailleHistoire && n <= kDerniereBatailleHistoire;
    return histoire || EstBatailleBonus(n) ? n : 0;
}

int NumeroBataille(std::string_view scene) {
    const int n = NumeroBatailleCampagne(scene);
    // A bonus number such as 112 is above 13 and becomes 0.
    return n <= kDerniereBatailleHistoire ? n : 0;
}

int BornerBataille(int n) {
    if (n < kPremiereBatailleHistoire) return kPremiereBatailleHistoire;
    if (n > kDerniereBatailleHistoire && n < kPremiereBatailleBonus) return kDerniereBatailleHistoire;
    if (n > kDerniereBatailleBonus) return kDerniereBatailleBonus;
    return n;
}

namespace {

// Every button of the map reads the progress: a bad value is reported once, not once per reader.
bool PremiereLecture(int& dejaSignale, int valeur) {
    // 0 lies within both readers' ranges, so it can mark that nothing has been reported; a good
    // read sets it again.
    if (dejaSignale == valeur) return false;
    dejaSignale = valeur;
    return true;
}

}  // namespace

int LireCampagne1() {
    constexpr int kFinie = kDerniereBatailleHistoire + 1;
    static int signale = 0;
    const int c = SolidPlayerPrefs::GetInt("Campagne1", 0);
    if (c >= 0 && c <= kFinie) {
        signale = 0;
        return c;
    }
    // -3 reads as 0 and 20 as 14.
    const int lu = c < 0 ? 0 : kFinie;
    if (PremiereLecture(signale, c))
        engine::Log::Warning("Stored \"Campagne1\" " + std::to_string(c) + " is outside 0 to 14; read as " +
                             std::to_string(lu));
    return lu;
}

int LireDerniereBatailleJouee() {
    static int signale = 0;
    const int l = SolidPlayerPrefs::GetInt("DerniereBatailleJoueeCampagne1", 0);
    if (l >= 0 && l <= kDerniereBatailleHistoire) {
        signale = 0;
        return l;
    }
    if (PremiereLecture(signale, l))
        engine::Log::Warning("Stored \"DerniereBatailleJoueeCampagne1\" " + std::to_string(l) +
                             " is outside 0 to 13; read as 0");
    return 0;
}

}  // namespace norvane
