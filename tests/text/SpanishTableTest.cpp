/*
 * Pins the Spanish table against the English one and against fixed figures. The tests read one
 * shared map from slot to text and compare line breaks, placeholders and tags with the English
 * slot, naming the slots that differ on purpose. Totals for characters, breaks, tags and questions
 * catch edits that the per-slot rules let through, so a change of wording may need new figures
 * here. The last two tests switch the live text list to Spanish through its key.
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
#include "text/LocalisationES_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

const Table& Spanish() {
    static const Table spanish = BySlot(SpanishTable());
    return spanish;
}

// Runs of a mark count once: "????" closes one question.
std::size_t Runs(std::string_view text, char mark) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == mark && (i == 0 || text[i - 1] != mark)) ++n;
    return n;
}

TEST(SpanishTable, WritesTheEnglishSlotSetOnce) {
    ExpectWritesEachSlotOnce(SpanishTable(), 698u, EnglishSlots(), "Spanish");
}

TEST(SpanishTable, EmptySlotsAndSlotsThatKeepTheEnglishText) {
    EXPECT_EQ(SlotsWhere(Spanish(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 488, 491, 497"));
    // Empty texts are skipped here, so the two lists of this test do not overlap.
    std::set<int> same;
    for (const auto& [slot, text] : Spanish())
        if (!text.empty() && text == English().at(slot)) same.insert(slot);
    EXPECT_EQ(same,
              Slots("1, 18, 20, 29, 100, 309, 337, 341, 343, 345, 362, 363, 385, 389, 393, 395, 397, 468, "
                    "475, 478, 841, 1252, 1254"));
}

TEST(SpanishTable, CharactersAndLineBreaks) {
    std::size_t characters = 0;
    int breaks = 0;
    std::set<int> broken;
    // These slots must have no line break in Spanish, whatever the English text has. Slot 73, for
    // one, is plain "Puntos de vida".
    const std::set<int> oneLine = Slots("73, 600-603, 605, 608-611, 613, 616, 617");
    for (const auto& [slot, text] : Spanish()) {
        // Counts code points, so "ñ" adds one and not two. Line breaks and markup are part of the
        // sum.
        characters += Decode(text).size();
        const int n = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        breaks += n;
        if (n > 0) broken.insert(slot);
        const std::string_view english = English().at(slot);
        const int expected =
            oneLine.count(slot) ? 0 : static_cast<int>(std::count(english.begin(), english.end(), '\n'));
        EXPECT_EQ(n, expected) << "line breaks of slot " << slot;
        if (!oneLine.count(slot)) {
            // Equal numbers of breaks can still divide a text differently: "a\n\nb" and "a\nb\nc"
            // both have two, but only the first has a blank line.
            EXPECT_EQ(Count(text, "\n\n"), Count(english, "\n\n")) << "blank lines of slot " << slot;
        }
    }
    // Almost any rewording moves this total, so it has to be counted anew when texts change.
    EXPECT_EQ(characters, 29332u);
    EXPECT_EQ(breaks, 66);
    EXPECT_EQ(broken.size(), 38u);
}

TEST(SpanishTable, PlaceholdersFollowTheEnglishOrder) {
    for (const auto& [slot, text] : Spanish())
        EXPECT_EQ(Placeholders(text), Placeholders(English().at(slot))) << "slot " << slot;
    // The search also finds numbered forms, so 1201 with "$param" and 1286 with "$param1" are both
    // listed.
    EXPECT_EQ(SlotsContaining(Spanish(), "$param"),
              Slots("1201, 1202, 1207, 1209-1212, 1217, 1258, 1283-1286, 1297-1299"));
}

TEST(SpanishTable, MarkupKeepsTheEnglishTagsExceptInTheTutorialHeading) {
    std::size_t tags = 0;
    for (const auto& [slot, text] : Spanish()) {
        EXPECT_TRUE(WellFormedMarkup(text, kSmallHeading)) << "markup of slot " << slot;
        // The sum includes slot 601, which is left out of the comparison with English but must
        // still be well formed.
        tags += Tags(text).size();
        if (slot != 601) {
            EXPECT_EQ(Tags(text), Tags(English().at(slot))) << "tags of slot " << slot;
        }
    }
    EXPECT_EQ(tags, 156u);

    const std::string_view heading = Spanish().at(601);
    // The second colour is opened inside the first and closes right after "tutorial". The rest of
    // the heading, down to "Norvane", falls back to the first colour, and the size closes last.
    EXPECT_EQ(Tags(heading), (std::vector<std::string>{"<size=40>", "<color=#ff9600>", "<color=#f0e8e1>",
                                                       "</color>", "</color>", "</size>"}));
    EXPECT_NE(heading.find("<color=#ff9600> "), heading.npos);
    EXPECT_NE(heading.find("<color=#f0e8e1>tutorial</color>"), heading.npos);
    EXPECT_TRUE(heading.ends_with("Norvane</color></size>"));
    EXPECT_EQ(heading.find_first_of("\n!"), heading.npos);
    // This needs a search of its own, because find_first_of compares single bytes. "¡" is C2 A1
    // and "á" is C3 A1, so adding "¡" to the set above would also match an "á".
    EXPECT_EQ(heading.find("¡"), heading.npos);
}

TEST(SpanishTable, EdgeSpacesAndPunctuation) {
    // Edge spaces matter where texts are joined with a number: "Gana en ", 5 and " turnos o menos
    // para conseguir esta estrella" make one sentence.
    EXPECT_EQ(SlotsWhere(Spanish(), [](std::string_view t) { return t.starts_with(' '); }),
              Slots("69, 132, 442, 444, 472"));
    EXPECT_EQ(SlotsWhere(Spanish(), [](std::string_view t) { return t.ends_with(' '); }),
              Slots("131, 232, 245, 469"));
    EXPECT_TRUE(Spanish().at(1216).ends_with(" :"));
    EXPECT_EQ(SlotsContaining(Spanish(), " :"), Slots("1135-1140, 1216"));
    for (int slot = 1135; slot <= 1140; ++slot)
        EXPECT_NE(Spanish().at(slot).find("- Dificultad : "), std::string_view::npos) << slot;
}

TEST(SpanishTable, Typography) {
    // Besides printable ASCII and the line break, these are the only characters accepted. A tab, a
    // no-break space or a capital "É" fails until it is added here.
    const std::u32string allowed = U"áéíóúñÚÍ¡¿\u2026";
    std::set<int> missingOpener;
    std::size_t questions = 0;
    for (const auto& [slot, text] : Spanish()) {
        for (char32_t c : Decode(text)) {
            const bool ascii = (c >= 0x20 && c < 0x7F) || c == U'\n';
            EXPECT_TRUE(ascii || allowed.find(c) != std::u32string::npos)
                << "slot " << slot << " has U+" << std::hex << static_cast<unsigned>(c);
        }
        EXPECT_EQ(Count(text, "¿"), Runs(text, '?')) << "questions of slot " << slot;
        questions += Runs(text, '?');
        // A surplus of opening marks lands in this set as well as a lack of them.
        if (Count(text, "¡") != Runs(text, '!')) missingOpener.insert(slot);
        EXPECT_EQ(text.find('"'), std::string_view::npos) << slot;
    }
    EXPECT_EQ(questions, 39u);
    // Only four lines of battle dialogue and story exclaim without the opening mark.
    EXPECT_EQ(missingOpener.size(), 4u);
    for (int slot : missingOpener) EXPECT_TRUE(slot >= 750 && slot < 1000) << slot;

    EXPECT_EQ(SlotsContaining(Spanish(), "...").size(), 39u);
    // Spanish writes three dots, as in "Cargando..."; slot 1261, "Conectando…", is the one
    // exception.
    EXPECT_EQ(SlotsContaining(Spanish(), "\u2026"), Slots("1261"));
    EXPECT_EQ(SlotsContaining(Spanish(), "'"), Slots("336"));
    EXPECT_EQ(Count(Spanish().at(336), "'"), 1u);
    // The list of accepted characters does not require any of them to occur, so the two accented
    // capitals are asked for separately.
    EXPECT_FALSE(SlotsContaining(Spanish(), "Ú").empty());
    EXPECT_FALSE(SlotsContaining(Spanish(), "Í").empty());
    EXPECT_EQ(SlotsContaining(Spanish(), "máx."), Slots("10, 53, 98"));
    EXPECT_EQ(SlotsContaining(Spanish(), "seg."), Slots("1217"));
}

TEST(SpanishTable, GameAndMakerNames) {
    EXPECT_EQ(
        SlotsContaining(Spanish(), "Norvane"),
        Slots(
            "74, 226, 330, 331, 354, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, 960, 966, 1023, "
            "1070, 1072, 1296, 1298, 1299"));
    // Never inflected, once per text but twice in the Citadel's introduction.
    for (const auto& [slot, text] : Spanish()) {
        if (Count(text, "Norvane") > 0) {
            EXPECT_EQ(Count(text, "Norvane"), slot == 942 ? 2u : 1u) << slot;
        }
    }
    // The search for "Norvane" would also match a plural, so the form with "s" is ruled out by
    // itself.
    EXPECT_EQ(SlotsContaining(Spanish(), "Norvanes").size(), 0u);
    EXPECT_EQ(SlotsContaining(Spanish(), "Brenwics"), Slots("1281"));
}

TEST(SpanishTable, WordForWordTexts) {
    // A map keeps one entry per key: a slot entered twice here would be checked against one of its
    // texts and the other would be dropped silently.
    const std::map<int, std::string_view> quoted = {
        {2, "Nueva\ncampaña"},
        {3, "Continuar\ncampaña"},
        {4, "Opciones"},
        {5, "Salir"},
        {6, "Atrás"},
        {21, "Turno"},
        {22, "Listo"},
        {23, "Unidades sin desplegar"},
        {28, "Sí"},
        {30, "¿Estás seguro?"},
        {31, "Reintentar"},
        {33, "Victoria"},
        {35, "Derrota"},
        {36, "Rendirse"},
        {38, "Nivel"},
        {39, "EXP"},
        {43, "Fin del\nturno"},
        {46, "Mover"},
        {47, "Atacar"},
        {48, "Usar"},
        {51, "Lenguaje"},
        {54, "turno(s)"},
        {59, "¡Contraataque!"},
        {65, "Enfriamiento"},
        {73, "Puntos de vida"},
        {74, "Señor de Norvane"},
        {83, "Cargando..."},
        {90, "/turno"},
        {105, "¿Seguro deseas salir del juego?"},
        {110, "Has ganado"},
        {131, "Gana en "},
        {132, " turnos o menos para conseguir esta estrella"},
        {331, "Guardia de Norvane"},
        {354, "Soldado de Norvane"},
        {947, "Las Puertas de Norvane"},
        {1103, "Modo Clásico"},
        {1104, "Modo Defensa"},
        {1129, "Oro"},
        {1148, "*Único"},
        {1201, "Temporada $param terminada"},
        {1206, "Desafío diario"},
        {1210, "Sobrevive $param turnos para vencer"},
        {1260, "Anónimo"},
        {1261, "Conectando…"},
        {1281, "Conexión a los servidores de Brenwics"},
        {1282, "Imposible conectarse"},
        {1286, "Victoria en $param1 turno(s)"},
        {1296, "Escribe una reseña sobre Norvane"},
    };
    for (const auto& [slot, text] : quoted) EXPECT_EQ(Spanish().at(slot), text) << "slot " << slot;
    // The two passive skills that have both a shop-card pair and a triple carry one name.
    EXPECT_EQ(Spanish().at(486), Spanish().at(441));
    EXPECT_EQ(Spanish().at(492), Spanish().at(443));
}

TEST(SpanishTable, LoadsUnderItsExactKeyOnly) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    // The key is written without the tilde. The two rejected spellings differ from it by the
    // capital and by the "ñ".
    ExpectLoadsUnderItsExactKeyOnly("Espanol", Spanish(), {"espanol", "Español"});
}

TEST(SpanishTable, LiveSwitchLeavesNoLabelInTheOtherLanguage) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    ExpectLiveSwitchLeavesNoLabelInTheOtherLanguage("Espanol", Spanish());
}

}  // namespace
}  // namespace norvane
