/*
 * Builds and stores the texts for a family of languages from two lists of writes: the shared one
 * held here and a shorter one passed in per language. A write either carries its own text or names
 * a form of the English text in the same slot, which is looked up in the English table and
 * reshaped when needed. Both public ways in, one returning the writes as a list and one storing
 * them in Localisation::Ltxt, run the same merge and so see the same slots in the same order. The
 * merge compares the heads of the two lists, so the shared list has to stay in slot order. Empty
 * texts are real writes and are passed on like the others.
 */
#include "text/SecondFamilyTable.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "foundation/Localisation.h"
#include "platform/Log.h"
#include "text/LocalisationEN_Table.h"

namespace norvane {
namespace {

// Slot order. Where these tables keep an English text, even in an older layout, they refer to the English
// table; the texts below are the family's own: empty slots, the older German question of slot 80, older
// English wordings and the introductions of the bonus battles.
constexpr FamilyWrite kShared[] = {
    // Interface words and messages.
    {0, ""},
    English(20),
    English(39),
    English(52),
    {57, ""},
    {58, ""},
    {62, ""},
    {80, "Es existiert bereits eine Kampagne. Möchtet Ihr sie wirklich durch eine neue ersetzen?"},
    {84, ""},
    {85, ""},
    {86, ""},
    {87, ""},
    {88, ""},
    {89, ""},
    English(100),
    English(101),
    English(102),
    English(103),
    {104,
     "Victory! But the spell has carried <color=#ff9600>Cendor</color> one battle back in time, and "
     "he is younger now.  Each time he travels back in time, he loses a level and one Development "
     "Point. So <color=#ff9600>decrease one of his Attributes</color>, then confirm."},
    English(105),
    {108, ""},

    // Star rules and battle statistics headings.

    // Campaign calendar.

    // Advisor tips, four slots per story battle.
    English(201, EnglishForm::WithoutLastCharacter),
    English(202),
    {203, ""},
    English(204),
    English(205),
    {206, ""},
    {207, ""},
    English(208),
    English(209),
    English(210),
    {211, ""},
    English(212),
    English(213),
    English(214),
    {215, ""},
    English(216),
    English(217),
    English(218),
    {219, ""},
    English(220),
    English(221, EnglishForm::WithoutLastCharacter),
    English(222),
    {223, ""},
    English(224),
    English(225),
    English(226),
    {227, ""},
    English(228),
    English(229),
    English(230),
    {231, ""},
    English(232, EnglishForm::WithoutLastCharacter),
    English(233),
    {234, ""},
    {235, ""},
    English(236),
    English(237),
    English(238),
    {239, ""},
    English(240),
    English(241),
    English(242),
    English(243),
    English(244),
    English(245, EnglishForm::WithoutLastCharacter),
    {246, ""},
    {247, ""},
    English(248),
    English(249),
    English(250),
    {251, ""},
    English(252),
    {253, ""},
    {254, ""},
    {255, ""},
    {256, ""},
    {257, ""},
    {258, ""},
    {259, ""},
    {260, ""},
    {261, ""},

    // Unit names, quips and boss epithets.
    English(302),
    English(304),
    English(306),
    English(308),
    English(309),
    English(310),
    English(312),
    English(313),
    English(314),
    English(315),
    English(316),
    English(318),
    English(320),
    English(322),
    English(324),
    English(326),
    English(328),
    English(329),
    English(330, EnglishForm::OneLine),
    English(332),
    English(334),
    English(335),
    English(336),
    English(337),
    English(338),
    {340, ""},
    English(343),
    English(346),
    English(348),
    English(350),
    {351, ""},
    English(352),
    English(353),
    English(355),
    English(357),
    {358, ""},
    English(360),
    English(362),
    English(363),
    English(364),
    English(365),
    English(367),
    English(369),
    English(371),
    English(373),
    English(375),
    English(377),
    English(380),
    English(382),
    English(384),
    English(385),
    English(386),
    English(387),
    {389, ""},
    {390, ""},
    {391, ""},
    {393, ""},
    {395, ""},
    {397, ""},

    // Abilities, passive skills, war machines.
    English(402),
    English(404),
    English(416),
    English(417),
    English(418),
    English(420),
    English(442),
    English(444, EnglishForm::WithoutLastCharacter),
    English(452),
    English(454),
    {455, ""},
    {456, ""},
    {457, ""},
    {458, ""},
    English(460),
    {461, ""},
    {462, ""},
    English(464),
    English(466),
    {467, ""},
    {468, ""},
    English(470),
    English(472, EnglishForm::WithoutLastCharacter),
    English(474),
    English(475),
    English(477),
    English(478),
    English(487),
    {488, ""},
    English(490),
    {491, ""},
    English(493),
    English(494, EnglishForm::WithoutLastCharacter),
    English(496),
    {497, ""},
    {498, ""},
    {499, ""},
    {500, ""},
    {502, "You take control of the catapults of the Citadel: one shot per turn."},
    {504, "You take control of the ballistas of Norvane: one shot per turn."},
    English(505),
    English(506),

    // Tutorial.
    English(600),
    English(601),
    English(602),
    English(603),
    English(604),
    English(605),
    English(606),
    English(607),
    English(608),
    English(609),
    English(610),
    English(611),
    English(612),
    English(613),
    English(614),
    English(615),
    {616,
     "Cendor has an incredible power: <color=#ff9600>time travel</color>, the most powerful ability "
     "in <color=#ff9600>Norvane</color>.\n"
     "\n"
     "Touch the <color=#ff9600>Turn Back Time</color> icon, then touch the "
     "<color=#ff9600>Knight</color>."},
    English(617),
    English(618),
    English(630),

    // Hero sheet: attributes and equipment.
    English(702),
    English(704),
    English(706, EnglishForm::OneLine),
    English(708),
    English(710),
    English(712),
    English(714),
    English(716),
    English(718),
    English(720, EnglishForm::OneLine),
    English(722, EnglishForm::OneLine),
    English(724),
    English(726, EnglishForm::OneLine),
    English(729, EnglishForm::OneLine),
    English(731, EnglishForm::OneLine),
    {732, ""},
    {734, ""},
    {736, ""},
    English(738, EnglishForm::OneLine),

    // Dialogue of story battle 13, then the last line of story battle 6.
    English(750),
    English(751),
    English(752),
    English(753),
    English(754),
    English(755),
    English(756),
    English(757),
    English(758),
    English(759),
    English(760),
    English(761),
    English(762),
    English(763),
    English(764),
    English(765),
    English(768),

    // Story-battle dialogue.
    English(800),
    English(801),
    English(802),
    English(803),
    English(804),
    English(805),
    English(806),
    English(807),
    English(808),
    English(809),
    English(810),
    English(811),
    English(812),
    English(813),
    English(814),
    English(815, EnglishForm::WithoutLastCharacter),
    English(816),
    English(817),
    English(818),
    English(819),
    English(820),
    English(821),
    English(822),
    English(823),
    English(824),
    English(825),
    English(826),
    English(827),
    English(828),
    English(829),
    English(830),
    English(831),
    English(832),
    English(833),
    English(834),
    English(835),
    English(836),
    English(837),
    English(838),
    English(839),
    English(840),
    English(841),
    English(842),
    English(843),
    English(844),
    English(845),
    English(846),
    English(847),
    English(848),
    English(849),
    English(850),
    English(851),
    English(852),
    English(853),
    English(854),
    English(860),
    English(861),
    English(862),
    English(863),
    English(864),
    English(865),
    English(866),
    English(867),
    English(868),
    English(870),
    English(871),
    English(872),
    English(873),
    English(874),
    English(875),
    English(876),
    English(877),
    English(878),
    English(879),
    English(880),
    English(881),
    English(882),
    English(883),
    English(884),
    English(885),
    English(886),
    English(888),
    English(889),
    English(890),
    English(891),

    // Story-battle and bonus-battle titles and introductions.
    {899,
     "While Cendor and the High Priestess talk about pancakes, the others are having a much harder "
     "time."},
    English(902),
    {903, ""},
    {904, ""},
    English(907, EnglishForm::OneLine),
    {908, ""},
    {909, ""},
    {910, ""},
    English(913),
    {914, ""},
    {915, ""},
    {916, ""},
    English(918),
    {919, ""},
    {920, ""},
    {921, ""},
    English(923),
    {924, ""},
    {925, ""},
    {926, ""},
    English(928, EnglishForm::OneLine),
    {929, ""},
    {930, ""},
    {931, ""},
    English(936),
    {937, ""},
    {938, ""},
    {939, ""},
    English(942),
    {943, ""},
    {944, ""},
    {945, ""},
    English(948),
    {949, ""},
    {950, ""},
    {951, ""},
    English(954),
    {955, ""},
    {956, ""},
    {957, ""},
    English(960),
    {961, ""},
    {962, ""},
    {963, ""},
    English(966),
    {967, ""},
    {968, ""},
    {969, ""},
    English(972),
    {973, ""},
    {974, ""},
    {975, ""},
    {977, "While Cendor faces Azuk, a whole regiment guards the flanks of his army in the hills."},
    {979, "The rearguard of the army is caught in an ambush, too."},
    {981, "After the floods, the enemies have dug in at an old barracks of Norvane. Take it back fast!"},
    {983, "A fierce fight rages in the streets while Cendor heads to the docks to flood the whole town."},
    {985, "While Cendor faces the Ancient Gods, his soldiers explore all of the other rooms."},
    {987,
     "Cendor has vanished under the rubble of the tunnels, and somebody has opened the gates of the "
     "Citadel to the enemy. Find out who, and hold on!!!"},
    {989, "A battalion goes to fetch ammunition for the catapults while Cendor holds the foe."},
    {991, "Soldiers in danger in the streets try to reach the Citadel!!"},
    {993, "Orcs attack the main gates of Norvane while others climb up the walls of the city."},
    {995, "A mage draws the enemy reinforcements away from Cendor and his weary companions."},
    {997, "A patrol on its way back to the Citadel runs into Orcs attacking the great bridge."},
    {999,
     "Some units bar the way to the site of the ambush, facing many more enemy troops than anyone had "
     "expected."},

    // Story-battle objectives.

    // Options screen.
    {1050, ""},
    English(1061),

    // Opening story.
    English(1070),
    English(1071),
    English(1072),
    English(1073, EnglishForm::OneLine),

    // Skirmish modes.
    {1107, ""},
    {1108, ""},
    {1109, ""},
    English(1118),
    English(1127),
    English(1128),
    English(1129),
    English(1135, EnglishForm::OneLine),
    English(1136, EnglishForm::OneLine),
    English(1137, EnglishForm::OneLine),
    English(1138, EnglishForm::OneLine),
    English(1139, EnglishForm::OneLine),
    English(1140, EnglishForm::OneLine),
    {1156, ""},
    {1157, ""},
    {1158, ""},
    {1159, ""},
    {1160, ""},
    {1161, ""},
    {1162, ""},
    {1163, ""},
    {1164, ""},
    {1165, ""},
    {1166, ""},
    {1167, ""},
    {1168, ""},
    {1169, ""},
    {1170, ""},
    {1171, ""},
    {1172, ""},
    {1173, ""},
    {1174, ""},
    {1175, ""},
    {1176, ""},
    {1177, ""},
    {1178, ""},
    {1179, ""},
    {1180, ""},
    {1181, ""},
    {1182, ""},
    {1183, ""},
    {1184, ""},
    {1185, ""},
    {1186, ""},
    {1187, ""},
    {1188, ""},
    {1189, ""},
    {1190, ""},
    {1191, ""},
    {1192, ""},
    {1193, ""},
    {1194, ""},
    {1195, ""},
    {1196, ""},
    {1197, ""},
    {1198, ""},
    {1199, ""},
};

// Finds the English text by binary search, so it relies on the English table being sorted by
// ascending slot. A slot without an entry is logged and yields an empty view; the load carries on
// and writes an empty text there.
std::string_view EnglishTextOf(int slot) {
    const auto table = EnglishTable();
    // Stops at the first entry whose slot is not below the wanted one. If a slot were listed
    // twice, the earlier entry would be used.
    const auto it = std::lower_bound(table.begin(), table.end(), slot,
                                     [](const TextSlot& w, int s) { return w.slot < s; });
    // The search gives the next higher slot when the wanted one is absent: asked for 57 in a table
    // holding 52 and 58, it stops at 58. Comparing the slot keeps that neighbour's text from being
    // used, and testing for the end first keeps the iterator from being read past the table.
    if (it == table.end() || it->slot != slot) {
        engine::Log::Error("Text slot " + std::to_string(slot) + " has no English text to refer to");
        return {};
    }
    // The view points at the text held by the table, not at the local span, so it stays usable
    // after the return and nothing is copied.
    return it->text;
}

// Swaps each newline for one space, in place, so the length stays the same. A blank line between
// paragraphs, two newlines in a row, therefore becomes two spaces.
void OneLine(std::string& text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
}

// Works on the first byte, not on a whole UTF-8 character. In the default C locale "Knight"
// becomes "knight", while a text starting with an accented letter stays as it is.
void LowerFirst(std::string& text) {
    // The cast to unsigned char is needed because bytes of multi-byte UTF-8 characters can be
    // negative as plain char, and std::tolower is undefined for such values. The empty test covers
    // a slot that has no English text.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
}

// Calls emit(slot, text) for each write in load order; a merge keeps the language's doubled slot where
// the language list puts it.
template <typename Emit>
void ForEachWrite(std::span<const FamilyWrite> language, Emit emit) {
    const auto shared = SecondFamilyShared();
    std::size_t a = 0;
    std::size_t b = 0;
    // Runs until both lists are used up, so an empty language list still gives the whole shared
    // list, and whatever is left of the longer list follows in its own order.
    while (a < shared.size() || b < language.size()) {
        // The shared head goes first when the language list is finished or when its slot is
        // strictly lower. On equal slots the language's write is emitted first and the shared one
        // after it: with language slots 5 and 39 the order starts 0, 5, 20, 39 from the language,
        // 39 from the shared list. The order of the tests matters, since each index is checked
        // before its element is read.
        const bool takeShared =
            b == language.size() || (a < shared.size() && shared[a].slot < language[b].slot);
        // Exactly one index advances per round, which ends the loop and emits each entry once.
        // Since just the heads are compared, a language list 60, 70, 60 gives 60, 62, 70, 60, 80:
        // the second 60 stays right behind 70 instead of being sorted back.
        const FamilyWrite& w = takeShared ? shared[a++] : language[b++];
        emit(w);
    }
}

}  // namespace

// Gives access to the list, which is private to this source file. The span covers a constant array
// that exists for the whole run, so callers may keep it.
std::span<const FamilyWrite> SecondFamilyShared() {
    return kShared;
}

// Resolves one write to its final text. A write with its own text returns at once without touching
// the English table; the other forms start from a private copy of the English text, so reshaping
// it leaves the table unchanged.
std::string FamilyText(const FamilyWrite& write) {
    if (write.english == EnglishForm::None) return std::string(write.text);
    std::string text(EnglishTextOf(write.slot));
    switch (write.english) {
        // None has already returned above, so in practice this branch serves AsIs and leaves the
        // copy untouched.
        case EnglishForm::None:
        case EnglishForm::AsIs:
            break;
        case EnglishForm::OneLine:
            OneLine(text);
            break;
        case EnglishForm::WithoutLastCharacter:
            // Drops one byte, so "Hold on!" becomes "Hold on". The form suits texts that end in a
            // single-byte character, because a longer UTF-8 character would be cut in the middle.
            // The guard is needed since pop_back on an empty string is undefined.
            if (!text.empty()) text.pop_back();
            break;
        case EnglishForm::LowerFirst:
            LowerFirst(text);
            break;
        case EnglishForm::LowerCase:
            // Goes byte by byte, with the same cast as in LowerFirst. In the default C locale the
            // letters A to Z change and multi-byte UTF-8 characters pass through intact.
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            break;
        case EnglishForm::OneLineLowerFirst:
            // Applies both changes to the same string: "Turn Back\nTime" becomes "turn Back Time".
            OneLine(text);
            LowerFirst(text);
            break;
        // Cuts everything up to and including the first space, without checking that the first
        // word is an article. "The Knight" has its space at index 3, so four characters go and
        // "Knight" remains.
        case EnglishForm::WithoutArticle: {
            const std::size_t space = text.find(' ');
            // With no space found, the count is 0 and the text stays whole. Without that case,
            // adding 1 to npos would wrap to 0, which gives the same result less visibly.
            text.erase(0, space == std::string::npos ? 0 : space + 1);
            break;
        }
    }
    return text;
}

// Returns the merged writes without storing them. Slots that occur twice appear twice, in load
// order, so anyone reading the list as a final state has to take that order into account.
std::vector<FamilyTextSlot> SecondFamilyWrites(std::span<const FamilyWrite> language) {
    std::vector<FamilyTextSlot> writes;
    ForEachWrite(language, [&](const FamilyWrite& w) { writes.push_back({w.slot, FamilyText(w)}); });
    return writes;
}

// Sends each write to the shared Localisation::Ltxt in merge order. Slots found in neither list
// are not touched here. The three branches have to give the same text as FamilyText, or the loaded
// texts would differ from those SecondFamilyWrites reports. In the last branch the built string is
// a temporary that ends with the call to Set.
void LoadSecondFamily(std::span<const FamilyWrite> language) {
    ForEachWrite(language, [](const FamilyWrite& w) {
        // Most writes are plain texts or unchanged English ones: store those without a copy of our own.
        if (w.english == EnglishForm::None)
            Localisation::Ltxt.Set(w.slot, w.text);
        else if (w.english == EnglishForm::AsIs)
            Localisation::Ltxt.Set(w.slot, EnglishTextOf(w.slot));
        else
            Localisation::Ltxt.Set(w.slot, FamilyText(w));
    });
}

}  // namespace norvane
