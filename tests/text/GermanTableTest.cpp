/*
 * Checks the German text table against the English one: which slots it writes, which stay empty or
 * equal, and how the texts look, down to exact totals of characters, tags and umlauts. The text
 * tests read one copy of the table keyed by slot and compare it with English() or with literal
 * slot lists, so a single rewording can upset several tests. German writes one slot more than
 * English, 93, so a loop over German() must skip it before looking up the English text. The last
 * two tests switch languages in the live text list instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/ScopedUserData.h"
#include "tests/text/TableChecks.h"
#include "text/LocalisationGE_Table.h"

namespace norvane {
namespace {

using namespace table_checks;

const Table& German() {
    static const Table german = BySlot(GermanTable());
    return german;
}

// Slots whose text holds the whole word; the pattern is a regular expression of alternatives.
std::set<int> SlotsWithWord(std::string_view words) {
    // The letters are spelled out because a plain word boundary would take the bytes of an umlaut
    // for the end of a word. The alternatives have a group of their own, so the neighbours are
    // checked for each: "Ihr" is found in "Seid Ihr sicher?" but not in "Ihre".
    const std::regex word("(^|[^A-Za-zÄÖÜäöüß])(" + std::string(words) + ")($|[^A-Za-zÄÖÜäöüß])");
    std::set<int> out;
    for (const auto& [slot, text] : German())
        if (std::regex_search(std::string(text), word)) out.insert(slot);
    return out;
}

// The numbers a player reads: tags and placeholders taken out, in ascending order.
std::vector<int> Figures(std::string_view text) {
    // Both become a blank instead of vanishing, so digits on either side do not run together. Of
    // "<size=38>3 in $param1" only the 3 is left; 38 and 1 belong to the markup and the
    // placeholder.
    std::string visible = std::regex_replace(std::string(text), std::regex("<[^>]*>|\\$param[0-9]?"), " ");
    // A figure is a bare run of digits without sign or decimal mark: "1,5" and "1.5" both give 1
    // and 5.
    static const std::regex number("[0-9]+");
    std::vector<int> out;
    for (std::sregex_iterator it(visible.begin(), visible.end(), number), end; it != end; ++it)
        out.push_back(std::stoi(it->str()));
    // Sorted so that two languages may name their numbers in a different order. Duplicates stay,
    // so a number used twice must appear twice in both.
    std::sort(out.begin(), out.end());
    return out;
}

std::size_t CountOf(std::string_view letters) {
    std::size_t n = 0;
    for (const auto& [slot, text] : German())
        for (char32_t c : Decode(text)) n += Decode(letters).find(c) != std::u32string::npos;
    return n;
}

TEST(GermanTable, WritesTheEnglishSlotSetAndTheWordForOneTurn) {
    std::set<int> expected = EnglishSlots();
    expected.insert(93);
    // This check gets GermanTable() itself, not German(): a lookup by slot returns one text and
    // could not show that a slot was written twice.
    ExpectWritesEachSlotOnce(GermanTable(), 699u, expected, "German");
    EXPECT_EQ(German().at(93), "Zug");
    EXPECT_EQ(German().at(54), "Züge");
}

TEST(GermanTable, EmptySlotsAndSlotsThatKeepTheEnglishText) {
    EXPECT_EQ(SlotsWhere(German(), [](std::string_view t) { return t.empty(); }),
              Slots("0, 340, 351, 358, 488, 491, 497"));
    std::set<int> same;
    // The test for 93 has to come first, since English() has no such slot and at() would throw.
    // Empty texts are left out because they have their own list above.
    for (const auto& [slot, text] : German())
        if (slot != 93 && !text.empty() && text == English().at(slot)) same.insert(slot);
    EXPECT_EQ(same,
              Slots("1, 13, 20, 55, 65, 79, 98, 100, 309, 337, 343, 345, 363, 385, 389, 393, 395, 397, 417, "
                    "457, 468, 471, 475, 476, 478, 711, 715, 1113, 1223, 1233, 1241"));
    struct Kept {
        int slot;
        std::string_view word;
    };
    for (const Kept& k : {Kept{37, "Highscore"}, Kept{1278, "Highscore"}, Kept{1055, "Shortcuts"},
                          Kept{611, "Rage"}, Kept{612, "Rage"}, Kept{1296, "Review"}})
        EXPECT_NE(German().at(k.slot).find(k.word), std::string_view::npos) << k.slot;
}

TEST(GermanTable, CharactersAndLineBreaks) {
    std::size_t characters = 0;
    std::size_t longer = 0;
    int breaks = 0;
    std::set<int> broken;
    // Slots whose number of line breaks is fixed here instead of being taken from the English
    // text; 73, for example, is the single line "Trefferpunkte".
    const std::map<int, int> ownBreaks = {{73, 0}, {135, 0}, {609, 1}, {616, 0}};
    // Goes through the English slots, so slot 93 adds nothing to the totals below.
    for (const auto& [slot, english] : English()) {
        const std::string_view text = German().at(slot);
        characters += Decode(text).size();
        longer += Decode(text).size() > Decode(english).size();
        const int n = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
        breaks += n;
        if (n > 0) broken.insert(slot);
        const auto own = ownBreaks.find(slot);
        const int expected = own != ownBreaks.end()
                                 ? own->second
                                 : static_cast<int>(std::count(english.begin(), english.end(), '\n'));
        EXPECT_EQ(n, expected) << "line breaks of slot " << slot;
    }
    // Exact totals: one character more or less in a text moves the first, and also the second if
    // the text thereby becomes longer than the English or stops being so. Characters are decoded
    // first, so "Züge" counts as four.
    EXPECT_EQ(characters, 35738u);
    EXPECT_EQ(longer, 483u);
    EXPECT_EQ(breaks, 87);
    EXPECT_EQ(broken.size(), 48u);
}

TEST(GermanTable, PlaceholdersAndFigures) {
    for (const auto& [slot, english] : English()) {
        std::vector<std::string> names = Placeholders(German().at(slot));
        // Placeholders are compared in order of appearance, and this text names its third
        // parameter first, so it has an expected order of its own.
        if (slot == 1299) {
            EXPECT_EQ(names, (std::vector<std::string>{"$param3", "$param1", "$param2"}));
        } else {
            EXPECT_EQ(names, Placeholders(english)) << "slot " << slot;
        }
        // German has a figure here and English has none; the two checks after the loop hold this
        // exception in place.
        if (slot != 326) {
            EXPECT_EQ(Figures(German().at(slot)), Figures(english)) << "figures of slot " << slot;
        }
    }
    EXPECT_TRUE(Figures(English().at(326)).empty());
    EXPECT_FALSE(Figures(German().at(326)).empty());
    for (int slot : {1298, 1299})
        EXPECT_NE(German().at(slot).find("$param1."), std::string_view::npos) << slot;
}

TEST(GermanTable, MarkupKeepsTheEnglishTagsExceptInTwoTutorialTexts) {
    std::size_t tags = 0;
    for (const auto& [slot, text] : German()) {
        EXPECT_TRUE(WellFormedMarkup(text, kSmallHeading)) << "markup of slot " << slot;
        tags += Tags(text).size();
        // 93 has no English text to compare with, and the tags of 601 and 606 differ and are
        // checked below. The tag total still includes all three.
        if (slot != 601 && slot != 606 && slot != 93) {
            EXPECT_EQ(Tags(text), Tags(English().at(slot))) << "tags of slot " << slot;
        }
    }
    EXPECT_EQ(tags, 152u);
    EXPECT_EQ(Tags(German().at(601)),
              (std::vector<std::string>{"<size=38>", "<color=#ff9600>", "</color>", "</size>"}));
    EXPECT_EQ(Highlighted(German().at(601)), (std::vector<std::string>{"Willkommen im"}));
    EXPECT_NE(German().at(601).find("</color>\nNorvane-Tutorial"), std::string_view::npos);
    EXPECT_EQ(Highlighted(German().at(606)).size(), 4u);
    EXPECT_EQ(Highlighted(English().at(606)).size(), 5u);
}

TEST(GermanTable, EdgeBlanks) {
    EXPECT_EQ(SlotsWhere(German(), [](std::string_view t) { return t.starts_with(' '); }), Slots("69, 132"));
    EXPECT_EQ(SlotsWhere(German(), [](std::string_view t) { return t.ends_with(' '); }), Slots("131"));
    EXPECT_NE(German().at(69).find(" +     "), std::string_view::npos);
}

TEST(GermanTable, FormOfAddress) {
    // Matching is case-sensitive, so the capital form of address is counted apart from the
    // lower-case "ihr" below. The sizes count slots, however often the word stands in one.
    EXPECT_EQ(SlotsWithWord("Ihr").size(), 75u);
    EXPECT_EQ(SlotsWithWord("Euer|Eure|Euren|Eurem|Eures|Euch").size(), 64u);
    EXPECT_EQ(SlotsWithWord("ihr"), Slots("230, 1235"));
    EXPECT_EQ(SlotsWithWord("du|dich|dir|dein|deine|deiner|deines|deinem|deinen|Deine"),
              Slots("470, 1213, 1216"));
    EXPECT_TRUE(German().at(1296).starts_with("Schreiben Sie"));
}

TEST(GermanTable, Typography) {
    const std::u32string allowed = U"äöüÄÖÜß\u2013\u201E\u201C\u2019";
    for (const auto& [slot, text] : German()) {
        for (char32_t c : Decode(text)) {
            const bool ascii = (c >= 0x20 && c < 0x7F) || c == U'\n';
            EXPECT_TRUE(ascii || allowed.find(c) != std::u32string::npos)
                << "slot " << slot << " has U+" << std::hex << static_cast<unsigned>(c);
        }
        // Straight quotes are ASCII and pass the character check above, so they need a test of
        // their own.
        EXPECT_EQ(text.find_first_of("\"'"), std::string_view::npos) << "slot " << slot;
        EXPECT_EQ(Count(text, "\u201E"), Count(text, "\u201C")) << "quotes of slot " << slot;
    }
    EXPECT_EQ(CountOf("äöü"), 465u);
    EXPECT_EQ(CountOf("ÄÖÜ"), 20u);
    EXPECT_EQ(CountOf("ß"), 31u);
    // One less than the 31 letters counted above, because one slot has two of them.
    EXPECT_EQ(SlotsContaining(German(), "ß").size(), 30u);
    EXPECT_EQ(SlotsContaining(German(), "\u201E"), Slots("603, 606, 720, 873"));
    EXPECT_NE(German().at(720).find("\u201EO. K.\u201C"), std::string_view::npos);
    EXPECT_EQ(SlotsContaining(German(), "\u2019"), Slots("336"));
    EXPECT_EQ(SlotsWithWord("gehts"), Slots("606, 853, 868"));
    EXPECT_EQ(SlotsContaining(German(), "...").size(), 59u);
    EXPECT_EQ(SlotsContaining(German(), " \u2013 "),
              Slots("208, 228, 606, 825, 846, 913, 928, 948, 966, 1213"));
    EXPECT_EQ(SlotsContaining(German(), "\n\u2013 "), Slots("1135-1140"));
    for (int slot = 1135; slot <= 1140; ++slot) EXPECT_EQ(Count(German().at(slot), "\n- "), 0u) << slot;
    EXPECT_EQ(SlotsContaining(German(), "?!?"), Slots("310, 367, 750, 754, 760, 873, 886"));
    EXPECT_EQ(SlotsContaining(German(), "!!!"), Slots("754, 808, 865"));
}

TEST(GermanTable, Abbreviations) {
    struct Case {
        std::string_view piece;
        std::string_view slots;
    };
    // Case and line breaks matter: "Max." and "max." are separate rows, as are "Getöt. Einh." with
    // a blank and with a break. Each row gives the full set of slots, so using an abbreviation in
    // another text means extending its row.
    const Case cases[] = {
        {"Max.", "10, 53"},
        {"max.", "131"},
        {"Lv.", "38"},
        {"Getöt. Einh.", "77, 133"},
        {"Verl. Einh.", "78, 134"},
        {"Getöt.\nEinh.", "1154"},
        {"Verl.\nEinh.", "1155"},
        {"mind.", "487"},
        {"Sek.", "1217"},
        {"gegn.", "1225, 1228"},
        {"Gegn.", "1273"},
        {"Zg.", "1286, 1298"},
        {"Ansehenspkt.", "1297, 1299"},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotsContaining(German(), c.piece), Slots(c.slots)) << c.piece;
    EXPECT_EQ(SlotsWithWord("KI"), Slots("1053, 1061, 1066"));
    EXPECT_EQ(SlotsWithWord("EP"), Slots("39"));
    for (std::string_view hedged :
         {"Einheit(en)", "Trefferpunkt(e)", "Gegenangriff(e)/Zug", "Angriff(e)/Zug", "Niederlage(n)"})
        EXPECT_FALSE(SlotsContaining(German(), hedged).empty()) << hedged;
}

TEST(GermanTable, GameAndMakerNames) {
    EXPECT_EQ(
        SlotsContaining(German(), "Norvane"),
        Slots("74, 226, 330, 331, 354, 600, 601, 615, 616, 630, 888, 936, 942, 947, 948, 954, 960, 966, "
              "1023, 1070, 1072, 1296-1299"));
    EXPECT_EQ(SlotsContaining(German(), "Norvanes"), Slots("942, 954, 1297"));
    EXPECT_EQ(SlotsContaining(German(), "Norvane-"), Slots("331, 354, 601, 1298, 1299"));
    EXPECT_NE(German().at(226).find("Norvane</color>-Wachen"), std::string_view::npos);
    EXPECT_NE(German().at(615).find("Herr von Norvane"), std::string_view::npos);
    // Finds the name without a genitive s, a hyphen, or a closing colour tag and hyphen after it.
    // Of the 25 slots listed with the name, 3 have the genitive, 5 the hyphen and 226 the tag,
    // which leaves the 16 expected here.
    const std::regex plain("Norvane(?![-s]|</color>-)");
    EXPECT_EQ(
        SlotsWhere(German(), [&](std::string_view t) { return std::regex_search(std::string(t), plain); })
            .size(),
        16u);
    EXPECT_EQ(SlotsContaining(German(), "Brenwic"), Slots("1281"));
    EXPECT_EQ(SlotsContaining(German(), "Brenwics"), Slots(""));
}

TEST(GermanTable, WordForWordTexts) {
    // Texts are compared in full, including case, blanks and line breaks. A map keeps just one of
    // two rows with the same slot and does not report the other, so a new row needs a slot not yet
    // listed.
    const std::map<int, std::string_view> quoted = {
        {2, "Neue\nKampagne"},
        {4, "Optionen"},
        {5, "Beenden"},
        {6, "Zurück"},
        {18, "O. K."},
        {21, "Zug"},
        {26, "Hauptmenü"},
        {28, "Ja"},
        {29, "Nein"},
        {30, "Seid Ihr sicher?"},
        {31, "Neuer Versuch"},
        {33, "Sieg"},
        {35, "Niederlage"},
        {36, "Kapitulieren"},
        {37, "Highscore"},
        {38, "Lv."},
        {39, "EP"},
        {43, "Zug-\nende"},
        {45, "Zugende"},
        {48, "Verwenden"},
        {54, "Züge"},
        {59, "Gegenangriff!"},
        {64, "Dauer"},
        {65, "Cooldown"},
        {69, " +     Trefferpunkt(e)"},
        {73, "Trefferpunkte"},
        {74, "Herr von Norvane"},
        {77, "Getöt. Einh."},
        {83, "Wird geladen..."},
        {90, "/Zug"},
        {105, "Möchtet Ihr das Spiel wirklich beenden?"},
        {135, "Durchschnitt"},
        {331, "Norvane-Wache"},
        {354, "Norvane-Soldat"},
        {419, "Schlummer"},
        {441, "Kraftschub"},
        {469, "Zeitumkehr"},
        {506, "Wählt ein Ziel"},
        {947, "Die Tore von Norvane"},
        {1055, "Shortcuts"},
        {1061, "KI"},
        {1129, "G"},
        {1201, "Saison $param ist beendet"},
        {1260, "Anonym"},
        {1261, "Verbindung wird hergestellt..."},
        {1281, "Verbindung zu Brenwic-Servern wird hergestellt..."},
        {1282, "Verbindung nicht möglich"},
        {1286, "Sieg in $param1 Zg."},
    };
    for (const auto& [slot, text] : quoted) EXPECT_EQ(German().at(slot), text) << "slot " << slot;
    // The two passive skills that have both a shop-card pair and a triple carry one name.
    EXPECT_EQ(German().at(486), German().at(441));
    EXPECT_EQ(German().at(492), German().at(443));
}

TEST(GermanTable, LoadsUnderItsExactKeyOnly) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    Localisation::Ltxt.Set(93, "earlier");
    SwitchTo("German");
    EXPECT_EQ(Localisation::langue, "German");
    for (const auto& [slot, text] : German()) EXPECT_EQ(Localisation::Ltxt[slot], text) << "slot " << slot;
    for (const char* key : {"german", "GERMAN"}) {
        // Set again for each key, because the German load above has put "Zug" here. Both spellings
        // load the English texts, which leave 93 alone, so the marker has to survive.
        Localisation::Ltxt.Set(93, "earlier");
        SwitchTo(key);
        for (const auto& [slot, text] : English())
            EXPECT_EQ(Localisation::Ltxt[slot], text) << key << " " << slot;
        EXPECT_EQ(Localisation::Ltxt[93], "earlier") << key;
    }
}

TEST(GermanTable, LiveSwitchLeavesNoLabelInTheOtherLanguage) {
    testing_support::ScopedUserData userData;
    ScopedTextList keep;
    Localisation::Ltxt.Set(93, "");
    SwitchTo("english");
    std::set<int> slots = EnglishSlots();
    slots.insert(93);
    // Has to be built while English is active: the labels then start with English text, and the
    // switch to German must change them.
    LabelScene scene(slots);
    SwitchTo("German");
    for (const auto& [slot, shown] : scene.Shown()) EXPECT_EQ(shown, German().at(slot)) << "slot " << slot;
    SwitchTo("english");
    // Slot 93 is not checked on the way back, since English has no text for it.
    for (const auto& [slot, text] : English()) EXPECT_EQ(scene.Shown().at(slot), text) << "slot " << slot;
}

}  // namespace
}  // namespace norvane
