/*
 * Checks the French text table mostly by comparing it with the English one: same slots, same
 * placeholders, and line breaks and tags that agree except in slots listed by number. What is
 * special to French (spaces before marks, accented letters, two kinds of apostrophe, names after
 * "de") is pinned by sets and counts. French() builds the slot map once for all tests. The last
 * two tests exercise the loading itself, each with its own scoped user data and text list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationFR_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

// A static map, so the views and references the tests take from it, like the heading of slot 601,
// remain valid.
const Table& French() {
    static const Table french = BySlot(FrenchTable());
    return french;
}

TEST(FrenchTable, WritesTheEnglishSlotSetOnce) {
    // Uses the slot set of the English table and not a second list, so a slot added to English
    // must be added to French as well.
    ExpectWritesEachSlotOnce(FrenchTable(), 698u, EnglishSlots(), "French");
}

TEST(FrenchTable, EmptySlotsAndSlotsThatKeepTheEnglishText) {
    EXPECT_EQ(SlotsWhere(French(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 475, 478, 488, 491, 497"));
    // Empty texts are left out, since slot 0 is empty in both tables and would otherwise count as
    // an untranslated text.
    std::set<int> same;
    for (const auto& [slot, text] : French())
        if (!text.empty() && text == English().at(slot)) same.insert(slot);
    EXPECT_EQ(
        same,
        Slots("4, 14, 18, 20, 39, 44, 98, 100, 309, 337, 343, 345, 363, 379, 389, 393, 395, 397, 415, "
              "441, 468, 471, 476, 486, 500, 627, 1065, 1100, 1105, 1110, 1113, 1114, 1130, 1131, 1148, "
              "1208, 1223, 1231, 1233, 1241, 1252, 1254"));
}

TEST(FrenchTable, CharactersAndLineBreaks) {
    std::size_t characters = 0;
    int breaks = 0;
    std::set<int> broken;
    // The number of line breaks French has in slots where it doesn't follow English. Slot 601 has
    // two here and one in English.
    const std::map<int, int> ownBreaks = {{68, 1}, {104, 5}, {601, 2}, {611, 1}, {923, 1}, {1268, 1}};
    for (const auto& [slot, text] : French()) {
        characters += Decode(text).size();
        const int n = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        breaks += n;
        if (n > 0) broken.insert(slot);
        const auto own = ownBreaks.find(slot);
        const std::string_view english = English().at(slot);
        // A listed slot takes its own number and any other the English count: slot 2,
        // "New\nCampaign" in English, must have exactly one break in French too.
        const int expected = own != ownBreaks.end()
                                 ? own->second
                                 : static_cast<int>(std::count(english.begin(), english.end(), '\n'));
        EXPECT_EQ(n, expected) << "line breaks of slot " << slot;
        // French keeps a blank line wherever English has one, with 611 as the exception: its
        // single break listed above can't form one.
        EXPECT_EQ(Count(text, "\n\n") > 0, Count(english, "\n\n") > 0 && slot != 611)
            << "blank lines of slot " << slot;
    }
    EXPECT_EQ(characters, 31482u);
    // Four breaks more than the 93 of English, and three more texts that contain one, 54 against
    // 51.
    EXPECT_EQ(breaks, 97);
    EXPECT_EQ(broken.size(), 54u);
}

TEST(FrenchTable, PlaceholdersFollowTheEnglishOrder) {
    // The lists are compared in sequence, so a translation may not drop, add or swap placeholders.
    for (const auto& [slot, text] : French())
        EXPECT_EQ(Placeholders(text), Placeholders(English().at(slot))) << "slot " << slot;
    // A substring search, so "$param1" is found too. The 16 slots are the nine that English lists
    // under "$param" and the seven under "$param1".
    EXPECT_EQ(SlotsContaining(French(), "$param"),
              Slots("1201, 1202, 1207, 1209-1212, 1217, 1258, 1283-1286, 1297-1299"));
}

TEST(FrenchTable, MarkupKeepsTheEnglishTagsExceptInTheListedSlots) {
    // Slots whose tags are not compared with English. Each of the fourteen is checked on its own
    // below, so a slot added here needs a check there too.
    const std::set<int> own = Slots("209, 232, 236, 238, 240, 241, 243, 245, 250, 252, 601, 603, 613, 722");
    std::size_t tags = 0;
    for (const auto& [slot, text] : French()) {
        EXPECT_TRUE(WellFormedMarkup(text, kSmallHeading)) << "markup of slot " << slot;
        tags += Tags(text).size();
        if (!own.count(slot)) {
            EXPECT_EQ(Tags(text), Tags(English().at(slot))) << "tags of slot " << slot;
        }
    }
    // English has 156 tags, so these slots together have 30 fewer.
    EXPECT_EQ(tags, 126u);

    // English colours a part of each of these six texts orange; in French they have no tags at
    // all.
    for (int plain : {209, 238, 240, 241, 250, 252}) EXPECT_TRUE(Tags(French().at(plain)).empty()) << plain;
    using Names = std::vector<std::string>;
    // The highlighted words in the order they stand in the text. Slot 226 is not in the list of
    // exceptions: its tags match English, and only its words are fixed here.
    const std::map<int, Names> highlights = {
        {226, {"Gardes", "Recul"}},      {232, {"Recul"}},
        {236, {"Retour dans le Temps"}}, {243, {"Soin Mineur", "Feu Apaisant"}},
        {245, {"Serrez les Coudes"}},
    };
    for (const auto& [slot, names] : highlights) EXPECT_EQ(Highlighted(French().at(slot)), names) << slot;
    EXPECT_EQ(Highlighted(French().at(603)).size(), 3u);
    EXPECT_EQ(Highlighted(French().at(613)).size(), 1u);
    // The extra parentheses are needed because the preprocessor would otherwise take the comma
    // inside the braces as the start of another macro argument.
    EXPECT_EQ(Tags(French().at(722)), (Names{"<color=maroon>", "</color>"}));

    const std::string_view heading = French().at(601);
    // Six tags as in English, but nested differently: there the two colours follow one another,
    // here the off-white name sits inside the orange line. The closing "!" is therefore orange
    // again.
    EXPECT_EQ(Tags(heading),
              (Names{"<size=40>", "<color=#ff9600>", "<color=#f0e8e1>", "</color>", "</color>", "</size>"}));
    EXPECT_NE(heading.find("<color=#f0e8e1>Norvane</color>"), heading.npos);
    EXPECT_TRUE(heading.ends_with("!</color></size>"));
}

TEST(FrenchTable, EdgeSpaces) {
    // English starts only 69 and 132 with a space, so the other five are particular to French.
    EXPECT_EQ(SlotsWhere(French(), [](std::string_view t) { return t.starts_with(' '); }),
              Slots("69, 132, 442, 444, 472, 494, 760"));
    // Of the fifteen English slots that end in a space only these two keep it. After 131 comes the
    // number of turns, which needs the gap.
    EXPECT_EQ(SlotsWhere(French(), [](std::string_view t) { return t.ends_with(' '); }), Slots("131, 1209"));
}

TEST(FrenchTable, Typography) {
    // Of the capitals with an accent only "É" and "Ç" are allowed; others fail until they are
    // added here.
    const std::u32string allowed = U"éèêàâîôûùçÇÉ\u2019";
    for (const auto& [slot, text] : French()) {
        for (char32_t c : Decode(text)) {
            const bool ascii = (c >= 0x20 && c < 0x7F) || c == U'\n';
            EXPECT_TRUE(ascii || allowed.find(c) != std::u32string::npos)
                << "slot " << slot << " has U+" << std::hex << static_cast<unsigned>(c);
        }
        EXPECT_EQ(std::string_view(text).find_first_of("\";"), std::string_view::npos) << "slot " << slot;
        // A space stands before "!", "?" and ":", or another mark of the same run.
        std::string visible(text);
        // Tags are cut out so that a mark is compared with the character a reader sees before it
        // and not with the ">" of a tag. The loop relies on a ">" following each "<".
        for (std::size_t at = visible.find('<'); at != std::string::npos; at = visible.find('<'))
            visible.erase(at, visible.find('>', at) - at + 1);
        bool glued = false;
        // Starts at 1 because a mark at the very beginning has nothing before it. "Contre-Attaque
        // !" passes through its space, and in a run such as "?!" the second mark passes through
        // the first.
        for (std::size_t i = 1; i < visible.size(); ++i)
            if (std::string_view("!?:").find(visible[i]) != std::string_view::npos &&
                std::string_view(" !?").find(visible[i - 1]) == std::string_view::npos)
                glued = true;
        // Works both ways: the three named slots must have a mark without a space before it, and
        // no other slot may.
        EXPECT_EQ(glued, slot == 107 || slot == 760 || slot == 851) << "marks of slot " << slot;
    }
    EXPECT_EQ(SlotsContaining(French(), "...").size(), 75u);
    EXPECT_EQ(SlotsContaining(French(), "'").size(), 135u);
    EXPECT_EQ(SlotsContaining(French(), "\u2019").size(), 34u);
    // 135 texts have the straight apostrophe and 34 the typographic one. Six have both, which
    // English never does, so 163 texts contain at least one.
    std::set<int> both;
    for (const auto& [slot, text] : French())
        if (Count(text, "'") > 0 && Count(text, "\u2019") > 0) both.insert(slot);
    EXPECT_EQ(both, Slots("238, 606, 611, 758, 928, 972"));
    EXPECT_EQ(SlotsContaining(French(), "(e)"), Slots("30, 42, 214, 224"));
    // The accented capital occurs in one text only. Slot 30 starts with a plain E, "Etes-vous",
    // and must stay so to match its quoted text.
    EXPECT_EQ(SlotsContaining(French(), "É"), Slots("756"));
    EXPECT_TRUE(French().at(756).starts_with("Évidemment"));
}

TEST(FrenchTable, GameAndMakerNames) {
    // Compared with English, slot 918 is added and 1023 is missing.
    EXPECT_EQ(
        SlotsContaining(French(), "Norvane"),
        Slots("74, 226, 330, 331, 354, 600, 601, 615, 616, 630, 888, 918, 936, 942, 947, 948, 954, 960, 966, "
              "1070, 1072, 1296-1299"));
    // Counts slots, not occurrences; the check in the loop allows the name once per text at most.
    std::size_t afterDe = 0;
    for (const auto& [slot, text] : French()) {
        EXPECT_LE(Count(text, "Norvane"), 1u) << slot;
        // The second pattern is for names in orange, where the tag stands between "de" and the
        // name. 19 of the 25 texts with the name match one of the two.
        if (Count(text, "de Norvane") + Count(text, "de <color=#ff9600>Norvane") > 0) ++afterDe;
    }
    EXPECT_EQ(afterDe, 19u);
    // The name must be exactly one highlighted piece; "de Norvane" inside the tag would not match.
    for (int slot : {600, 615, 616}) {
        const auto names = Highlighted(French().at(slot));
        EXPECT_NE(std::find(names.begin(), names.end(), "Norvane"), names.end()) << slot;
    }
    EXPECT_EQ(SlotsContaining(French(), "Brenwics"), Slots("1281"));
}

TEST(FrenchTable, WordForWordTexts) {
    // Exact texts, with the space before ":", "?" and "!" included. Slots 131 and 132 keep the
    // spaces that surround the number placed between them.
    const std::map<int, std::string_view> quoted = {
        {1, "Tutoriel"},
        {5, "Quitter"},
        {12, "Objectif"},
        {21, "Tour"},
        {22, "Terminé"},
        {23, "Unités non déployées :"},
        {28, "Oui"},
        {29, "Non"},
        {30, "Etes-vous certain(e) ?"},
        {33, "Victoire"},
        {35, "Défaite"},
        {36, "Abandonner"},
        {38, "Nv"},
        {40, "Compétence Passive"},
        {42, "Vous avez été vaincu(e)"},
        {45, "Fin du Tour"},
        {46, "Se déplacer"},
        {47, "Attaquer"},
        {51, "Langue"},
        {54, "tour(s)"},
        {59, "Contre-Attaque !"},
        {60, "Conseiller"},
        {65, "Rechargement"},
        {68, "Fiche\npersonnage"},
        {74, "Seigneur de Norvane"},
        {76, "Tour ennemi"},
        {83, "Chargement..."},
        {105, "Voulez-vous vraiment quitter le jeu ?"},
        {131, "Remportez la victoire en "},
        {132, " tours ou moins pour gagner cette étoile."},
        {137, "Tours"},
        {150, "après le début de la guerre"},
        {151, "20 jours"},
        {163, "Le jour"},
        {164, "où tout a commencé"},
        {331, "Garde de Norvane"},
        {354, "Soldat de Norvane"},
        {469, "Retour dans le Temps"},
        {947, "Les Portes de Norvane"},
        {1102, "Défense"},
        {1201, "Saison $param terminée"},
        {1210, "Tenez $param tours pour remporter la victoire"},
        {1258, "Défi $param sélectionné"},
        {1261, "Connexion en cours..."},
        {1268, "Remportez la victoire\net gagnez"},
        {1281, "Connexion au serveur Brenwics..."},
        {1282, "Connexion Impossible"},
        {1286, "Victoire en $param1 tour(s)"},
    };
    for (const auto& [slot, text] : quoted) EXPECT_EQ(French().at(slot), text) << "slot " << slot;
    // The two passive skills that have both a shop-card pair and a triple carry one name.
    EXPECT_EQ(French().at(486), French().at(441));
    EXPECT_EQ(French().at(492), French().at(443));
}

TEST(FrenchTable, LoadsUnderItsExactKeyOnly) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    // The two other spellings are near misses, one with a capital F and one with a cedilla. For
    // English both "english" and "English" are tried and load the same table.
    ExpectLoadsUnderItsExactKeyOnly("francais", French(), {"Francais", "français"});
}

TEST(FrenchTable, LiveSwitchLeavesNoLabelInTheOtherLanguage) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    // Takes the same key as the loading test, so a renamed key has to be changed in both places.
    ExpectLiveSwitchLeavesNoLabelInTheOtherLanguage("francais", French());
}

}  // namespace
}  // namespace norvane
