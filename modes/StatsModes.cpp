/*
 * Keeps the skirmish records in the player preferences and fills the records panel from them.
 * Affichage takes the mode from the settings and then draws the headings, the badges and the grid,
 * all of which depend on that mode. The grid shows local records at once, while the figures from
 * the statistics service arrive later, one request per cell. Local and online values share the key
 * built by Cle, so a change to its format affects both.
 */
#include "modes/StatsModes.h"

#include <cmath>
#include <cstdio>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "modes/Script_ParametresModeFree.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "services/Analytics_Norvane.h"
#include "text/TextSlots.h"

namespace norvane {
namespace {

using P = Script_ParametresModeFree;

void Ecrire(const engine::Ref<engine::Text>& text, int slot) {
    if (engine::Text* t = text.get()) t->SetText(Localisation::Ltxt[slot]);
}

}  // namespace

// Mode 1, budget 2, difficulty 3 and k 1 give "StatMode_123_1". The three numbers are joined
// without a separator, so each must stay a single digit for keys to remain distinct.
std::string StatsModes::Cle(int mode, int budget, int difficulte, int k) {
    return "StatMode_" + std::to_string(mode) + std::to_string(budget) + std::to_string(difficulte) + "_" +
           std::to_string(k);
}

int StatsModes::Lire(std::string_view key) {
    const auto v = SolidPlayerPrefs::GetValue(key);
    if (!v) return kAucun;
    // The stored value can hold several types; only an int counts as a record, and another type is
    // logged and read as none.
    if (const int* i = std::get_if<int>(&*v)) return *i;
    engine::Log::Warning("Skirmish records: '" + std::string(key) + "' holds no whole number, read as none");
    return kAucun;
}

bool StatsModes::Enregistre(std::string_view key, int value, bool higherIsBetter) {
    const int stored = Lire(key);
    // An equal value is not better, so a tie is not written again.
    const bool better = higherIsBetter ? value > stored : value < stored;
    // The test for kAucun matters when lower is better: 5 is not below -1, yet a first result of 5
    // must be stored. With 7 stored, 5 replaces it and 9 does not.
    if (stored != kAucun && !better) return false;
    SolidPlayerPrefs::SetInt(key, value);
    return true;
}

void StatsModes::RecordsVides() {
    // Overwrites whatever is stored, so it must run only when there are no records to keep.
    for (int b = 1; b <= 3; ++b)
        for (int d = 1; d <= 3; ++d)
            for (int m : {P::kClassic, P::kDefence})
                for (int k = 1; k <= 2; ++k) SolidPlayerPrefs::SetInt(Cle(m, b, d, k), kAucun);
}

std::string StatsModes::UneDecimale(double value) {
    // Rounding to whole tenths first lets the test below see what will be printed: 12.04 becomes
    // 120 and prints "12", 12.46 becomes 125 and prints "12.5".
    const double tenths = std::round(value * 10.0);
    char buf[32];
    if (std::fmod(tenths, 10.0) == 0.0)
        std::snprintf(buf, sizeof buf, "%.0f", tenths / 10.0);
    else
        std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    return buf;
}

void StatsModes::Affichage() {
    if (!MonScript_ParametresModeFree) MonScript_ParametresModeFree = P::Find();
    const P* p = MonScript_ParametresModeFree.get();
    if (!p || !p->ModeChoisi()) return;
    // Set before the three drawing steps, which read this member and not the settings.
    mode = p->mode;
    object()->SetActive(true);
    AfficheStatics();
    AfficheBadges();
    AfficheStats();
}

void StatsModes::AfficheStatics() {
    int descriptions = 0;
    if (mode == P::kDefence) {
        descriptions = TextSlots::kBadgeConditionsDefence;
        Ecrire(NomStat1, TextSlots::kKilledUnitsTwoLines);
    } else if (mode == P::kClassic) {
        descriptions = TextSlots::kBadgeConditionsClassic;
        Ecrire(NomStat1, TextSlots::kLostUnitsTwoLines);
    } else {
        // Any other mode leaves the texts as they are.
        return;
    }
    // The three badge conditions of a mode sit in consecutive text slots, so their order there
    // must follow the ranks.
    Ecrire(DescRank1, descriptions);
    Ecrire(DescRank2, descriptions + 1);
    Ecrire(DescRank3, descriptions + 2);
    Ecrire(NomStat2, TextSlots::kTurnsHeading);
}

void StatsModes::AfficheBadges() {
    const P* p = MonScript_ParametresModeFree.get();
    engine::Image* images[3] = {BadgeRank1.get(), BadgeRank2.get(), BadgeRank3.get()};
    for (int k = 0; k < 3; ++k) {
        if (!images[k]) continue;
        // Ranks count from 1 while the array counts from 0. Without a picture for this rank the
        // image keeps the one it has.
        if (const std::string* picture = p ? p->ImageBadge(mode, k + 1) : nullptr) images[k]->SetSprite(*picture);
        const bool won = SolidPlayerPrefs::GetInt(P::CleBadge(mode, k + 1), 0) == 1;
        // A badge not yet won stays visible but faint, at 0.2 opacity.
        images[k]->SetColor(engine::Color(1, 1, 1, won ? 1.0f : 0.2f));
    }
}

void StatsModes::Cellule(int index, const std::string& text) const {
    // A panel with fewer cells than the full grid is accepted: the extra values are dropped.
    if (index < static_cast<int>(ListeStats.size()))
        if (engine::Text* t = ListeStats[index].get()) t->SetText(text);
}

void StatsModes::AfficheStats() {
    // Clears what an earlier mode left, so a cell whose reply is late or unreadable does not show
    // an old figure.
    for (int i = 0; i < kCellules; ++i) Cellule(i, "");
    auto local = [](int v) { return v == kAucun ? std::string("-") : std::to_string(v); };
    for (int b = 1; b <= 3; ++b)
        for (int d = 1; d <= 3; ++d) {
            // Each budget and difficulty pair owns six cells: budget 2 with difficulty 3 starts at
            // 6 * (3 + 2) = 30. The last pair starts at 48 and ends at 53, which matches
            // kCellules.
            const int r = 6 * (3 * (b - 1) + (d - 1));
            Cellule(r, local(Lire(Cle(mode, b, d, 1))));
            Cellule(r + 3, local(Lire(Cle(mode, b, d, 2))));
        }
    const std::string extreme = mode == P::kClassic ? "min" : mode == P::kDefence ? "max" : "";
    for (int b = 1; b <= 3; ++b)
        for (int d = 1; d <= 3; ++d) {
            const int r = 6 * (3 * (b - 1) + (d - 1));
            // Offsets 0 and 3 hold the local records written above; these four fill the places
            // beside them, two for each k.
            const struct {
                int cell;
                const std::string& f;
                int k;
            } queries[] = {{1, extreme, 1}, {2, "average", 1}, {4, extreme, 2}, {5, "average", 2}};
            for (const auto& q : queries) {
                // Tested here because ListeStats is indexed directly below, without the check in
                // Cellule.
                if (r + q.cell >= static_cast<int>(ListeStats.size())) continue;
                StartRoutine(GetMaStatOnline(q.f, Cle(mode, b, d, q.k), ListeStats[r + q.cell]));
            }
        }
}

engine::Routine StatsModes::GetMaStatOnline(std::string Ponderation, std::string MaStat,
                                            engine::Ref<engine::Text> MonText) {
    return Analytics_Norvane::Requete(std::move(Ponderation), std::move(MaStat), [MonText](const WebReply& reply) {
        // The reply comes later, so the cell is looked up again at that moment and may be gone.
        engine::Text* t = MonText.get();
        if (!t) return;
        if (!reply.ok || reply.text.empty() || reply.text == "ERROR") {
            t->SetText("-");
            return;
        }
        // Not a number: the cell stays empty.
        if (const auto v = Analytics_Norvane::MonParse(reply.text)) t->SetText(UneDecimale(*v));
    });
}

void InitialisationStatsModes::Awake() {
    // One key answers for the whole set, because RecordsVides writes all of them together. Without
    // this test each start would wipe the player's records.
    if (SolidPlayerPrefs::HasKey("StatMode_211_1")) return;
    engine::Log::Info("Pas de keys on y va");
    StatsModes::RecordsVides();
}

void StatsModes::Register() {
    using S = StatsModes;
    engine::ComponentRegistry::Register<S>("StatsModes")
        .Field("MonScript_ParametresModeFree", &S::MonScript_ParametresModeFree)
        .Field("ListeStats", &S::ListeStats)
        .Field("DescRank1", &S::DescRank1)
        .Field("DescRank2", &S::DescRank2)
        .Field("DescRank3", &S::DescRank3)
        .Field("NomStat1", &S::NomStat1)
        .Field("NomStat2", &S::NomStat2)
        .Field("BadgeRank1", &S::BadgeRank1)
        .Field("BadgeRank2", &S::BadgeRank2)
        .Field("BadgeRank3", &S::BadgeRank3)
        .Method("Affichage", &S::Affichage);
    engine::ComponentRegistry::Register<InitialisationStatsModes>("InitialisationStatsModes");
}

}  // namespace norvane
