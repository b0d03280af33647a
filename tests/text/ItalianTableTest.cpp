/*
 * Checks the Italian text table, partly through checks shared with other tables of its family and
 * partly against literal texts and slot lists. The slots are first divided by content: empty,
 * equal to the English, common to the family, or worded in Italian. Worded() is what remains after
 * the other groups are taken away, and the typography test looks at that remainder alone. Moving a
 * slot from one group to another therefore affects several tests together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tests/text/SecondFamilyChecks.h"
#include "text/LocalisationIT_Table.h"

namespace norvane {
namespace {

using namespace second_family_checks;

// Slots that keep the English text in this table in addition to those in kFamilyEnglish; 947, for
// example, is still "The Gates of Norvane". A slot that gets an Italian text must leave this list,
// and the count of worded slots then rises by one.
constexpr std::string_view kItalianOnlyEnglish =
    "18, 29, 38, 44, 50, 74, 317, 333, 345, 354, 368, 379, 383, 463, 503, 947, 1065";

const Table& Italian() {
    static const Table table = Loaded(ItalianTable());
    return table;
}

// Slots in Italian wording, with the two English forms of the table's own (301, 901).
std::set<int> Worded() {
    // The lists are joined with commas into one text before parsing, so none of them may end in a
    // comma of its own. Slot 80, whose text has an ö, is not in the result: the typography test
    // finds just four other accented letters there.
    return Minus(Slots(kFamilySlots),
                 Slots(std::string(kFamilyEmpty) + ", " + std::string(kFamilyEnglish) + ", " +
                       std::string(kFamilyCommon) + ", " + std::string(kItalianOnlyEnglish)));
}

TEST(ItalianTable, HasTheFormOfItsCatalogue) {
    ExpectFamilyForm(ItalianTable(), "Carattere");
}

TEST(ItalianTable, SlotsByContent) {
    // Compares whole sets, so it fails both when a listed slot is translated and when an unlisted
    // one falls back to the English text.
    EXPECT_EQ(EnglishEqual(Italian()),
              Slots(std::string(kFamilyEnglish) + ", " + std::string(kItalianOnlyEnglish)));
    EXPECT_EQ(Worded().size(), 289u);
    // Italian where another table of the catalogue keeps the English text.
    for (int slot :
         Slots("1, 13-14, 24, 34, 41, 53, 72, 77-78, 106, 133-134, 137, 305, 307, 311, 323, 331, 339, "
               "341, 349, 366, 370, 388, 392, 394, 396, 401, 459, 469, 473, 476, 501, 625, 628, 703, 711, "
               "725, 728, 730, 737, 927, 941, 965, 1010, 1067, 1100, 1103-1106, 1110, 1113-1114, "
               "1116-1117, 1121-1122, 1124, 1130-1131, 1143, 1146, 1148, 1151")) {
        EXPECT_NE(Italian().at(slot), English().at(slot)) << "slot " << slot;
    }
}

TEST(ItalianTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    const Case cases[] = {
        {1, "lezione"},
        {2, "nuova campagna"},
        {3, "continuare campagna"},
        {4, "Opzioni"},
        {5, "Smettere"},
        {6, "Indietro"},
        {7, "Traduzione in corso"},
        {11, "Vuoi aiutare?"},
        {12, "Obbiettivo"},
        {13, "Crediti"},
        {21, "Giro"},
        {22, "Fatto"},
        {24, "Menu di pausa"},
        {25, "Curriculum vitae"},
        {26, "Menu principale"},
        {28, "sì"},
        {30, "Sei sicuro?"},
        {31, "Riprova"},
        {32, "proseguire"},
        {33, "Vittoria"},
        {35, "La sconfitta."},
        {36, "Resa"},
        {42, "Sei stato sconfitto"},
        {43, "Fine del\nturno"},
        {45, "Fine del turno"},
        {46, "Mossa"},
        {47, "attacco"},
        {51, "Lingua"},
        {56, "Annulla"},
        {59, "Contrattacco!"},
        {65, "Calmati"},
        {67, "Campagna"},
        {70, "Counter-attacco (s) / giro"},
        {74, "Lord of Norvane"},
        {75, "Attack (s) / giro"},
        {80, "Es existiert bereits eine Kampagne. Möchtet Ihr sie wirklich durch eine neue ersetzen?"},
        {83, "Caricamento in corso..."},
        {93, "giro"},
        {106, "Livello inferiore!"},
        {110, "Sei vittorioso"},
        {140, "Carta geografica"},
        {301, "militiaman"},
        {323, "Goblin Ballistic"},
        {331, "Norvane Guardia"},
        {898, "Nel frattempo ..."},
        {901, "Black Mountains"},
        {906, "La foresta"},
        {917, "i prigionieri"},
        {941, "la Cittadella"},
        {947, "The Gates of Norvane"},
        {953, "la catapulta"},
        {965, "l'agguato"},
        {971, "L'origine"},
        {1100, "Modalità"},
        {1103, "Modalità Classic"},
        {1112, "Difficoltà"},
    };
    for (const Case& c : cases) EXPECT_EQ(Italian().at(c.slot), c.text) << "slot " << c.slot;
    // Steps by two through the twelve even slots from 976 to 998. Together with 83 and 898 they
    // make up the 14 slots with an ellipsis in the typography test.
    for (int slot = 976; slot <= 998; slot += 2) EXPECT_EQ(Italian().at(slot), "Nel frattempo ...") << slot;
}

TEST(ItalianTable, SpacesAndLines) {
    EXPECT_NE(Italian().at(69).front(), ' ');
    EXPECT_EQ(Italian().at(131).back(), ' ');
    EXPECT_EQ(Italian().at(132).front(), ' ');
    // The blank before the bracket is part of the expected text, as in "Attack (s) / giro" in slot
    // 75.
    for (int slot : {23, 69, 70, 75}) EXPECT_TRUE(Has(Italian().at(slot), " (s)")) << "slot " << slot;
    // These texts must stay on one line, such as "nuova campagna" in slot 2. Slot 43 is not
    // listed, as its text does have a break: "Fine del\nturno".
    for (int slot : {2, 3, 73, 80, 92, 104, 135, 136, 1126, 1154, 1155}) {
        EXPECT_FALSE(Has(Italian().at(slot), "\n")) << "slot " << slot;
    }
}

TEST(ItalianTable, TypographyOfTheItalianWording) {
    std::set<int> apostrophe;
    std::set<int> ellipsis;
    std::map<char32_t, std::set<int>> accented;
    // Texts that are empty, English or common to the family are not visited, so their quotes and
    // accents do not count. Slots are collected in sets: a letter used twice in one text still
    // counts once.
    for (int slot : Worded()) {
        const std::string& text = Italian().at(slot);
        if (Has(text, "'")) apostrophe.insert(slot);
        if (Has(text, "...")) ellipsis.insert(slot);
        EXPECT_EQ(text.find('"'), std::string::npos) << "slot " << slot;
        for (char32_t c : Decode(text))
            if (c >= 0x80) accented[c].insert(slot);
    }
    EXPECT_EQ(apostrophe, Slots("81, 150, 912, 965, 971, 1001-1002, 1011, 1028, 1056-1057"));
    EXPECT_EQ(ellipsis, Slots("83, 898, 976, 978, 980, 982, 984, 986, 988, 990, 992, 994, 996, 998"));
    // Grave accents only: no acute accent, no è, nothing else outside ASCII.
    EXPECT_EQ(accented.size(), 4u);
    EXPECT_EQ(accented[U'à'].size(), 28u);
    EXPECT_EQ(accented[U'ì'], std::set<int>{28});
    EXPECT_EQ(accented[U'ò'], std::set<int>{164});
    EXPECT_EQ(accented[U'ù'], std::set<int>{1152});
    for (int slot : SlotsWhere(Italian(), [](const std::string& t) { return Has(t, "\u2019"); })) {
        EXPECT_EQ(Worded().count(slot), 0u) << "slot " << slot;
    }
}

TEST(ItalianTable, CapitalsAndTheGamesName) {
    // Not simply the texts that begin with a small letter: slot 93 is "giro" and is not in the
    // list.
    EXPECT_EQ(
        LoweredInitials(Italian()),
        Slots("1-3, 19, 28, 32, 40, 47, 71, 82, 135, 138-139, 301, 319, 321, 347, 392, 394, 401, 403, 465, "
              "473, 624-625, 629, 709, 917, 941, 953, 965, 1024, 1052, 1060, 1066, 1113-1114, 1117, 1145, "
              "1150, 1153"));
    const std::set<int> named = SlotsWhere(Italian(), [](const std::string& t) { return Has(t, "Norvane"); });
    EXPECT_EQ(named,
              Slots("74, 226, 330, 331, 354, 504, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, "
                    "960, 966, 981, 993, 1023, 1070, 1072"));
    // Once per text: a second mention of the name in a listed slot fails here even though the set
    // above stays the same.
    for (int slot : named) EXPECT_EQ(Occurrences(Italian().at(slot), "Norvane"), 1u) << "slot " << slot;
    EXPECT_TRUE(Has(Italian().at(1023), "da Norvane"));
}

TEST(ItalianTable, LoadsAndSwitchesWithinARun) {
    ExpectLoadsAndSwitches("Italien", ItalianTable());
}

}  // namespace
}  // namespace norvane
