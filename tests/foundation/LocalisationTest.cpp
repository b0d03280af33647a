#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Localisation.h"
#include "foundation/SolidPlayerPrefs.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "support/EventProbe.h"
#include "support/ScopedUserData.h"

namespace norvane {
namespace {

// Small tables of our own: each writes "<key>:<slot>" into a few slots, the second family none from 1200.
constexpr std::array<int, 6> kFirstFamilySlots = {0, 5, 1199, 1200, 1260, 1299};
// Stopping at 1199 leaves the upper slots untouched, which lets a test see text left over from an
// earlier language.
constexpr std::array<int, 3> kSecondFamilySlots = {0, 5, 1199};

// Run counts, indexed like kLangues.
std::array<int, Localisation::kLangues.size()> gLoads;

// A loader takes no arguments, so the language index is a template parameter and each language
// gets its own function. The one for "German" writes "German:0", "German:5" and so on.
template <std::size_t I>
void StandInTable() {
    ++gLoads[I];
    const std::string key(Localisation::kLangues[I]);
    const bool secondFamily = key == "Portugais" || key == "Italien" || key == "Danois" || key == "Dutch";
    auto write = [&](const auto& slots) {
        for (int s : slots) Localisation::Ltxt.Set(s, key + ":" + std::to_string(s));
    };
    if (secondFamily)
        write(kSecondFamilySlots);
    else
        write(kFirstFamilySlots);
}

void ClearTexts() {
    for (int s = 0; s < TextList::kSlots; ++s) Localisation::Ltxt.Set(s, "");
    Localisation::langue.clear();
}

class LocalisationTest : public ::testing::Test {
  protected:
    LocalisationTest() {
        Install(std::make_index_sequence<Localisation::kLangues.size()>{});
        gLoads.fill(0);
        ClearTexts();
    }
    ~LocalisationTest() override {
        for (std::size_t i = 0; i < previous_.size(); ++i)
            Localisation::SetLoader(Localisation::kLangues[i], previous_[i]);
        ClearTexts();
    }

    // The comma fold visits the indices from left to right, storing each replaced loader in the
    // matching place of previous_.
    template <std::size_t... I>
    void Install(std::index_sequence<I...>) {
        ((previous_[I] = Localisation::SetLoader(Localisation::kLangues[I], &StandInTable<I>)), ...);
    }

    // An empty optional removes the key, which is a different case from storing an empty string.
    static void Load(std::optional<std::string> langue) {
        if (langue)
            SolidPlayerPrefs::SetString("Langue", *langue);
        else
            SolidPlayerPrefs::DeleteKey("Langue");
        Localisation::ChargementLangue();
    }

    static std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (int s = 0; s < TextList::kSlots; ++s) out.push_back(Localisation::Ltxt[s]);
        return out;
    }

    testing_support::ScopedUserData data_;
    std::array<Localisation::Loader, Localisation::kLangues.size()> previous_{};
    // Declared before probe_, so it is destroyed after the probes are gone.
    testing_support::SubscriptionCheck subscriptions_;
    engine::Engine engine_;
    testing_support::EventProbes probe_;
};

TEST_F(LocalisationTest, EachKeyRunsExactlyItsOwnTableAndAnyOtherRunsEnglish) {
    // Matching is exact: "English" with a capital and " english" with a leading space both miss
    // and fall back to the English table.
    const struct {
        std::optional<std::string> stored;
        const char* table;
    } cases[] = {
        {"english", "english"},
        {"francais", "francais"},
        {"Espanol", "Espanol"},
        {"German", "German"},
        {"Russe", "Russe"},
        {"Chinois", "Chinois"},
        {"Portugais", "Portugais"},
        {"Italien", "Italien"},
        {"Danois", "Danois"},
        {"Dutch", "Dutch"},
        {"Turque", "Turque"},
        {std::nullopt, "english"},
        {"", "english"},
        {"English", "english"},
        {" english", "english"},
        {"Klingon", "english"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<missing>"));
        gLoads.fill(0);
        Load(c.stored);
        int total = 0;
        for (std::size_t i = 0; i < gLoads.size(); ++i) {
            total += gLoads[i];
            if (Localisation::kLangues[i] == c.table) {
                EXPECT_EQ(gLoads[i], 1);
            }
        }
        // A total of one, together with the count of one for the expected table, rules out a
        // second table having run.
        EXPECT_EQ(total, 1);
        EXPECT_EQ(Localisation::Ltxt[0], std::string(c.table) + ":0");
        // The current language keeps the stored text even when English was loaded in its place, so
        // "Klingon" stays "Klingon".
        EXPECT_EQ(Localisation::langue, c.stored.value_or(""));
    }
}

TEST_F(LocalisationTest, SlotsTheNewTableDoesNotWriteKeepThePreviousLanguage) {
    Load("Portugais");
    EXPECT_EQ(Localisation::Ltxt[1199], "Portugais:1199");
    for (int s = 1200; s < TextList::kSlots; ++s) EXPECT_EQ(Localisation::Ltxt[s], "") << s;

    Load("english");
    // This load rewrites slots 0, 5 and 1199 only, so 1200, 1260 and 1299 still hold the English
    // text from the load before.
    Load("Portugais");
    EXPECT_EQ(Localisation::Ltxt[0], "Portugais:0");
    EXPECT_EQ(Localisation::Ltxt[1199], "Portugais:1199");
    EXPECT_EQ(Localisation::Ltxt[1200], "english:1200");
    EXPECT_EQ(Localisation::Ltxt[1260], "english:1260");
    EXPECT_EQ(Localisation::Ltxt[1299], "english:1299");
    EXPECT_EQ(Localisation::Ltxt[1], "");
}

TEST_F(LocalisationTest, EveryLoadFiresTheEventOnceAndRepeatedLoadsGiveTheSameSlots) {
    // A subscriber left over from elsewhere would also react to the loads below.
    ASSERT_FALSE(Localisation::onChangementLangueE.HasSubscribers());
    Load("German");
    const std::vector<std::string> first = Slots();

    int fired = 0;
    std::vector<std::string> seen;
    // Copying the slots inside the handler shows that the event fires after the table has been
    // written, not before.
    Localisation::onChangementLangueE.Add(probe_.Get(), [&] {
        ++fired;
        seen = Slots();
    });
    Load("German");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen, first);
    Load("German");
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(Slots(), first);
}

TEST_F(LocalisationTest, SlotsOutsideTheListReadEmptyAndAreNeverWritten) {
    engine::LogCapture cap;
    for (int s : {-1, TextList::kSlots, 5000}) {
        Localisation::Ltxt.Set(s, "stray");
        EXPECT_EQ(Localisation::Ltxt[s], "") << s;
    }
    // Three bad indices, each written once and read once, give six warnings.
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 6u);
    EXPECT_TRUE(cap.Contains("Text slot 1300 is outside 0 to 1299"));
    for (int s = 0; s < TextList::kSlots; ++s) ASSERT_EQ(Localisation::Ltxt[s], "") << s;
}

}  // namespace
}  // namespace norvane
