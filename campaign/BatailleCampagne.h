// The campaign's battle numbers and their scene and key names: story battles 1 to 13, and bonus battle
// 100 + N belonging to story battle N.
#pragma once

#include <string>
#include <string_view>

namespace norvane {

inline constexpr int kPremiereBatailleHistoire = 1;
inline constexpr int kDerniereBatailleHistoire = 13;
inline constexpr int kPremiereBatailleBonus = 101;
inline constexpr int kDerniereBatailleBonus = 113;
inline constexpr int kDecalageBonus = 100;

// "Campagne1_Bataille_" + N + suffix: the battle's scene name, or with a suffix one of its keys.
std::string CleBataille(int n, std::string_view suffix = {});
// The campaign battle a scene name is (1 to 13 or 101 to 113), 0 for any other name.
int NumeroBatailleCampagne(std::string_view scene);
// The story battle a scene name is (1 to 13), 0 for any other name.
int NumeroBataille(std::string_view scene);
// Story battle N is the hero's level 14 - N, and level L is story battle 14 - L.
inline constexpr int NiveauDeBataille(int n) {
    return kDerniereBatailleHistoire + 1 - n;
}
inline constexpr int BatailleDuNiveau(int niveau) {
    return kDerniereBatailleHistoire + 1 - niveau;
}
inline bool EstBatailleBonus(int n) {
    return n >= kPremiereBatailleBonus && n <= kDerniereBatailleBonus;
}
// The battle the map presents for a number: below 1 the first, 14 to 100 the last story battle, above 113
// the last bonus battle.
int BornerBataille(int n);

// "Campagne1", the newest open story battle (14 once the campaign is won); a stored value outside 0 to 14
// reads as the nearer end, with one warning line.
int LireCampagne1();
// "DerniereBatailleJoueeCampagne1", the battle to present when the map opens (0 for none); a stored value
// outside 0 to 13 reads as 0, with one warning line.
int LireDerniereBatailleJouee();

}  // namespace norvane
