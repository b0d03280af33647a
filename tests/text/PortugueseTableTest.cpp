/*
 * Pins the Portuguese text table as it stands once loaded: which slots have wording of their own,
 * which keep English, and how the wording is spelled, spaced and capitalised. One loaded table
 * serves the content tests, while the form and switching tests hand the raw writes to the checks
 * shared with the other family tables. The set of worded slots is derived by subtraction, so a
 * slot that changes class must move in the lists here too. Lookups use at(), which throws on a
 * missing slot, so a lost slot fails its test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "tests/text/SecondFamilyChecks.h"
#include "text/LocalisationPT_Table.h"

namespace norvane {
namespace {

using namespace second_family_checks;

// Built on the first call and shared by the tests, which only read it. Where a slot is written
// twice, as 68 is, the last write is the one kept here.
const Table& Portuguese() {
    static const Table table = Loaded(PortugueseTable());
    return table;
}

// Slots in Portuguese wording (and the four English forms of the table's own).
std::set<int> Worded() {
    // The thirteen numbers are slots this table keeps in English beyond those all four tables
    // keep. SlotsByContent repeats the list, so both places must change together.
    const std::set<int> kept = Slots(std::string(kFamilyEmpty) + ", " + std::string(kFamilyEnglish) + ", " +
                                     std::string(kFamilyCommon) +
                                     ", 1, 50, 323, 339, 345, 349, 366, 370, 388, 503, 947, 1131, 1148");
    return Minus(Slots(kFamilySlots), kept);
}

TEST(PortugueseTable, HasTheFormOfItsCatalogue) {
    // "Personagem" is the text expected from both writes of slot 68.
    ExpectFamilyForm(PortugueseTable(), "Personagem");
}

TEST(PortugueseTable, SlotsByContent) {
    // EnglishEqual passes over empty texts, so kFamilyEmpty has no place in the expected set
    // although many of those slots may be empty in English too.
    EXPECT_EQ(EnglishEqual(Portuguese()),
              Slots(std::string(kFamilyEnglish) +
                    ", 1, 50, 323, 339, 345, 349, 366, 370, 388, 503, 947, 1131, 1148"));
    // The fixed count notices a slot slipping in or out of the subtraction, and it keeps the loop
    // below from passing on an empty set.
    EXPECT_EQ(Worded().size(), 293u);
    for (int slot : Worded()) {
        EXPECT_FALSE(Portuguese().at(slot).empty()) << "slot " << slot;
    }
}

TEST(PortugueseTable, WordForWordTexts) {
    struct Case {
        int slot;
        std::string_view text;
    };
    // The texts are compared byte for byte, mixed languages and unusual capitals included. Slot 80
    // belongs to kFamilyCommon, so its German sentence is common to the four tables.
    const Case cases[] = {
        {2, "New Campaign"},
        {3, "continuar Campanha"},
        {4, "opções"},
        {5, "desistir"},
        {6, "Costas"},
        {7, "Tradução em andamento"},
        {9, "unidade Saved"},
        {10, "Max Nbr de Tiros"},
        {11, "Quer ajudar?"},
        {12, "Objetivo"},
        {13, "créditos"},
        {14, "Art, Código & Game Design"},
        {15, "Butler pessoal"},
        {19, "testers"},
        {21, "vez"},
        {22, "Feito"},
        {23, "Unidade Undeployed (s):"},
        {24, "menu de pausa"},
        {25, "Currículo"},
        {26, "Menu principal"},
        {28, "sim"},
        {29, "Não"},
        {30, "Você tem certeza?"},
        {31, "tentar novamente"},
        {32, "Continuar"},
        {33, "Vitória"},
        {34, "Musics & Sons"},
        {35, "Derrota."},
        {36, "Entrega"},
        {38, "lvl"},
        {42, "Você foi derrotado"},
        {43, "O final\ndo turno"},
        {44, "Cardápio"},
        {45, "O final do turno"},
        {46, "Mover"},
        {47, "Ataque"},
        {51, "Língua"},
        {53, "Max Faixa"},
        {56, "Cancelar"},
        {59, "Contra ataque!"},
        {67, "Campanha"},
        {69, "+     Hit ponto (s)"},
        {70, "Contra-ataque (s) / turno"},
        {74, "Senhor dos Norvane"},
        {75, "Ataque (s) / turno"},
        {80, "Es existiert bereits eine Kampagne. Möchtet Ihr sie wirklich durch eine neue ersetzen?"},
        {83, "Carregando..."},
        {90, "/ turno"},
        {93, "vez"},
        {106, "Nível baixo!"},
        {109, "Você perde 1 ponto Developement"},
        {110, "Você é vitorioso"},
        {131, "Ganhe vitória na "},
        {331, "Guarda Norvane"},
        {354, "Norvane Soldado"},
        {372, "Deus antigo Lesser"},
        {374, "Deus antigo Lesser"},
        {383, "crânio Thrower"},
        {392, "surpresa Imp"},
        {396, "Gigante Orc Skeleton"},
        {401, "guerra Cure"},
        {463, "menor Cure"},
        {624, "Bem vinda"},
        {719, "Pontos de desenvolvimento"},
        {727, "Vazio"},
        {898, "Enquanto isso..."},
        {906, "A floresta"},
        {917, "os prisioneiros"},
        {941, "a Citadel"},
        {947, "The Gates of Norvane"},
        {953, "a Catapult"},
        {965, "o Ambush"},
        {1023, "Expulsar os Orcs de Norvane"},
        {1026, "Destruir o Catapult"},
        {1053, "Câmera segue AI"},
        {1055, "Atalhos"},
        {1100, "Modo"},
        {1103, "classic Mode"},
        {1112, "Dificuldade"},
        {1130, "Estatísticas & Badges"},
        {1141, "ESTATÍSTICAS"},
    };
    for (const Case& c : cases) EXPECT_EQ(Portuguese().at(c.slot), c.text) << "slot " << c.slot;
    // The even slots 976 to 998 are twelve copies of one title. The odd slot after each holds an
    // introduction, whose length ExpectSharedTexts checks.
    for (int slot = 976; slot <= 998; slot += 2) EXPECT_EQ(Portuguese().at(slot), "Enquanto isso...") << slot;
}

TEST(PortugueseTable, SpacesAndLines) {
    // A number goes between slots 131 and 132, so the first brings the space before it and the
    // second the space after it. front() and back() need a non-empty text, which SlotsByContent
    // checks for both slots.
    EXPECT_EQ(Portuguese().at(132).front(), ' ');
    EXPECT_NE(Portuguese().at(132).back(), ' ');
    EXPECT_EQ(Portuguese().at(131).back(), ' ');
    // Labels that the English table sets on two lines are one line here.
    for (int slot : {2, 3, 73, 92, 135, 136, 1126, 1154, 1155}) {
        EXPECT_FALSE(Has(Portuguese().at(slot), "\n")) << "slot " << slot;
    }
    // The space before the bracket is part of the expected form, as in "Ataque (s) / turno".
    for (int slot : {23, 69, 70, 75}) EXPECT_TRUE(Has(Portuguese().at(slot), " (s)")) << "slot " << slot;
}

TEST(PortugueseTable, TypographyOfThePortugueseWording) {
    // Checked in both directions: a character outside ASCII must be in this list, and by the end
    // of the test each one listed must have turned up. Dropping the last text with "Ç" therefore
    // fails as surely as adding an "à".
    const std::u32string accents = U"áéíóúÍÚãõâêçÇ";
    std::set<char32_t> seen;
    std::set<int> ellipsis;
    std::set<int> ampersand;
    for (int slot : Worded()) {
        const std::string& text = Portuguese().at(slot);
        // Decoding first makes an accented letter one value; in the UTF-8 string "ç" is two bytes
        // and could not be looked up as one character.
        for (char32_t c : Decode(text)) {
            if (c >= 0x80) {
                seen.insert(c);
                EXPECT_NE(accents.find(c), std::u32string::npos)
                    << "slot " << slot << " U+" << std::hex << static_cast<unsigned>(c);
            }
        }
        EXPECT_EQ(text.find_first_of("'\"`"), std::string::npos) << "slot " << slot;
        // Three plain dots are meant here. The single character U+2026 would already fail the
        // accent check above.
        if (Has(text, "...")) ellipsis.insert(slot);
        if (Has(text, "&")) ampersand.insert(slot);
        EXPECT_FALSE(Has(text, " ...")) << "slot " << slot;
    }
    EXPECT_EQ(seen, std::set<char32_t>(accents.begin(), accents.end()));
    // "Carregando..." and the bonus-battle titles.
    EXPECT_EQ(ellipsis, Slots("83, 898, 976, 978, 980, 982, 984, 986, 988, 990, 992, 994, 996, 998"));
    EXPECT_EQ(ampersand, Slots("14, 34, 1130"));
    // The typographic apostrophe stays in English texts.
    for (int slot : SlotsWhere(Portuguese(), [](const std::string& t) { return Has(t, "\u2019"); })) {
        EXPECT_EQ(Worded().count(slot), 0u) << "slot " << slot;
    }
    EXPECT_TRUE(Has(Portuguese().at(1056), "TAB:"));
    EXPECT_TRUE(Has(Portuguese().at(1057), "ESPAÇO:"));
    EXPECT_TRUE(Has(Portuguese().at(1058), "ENTER:"));
}

TEST(PortugueseTable, CapitalsAndTheGamesName) {
    EXPECT_EQ(
        LoweredInitials(Portuguese()),
        Slots("3-5, 9, 13, 17, 19, 21, 24, 28, 31, 38, 49, 82, 135, 137-138, 319, 321, 333, 347, 383, 392, "
              "401, 463, 465, 489, 709, 725, 917, 941, 953, 965, 1024, 1052, 1066, 1103, 1105, 1114, 1116, "
              "1150-1151, 1153"));
    // This searches the whole table and not just the Portuguese wording, so shared English texts
    // such as the introductions in 981 and 993 are counted too.
    const std::set<int> named =
        SlotsWhere(Portuguese(), [](const std::string& t) { return Has(t, "Norvane"); });
    EXPECT_EQ(named,
              Slots("74, 226, 330, 331, 354, 504, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, "
                    "960, 966, 981, 993, 1023, 1070, 1072"));
    for (int slot : named) EXPECT_EQ(Occurrences(Portuguese().at(slot), "Norvane"), 1u) << "slot " << slot;
}

TEST(PortugueseTable, LoadsAndSwitchesWithinARun) {
    // The key is matched exactly: the shared check also switches to its lower-case form and
    // expects English.
    ExpectLoadsAndSwitches("Portugais", PortugueseTable());
}

}  // namespace
}  // namespace norvane
