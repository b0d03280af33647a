/*
 * Holds the English texts as one constant array of slot numbers and strings, and hands it out as a
 * read-only view. LocalisationEN::ChargementAnglais walks through that view and sets one slot of
 * Localisation::Ltxt per entry, so the slot number is the sole link between a text and its
 * readers. An empty text clears its slot, while a number that is left out, such as 7, keeps what
 * it held. Tables of other languages can refer to these texts by slot, so a changed wording
 * reaches them too. Markup tags, line breaks and marks such as $param1 are part of a text.
 */
#include "text/LocalisationEN_Table.h"

namespace norvane {
namespace {

// Slot order; the result of a load does not depend on it, since no slot is written twice.
// Spaces at either end of a text are part of it: readers join some texts with numbers as they stand.
constexpr TextSlot kEnglish[] = {
    // Interface words and messages.
    {0, ""},
    {1, "Tutorial"},
    {2,
     "New\n"
     "Campaign"},
    {3,
     "Continue\n"
     "Campaign"},
    {4, "Options"},
    {5, "Quit"},
    {6, "Back"},
    {8, "Click"},
    {9, "Unit Saved"},
    {10, "Max Nbr of Shots"},
    {12, "Objective"},
    {13, "Credits"},
    {14, "Art, Code & Game Design"},
    {15, "Personal Butler"},
    {16, "Scenario & texts"},
    {17, "Translations"},
    {18, "Ok"},
    {19, "Testers"},
    {20, "..."},
    {21, "Turn"},
    {22, "Done"},
    {23, "Undeployed Unit(s):"},
    {24, "Pause Menu"},
    {25, "Resume"},
    {26, "Main Menu"},
    {27, "Special thanks"},
    {28, "Yes"},
    {29, "No"},
    {30, "Are you sure?"},
    {31, "Retry"},
    {32, "Continue"},
    {33, "Victory"},
    {34, "Musics & Sounds"},
    {35, "Defeat."},
    {36, "Surrender"},
    {37, "Best"},
    {38, "Lvl"},
    {39, "XP"},
    {40, "Passive Ability"},
    {41, "Active Ability"},
    {42, "You have been defeated"},
    {43,
     "End of\n"
     "Turn"},
    {44, "Menu"},
    {45, "End of Turn"},
    {46, "Move"},
    {47, "Attack"},
    {48, "Use"},
    {49, "Right click to cancel"},
    {50, "Techs"},
    {51, "Language"},
    {52, "Counter-Att"},
    {53, "Max Range"},
    {54, "turns"},
    {55, "Start"},
    {56, "Cancel"},
    {59, "Counter-Attack!"},
    {60, "Counsellor"},
    {61, "Open at start"},
    {63, "Range"},
    {64, "Duration"},
    {65, "Cooldown"},
    {66, "Help"},
    {67, "Campaign"},
    {68, "Character"},
    {69, " +     Hit Point(s)"},
    {70, "Counter-attack(s)/turn"},
    {71, "Attributes"},
    {72, "Abilities"},
    {73,
     "Hit\n"
     "Points"},
    {74, "Lord of Norvane"},
    {75, "Attack(s)/turn"},
    {76, "Your enemy is playing"},
    {77, "Killed Units"},
    {78, "Lost Units"},
    {79, "Highscore"},
    {80,
     "A campaign already exists.\n"
     "\n"
     "Do you really want to replace it by a new one?"},
    {81, "Damages per attack"},
    {82, "Battle duration"},
    {83, "Loading..."},
    {90, "/turn"},
    {91, "Support indie developers"},
    {92,
     "Remember to write\n"
     "a review on Cindr!"},
    {94, "Quality"},
    {95, "Low"},
    {96, "Medium"},
    {97, "High"},
    {98, "max"},
    {100, "..."},
    {101, "Spend Development Points by increasing Attributes."},
    {102, "Recover Developement Points by decreasing Attributes."},
    {103, "Hit Point(s)/turn"},
    {104,
     "Victory! But the spell has carried <color=#ff9600>Cendor</color> one battle back in time, and he is "
     "younger now.\n"
     "\n"
     "Each time he travels back in time, he loses a level and one of his Development Points.\n"
     "\n"
     "So <color=#ff9600>decrease one of his Attributes</color>, then confirm."},
    {105, "Do you really want to quit the game?"},
    {106, "Level Down!"},
    {107, "Congratulations!"},
    {109, "You lose 1 Developement Point"},
    {110, "You are victorious"},

    // Star rules and battle statistics headings.
    {130, "Earn victory with no fatalities to get this Star"},
    {131, "Earn victory in "},
    {132, " turns or less to get this Star"},
    {133, "Killed Units"},
    {134, "Lost Units"},
    {135,
     "Average\n"
     "players"},
    {136,
     "Best\n"
     "player"},
    {137, "Turns"},
    {138, "Victories"},
    {139, "Defeats"},
    {140, "Map"},

    // Campaign calendar.
    {150, "since the war began"},
    {151, "20 days"},
    {152, "17 days"},
    {153, "15 days"},
    {154, "14 days"},
    {155, "12 days"},
    {156, "11 days"},
    {157, "10 days"},
    {158, "9 days"},
    {159, "8 days"},
    {160, "7 days"},
    {161, "5 days"},
    {162, "2 days"},
    {163, "The day"},
    {164, "it all began"},

    // Advisor tips, four slots per story battle.
    {201,
     "If the hero or the High Priestess dies, the battle is lost, and the whole war along with it. Keep "
     "them both well away from the enemy blades at any time. "},
    {202,
     "<color=#ff9600>Turn Back Time</color> has many uses. A unit that has already attacked can, for "
     "instance, be sent back in time so that it attacks a second time."},
    {204,
     "Place your troops so that the horsemen can <color=#ff9600>Charge</color> as often as they can: a "
     "charge needs a straight run of at least 3 hexagons."},
    {205,
     "This is a night battle. Enemies hidden behind obstacles or standing too far away stay unseen until "
     "one of your units gets close to them."},
    {208,
     "The sleep spell of the Goblin Shamans only reaches isolated units. Keep your troops close together, "
     "so that a neighbour can always wake up a sleeping soldier at once."},
    {209,
     "The Scouts can <color=#ff9600>Teleport</color> past obstacles and units. Use them to reach places "
     "that the rest of your army cannot get to, such as the far banks."},
    {210,
     "<color=#ff9600>Turn Back Time</color> also restores the Hit Points that your unit lost during the "
     "turn."},
    {212,
     "Shelter from the projectiles behind the obstacles, or deal with the source first: destroy the "
     "Goblin Ballistas and the Trolls before they wear your troops down, one by one."},
    {213, "You are outnumbered. Free the imprisoned troops first, before you face the enemy army."},
    {214,
     "The red marks on the ground show where the enemy catapults will strike next turn. Keep all your "
     "units out!"},
    {216, "Whenever you get the chance, turn the enemy catapults on their own ranks."},
    {217, "The Scout has woken a monster and gone over to the enemy… Trust nobody in these dark vaults."},
    {218,
     "Use <color=#ff9600>Turn Back Time</color> on the High Priestess after she casts "
     "<color=#ff9600>Battle Heal</color>: she can then cast it twice in the very same turn."},
    {220,
     "Keep your losses low and spend the heals of the High Priestess with care: each unit lost here is "
     "lost for good."},
    {221,
     "The magic sword of the hero grants him the <color=#ff9600>Lightning</color> ability, which strikes "
     "every enemy unit close to him. "},
    {222,
     "The High Priestess has lost experience too. Her <color=#ff9600>Heal</color> reaches fewer units, so "
     "keep wounded units close."},
    {224, "Be quick! The enemy grows in number as time passes, so do not linger in these tunnels for long."},
    {225,
     "Hold out for 20 turns. If more than 4 enemies reach the stairs, the battle is lost, so block the "
     "way up with your sturdiest units and strike down every enemy that gets far too close."},
    {226,
     "The Guards of <color=#ff9600>Norvane</color> are sturdy soldiers, and their "
     "<color=#ff9600>Push</color> drives enemies back a hexagon."},
    {228,
     "Do not gather all your troops in one place. Keep them spread out along the walls, ready to act "
     "anywhere whenever it is needed."},
    {229, "You control a catapult in this battle. Fire it every turn, for every shot can turn the tide."},
    {230, "Win by keeping the enemies out of the Citadel to the very end."},
    {232,
     "Make each shot of the catapult count, and use the <color=#ff9600>Push</color> of the "
     "<color=#ff9600>Guards</color> to herd enemies together. "},
    {233,
     "<color=#ff9600>Turn Back Time</color> also works on enemies: use it on one of the Orc Shamans to "
     "undo the heal that he has just given to the Orcs around him."},
    {236,
     "Hit <color=#ff9600>Orak</color> as hard as you can, then use <color=#ff9600>Turn Back Time</color> "
     "on him on the next turn: he goes back to his state before his regeneration, while the damage "
     "remains."},
    {237, "This is a night battle. Beware of what hides in the dark around your troops."},
    {238,
     "The <color=#ff9600>Mage</color> summons an <color=#ff9600>Ice Elemental</color> to fight at his "
     "side. When the <color=#ff9600>Ice Elemental</color> dies, the <color=#ff9600>Mage</color> can "
     "summon it again at once, so don’t be afraid to sacrifice it for victory."},
    {240,
     "Put the <color=#ff9600>Ice Elemental</color> in the front line to draw the attacks of the enemy "
     "away from your weaker units and to keep them all alive."},
    {241,
     "Protect the <color=#ff9600>Engineer</color> at all costs: only he can work the retractable bridge, "
     "and without the bridge the troops will never reach the far side of the moat."},
    {242,
     "You control a ballista in this battle. Fire it every turn to thin out the enemy ranks before they "
     "can reach your soldiers."},
    {243,
     "The <color=#ff9600>High Priestess</color> has lost experience again. Learn to make the most of her "
     "<color=#ff9600>Minor Heal</color> and of her <color=#ff9600>Soothing Fire</color> in battle."},
    {244,
     "Think about how <color=#ff9600>Turn Back Time</color> can help the Engineer get to the bridge "
     "safely and do his job in time."},
    {245,
     "The weak <color=#ff9600>Militiamen</color> can turn the battle with <color=#ff9600>Shoulder to "
     "Shoulder</color>: keep them side by side and let them counter-attack every enemy who comes near. "},
    {248,
     "You are outnumbered. Keep your units grouped together at one edge of the battlefield, so that the "
     "enemy can only reach them from a single side at a time."},
    {249, "Keep the Hell Beasts from reaching your units, whatever it might cost you."},
    {250,
     "A quick <color=#ff9600>Turn Back Time</color> can return the <color=#ff9600>Surprise Imps</color> "
     "to their first form before they’re able to strike at your troops and maul them."},
    {252, "The <color=#ff9600>Imps</color> must all die before they can transform into something nastier."},

    // Unit names, quips and boss epithets.
    {301, "Militiaman"},
    {302, "The cavalry? They're only there to bring their horses."},
    {303, "Horseman"},
    {304, "Why walk when you can ride like a lord's son?"},
    {305, "Bowman"},
    {306, "Right, I'm a nod to Arrowfall Saga. Who else shoots like this?"},
    {307, "Priestess"},
    {308, "I only joined the army to get a husband. Who's volunteering?"},
    {309, "Cendor"},
    {310, "Who's in charge?"},
    {311, "Orc War Chief"},
    {312, "Do you like my helmet? It's a gift from Captain Ironhorn, you know."},
    {313, "Skirmisher Orc"},
    {314, "I'll chop you into tiny little pieces!"},
    {315, "Lancer Orc"},
    {316, "Nah, my spear isn't compensating."},
    {317, "Orc Scout"},
    {318, "My loincloth's all the rage now."},
    {319, "Bludgeoning Orc"},
    {320, "Fee-fi-fo-fum, I smell the blood of a human... and I wallop it!"},
    {321, "Scout"},
    {322, "Teleporting is easy. I saw it on Starbound Nine."},
    {323, "Ballistic Goblin"},
    {324, "This bolt's got your name on it, mate!"},
    {325, "Novice"},
    {326, "I watched The Tin Wizard. I'm ready for this."},
    {327, "High Priestess"},
    {328, "Why are women always healers? For once, I'd like to..."},
    {329, "Patroller"},
    {330,
     "One day, Wonderbrook will make a movie about Norvane.\n"
     "I already know who will play me: nobody, I play myself."},
    {331, "Norvane Guard"},
    {332, "They say musketeers shave. The real guards of the realm grow a beard."},
    {333, "Explosive Goblin"},
    {334, "Pull my finger... no, wait, not that one! Run!"},
    {335, "Orc Shaman"},
    {336, "I binge Dragon's Throne and Hollow Kings in between two battles."},
    {337, "ORAK"},
    {338, "I heal, you bleed..."},
    {339, "The Healer"},
    {340, ""},
    {341, "Elemental"},
    {343, "..."},
    {345, "Troll"},
    {346, "Me big. Me strong. Me not understand the word tactics."},
    {347, "Mounted Goblin"},
    {348, "Is it a wolf? Is it a hog? Nobody knows, but it's got big teeth!"},
    {349, "Goblin Sniper"},
    {350, "Close combat? No, thanks, I'd rather stay well away."},
    {351, ""},
    {352, "Goblin Footsoldier"},
    {353, "We're many, we're small, and we're always very, very hungry."},
    {354, "Norvane Soldier"},
    {355, "I learned it all from Spearwall Nights."},
    {356, "Mounted Troll"},
    {357, "My mount's a troll too. Ask him, he will tell you the same."},
    {358, ""},
    {359, "Crossbowman"},
    {360, "Reload, aim, shoot... reload, aim, shoot. Nobody said the crossbow was a job for the fast."},
    {361, "Knight"},
    {362, "Clip clop, clip clop..."},
    {363, "AZUK"},
    {364, "I'm blind, but I can smell the fear from here."},
    {365, "the Unseeing"},
    {366, "Ballistic Troll"},
    {367, "Why shoot, when you can throw?"},
    {368, "Armoured Orc"},
    {369, "This armour weighs a tonne. But at least arrows don't get through."},
    {370, "Goblin Shaman"},
    {371, "Sleep, little human... sleep, and dream of your upcoming defeat."},
    {372, "Lesser Ancient God"},
    {373, "Who dares wake me?! It's only a thousand years past dawn."},
    {374, "Lesser Ancient God"},
    {375, "Nobody speaks to me until I've drunk my coffee."},
    {376, "Ancient God"},
    {377, "Ugh, I'm really not a morning person."},
    {378, "awakened by mistake"},
    {379, "Mage"},
    {380, "Freeze, or I'll turn you into an ice sculpture!"},
    {381, "Engineer"},
    {382,
     "I've got more tricks up my sleeves than you have soldiers, and believe me, my sleeves are very, "
     "very long."},
    {383, "Skull Thrower"},
    {384, "I almost turned pro at skullball. Didn't work out."},
    {385, "Azuk Junior"},
    {386, "You took my father. Now I'll have your head for it."},
    {387, "The son of Azuk"},
    {388, "Orc Skeleton"},
    {389, "..."},
    {392, "Surprise Imp"},
    {393, "..."},
    {394, "Imp"},
    {395, "..."},
    {396, "Giant Orc Skeleton"},
    {397, "..."},

    // Abilities, passive skills, war machines.
    {401, "War Heal"},
    {402, "Restores 8 Hit Points to friendly units within 3 hexes."},
    {403, "Lightning"},
    {404, "Inflicts 2 damage points to each enemy unit within 2 hexes."},
    {415, "Invocation"},
    {416, "Summons an elemental. Only one elemental can be summoned at once."},
    {417, "Teleport"},
    {418, "Teleports the Scout unit through any obstacle."},
    {419, "Sleep"},
    {420,
     "The target unit falls asleep. It wakes up on its own after 2 turns, or sooner if an ally comes to "
     "wake it."},
    {441, "Charge"},
    {442, "Strength +3 for the turn"},
    {443, "Shoulder to shoulder"},
    {444, "Counter-Attack +1 for the turn."},
    {451, "Heal"},
    {452, "Restores 6 Hit Points to friendly units within 2 hexes."},
    {453, "Rock"},
    {454, "Throws a boulder that deals 3 damage points to all units in the whole zone!"},
    {455, "Skeletal Invocation"},
    {456, "Summon a giant skeleton."},
    {457, "Mutation"},
    {458, "Any unit that ends its movement next to an enemy unit transforms into a Surprise Imp."},
    {459, "Mortal Beam"},
    {460, "A magic ranged attack that inflicts 6 damage points to the target."},
    {461, "Spin attack"},
    {462, "The God spins about wildly and deals 5 damage points to all nearby enemy units."},
    {463, "Minor Heal"},
    {464, "Restores 4 Hit Points to friendly units, within 1 hex."},
    {465, "Nature heal"},
    {466, "Restores 4 Hit Points to all friendly units within a radius of 1 hexagon."},
    {467, "Shamanic Heal"},
    {468, "..."},
    {469, "Turn Back Time"},
    {470, "Returns the unit to its state at the end of the player's last turn."},
    {471, "Rage"},
    {472, "Strength and Move Range for the turn."},
    {473, "Ultimate Explosion"},
    {474,
     "When the Explosive Goblin dies, its fall causes an explosion that deals 6 damage points to all the "
     "surrounding units."},
    {475, "-"},
    {476, "Transformation"},
    {477, "The Imp that ends its turn right next to an enemy unit turns into a Surprise Imp."},
    {478, "-"},
    {486, "Charge"},
    {487,
     "Strength +3 when the unit moves in a straight line during its turn (minimum 3 hexagons) without "
     "stopping."},
    {488, ""},
    {489, "Soothing Fire"},
    {490,
     "At the end of its movement, this unit heals all friendly units standing next to it by 1 Hit Point."},
    {491, ""},
    {492, "Shoulder to shoulder"},
    {493,
     "Counter-Attack +1 during the enemy turn for any unit that is surrounded by two other friendly units "
     "at the end of the player's turn."},
    {494, "Counter-Attack +1 for the turn."},
    {495, "Push"},
    {496, "The attacking unit forces its enemy back by 1 hexagon each time."},
    {497, ""},
    {498, "Critical hit"},
    {499,
     "The unit gets Strength +1 when the unit is surrounded by two friendly units, and +3 instead when it "
     "is surrounded by three or more of them at the same time."},
    {500, "Contamination"},
    {501, "Catapult"},
    {502,
     "You control the catapults: one shot per turn.\n"
     "-> 8 damage points to the target\n"
     "-> 5 damage points to enemy units next to the target"},
    {503, "Ballista"},
    {504,
     "You control the ballistas: one shot per turn.\n"
     "-> 6 damage points to the target"},
    {505, "Survive 20 turns and let fewer than 5 enemies slip through your defence lines."},
    {506, "Choose a target"},
    {507, "Each time the unit kills an enemy, the victim turns into a Lesser Ancient God."},

    // Tutorial.
    {600,
     "I’m your Counsellor.\n"
     "\n"
     "I shall guide you through the perilous kingdom of <color=#ff9600>Norvane</color>,"},
    {601,
     "<size=40><color=#ff9600>Welcome to the</color>\n"
     "<color=#f0e8e1>Norvane tutorial!</color></size>"},
    {602,
     "and teach you the basics of the game in a few minutes.\n"
     "\n"
     "Let’s begin with the <color=#ff9600>camera</color>."},
    {603,
     "On a computer, you can move the camera with the screen edges or with the <color=#ff9600>arrow "
     "keys</color>.\n"
     "\n"
     "To zoom in and out, use the keys m and n or the <color=#ff9600>mouse wheel</color>."},
    {604,
     "Here’s one of your <color=#ff9600>units</color>. Touch it once to view its "
     "<color=#ff9600>attributes</color>."},
    {605,
     "The purple hexagons show the <color=#ff9600>possible moves</color>.\n"
     "\n"
     "Touch a hexagon twice to move onto it, then press the <color=#ff9600>End of Turn</color> button."},
    {606,
     "<color=#ff9600>Move</color> a unit next to the enemy, then touch it to "
     "<color=#ff9600>attack</color> it.\n"
     "\n"
     "The damage dealt is the attacker’s <color=#ff9600>Strength</color> minus the defender’s "
     "<color=#ff9600>Armor</color>.\n"
     "\n"
     "Each unit attacks once per turn — abilities aside — and the defender may counter-attack in return.\n"
     "\n"
     "Then end your turn with the <color=#ff9600>End of Turn</color> button."},
    {607, "Some units, like the <color=#ff9600>Crossbowmen</color>, can attack from afar."},
    {608,
     "The maximum range of a unit is written in its description.\n"
     "\n"
     "Now go on and shoot the <color=#ff9600>Orc</color>!"},
    {609,
     "Marvellous!\n"
     "\n"
     "Here’s the <color=#ff9600>High Priestess</color>.\n"
     "Her magic heals friendly units in a radius of <color=#ff9600>3 hexagons</color>."},
    {610,
     "Heal your wounded comrade: select the High Priestess, then touch the <color=#ff9600>heal "
     "icon</color> twice.\n"
     "\n"
     "Once used, the icon then counts the turns left before the ability can be used again."},
    {611,
     "The <color=#ff9600>Rage</color> ability raises the Movement and Damage of the chosen unit for a "
     "turn.\n"
     "\n"
     "You can only use it once per battle."},
    {612, "Use <color=#ff9600>Rage</color> now to kill this Orc in a single turn!"},
    {613,
     "Perfect!\n"
     "\n"
     "The <color=#ff9600>Horseman</color> has the <color=#ff9600>Charge</color> ability: he gains a "
     "Strength bonus when he moves 3 hexagons or more in a straight line."},
    {614, "<color=#ff9600>Charge</color> this enemy before attacking!"},
    {615,
     "Here’s your hero <color=#ff9600>Cendor</color>, Ruler of <color=#ff9600>Norvane</color>: the "
     "character you’ll control in the game."},
    {616,
     "Cendor has a great power: <color=#ff9600>time travel</color>, the strongest ability in "
     "<color=#ff9600>Norvane</color>.\n"
     "\n"
     "Touch the <color=#ff9600>Turn Back Time</color> icon, then the <color=#ff9600>Knight</color>."},
    {617,
     "Well done!\n"
     "\n"
     "The <color=#ff9600>Knight</color> has got his movement and attack back again.\n"
     "\n"
     "<color=#ff9600>Charge</color> again and rid the field of this last Orc for good!"},
    {618,
     "Under each unit, next to the <color=#ff9600>Hit Points</color> indicator, you see its remaining "
     "<color=#ff9600>attacks</color> (in yellow) and its <color=#ff9600>Movement</color> (in purple)."},
    {624, "Welcome"},
    {625, "Camera"},
    {626, "Unit"},
    {627, "Combat"},
    {628, "Abilities"},
    {629, "Continue"},
    {630,
     "<size=30><color=#ff9600>Congratulations, you have completed the tutorial!</color></size>\n"
     "\n"
     "You’re now ready to confront the dangerous world of Norvane."},

    // Hero sheet: attributes and equipment.
    {701, "Strength"},
    {702, "The damage points that he inflicts on the enemy by each attack or counter-attack."},
    {703, "Vitality"},
    {704, "Determines the character’s bonus for Hit Points."},
    {705, "Counter-Attacks"},
    {706,
     "The number of counter-attacks per turn.\n"
     "A counter-attack is an attack triggered automatically when an enemy attacks the character, as long "
     "as he survives the attack."},
    {707, "Movement"},
    {708, "The greatest number of hexagons which your character can travel in a single turn."},
    {709, "Attacks"},
    {710, "The number of attacks he can make every turn."},
    {711, "Regeneration"},
    {712, "The lost Hit Points recovered each turn."},
    {713, "Armor"},
    {714, "The points deducted from the damages that the character suffers."},
    {715, "Level"},
    {716, "The level indicates the power of your character."},
    {717, "Hit Points"},
    {718,
     "The Hit Points measure the character’s health. When they reach zero, he dies and drops out of the "
     "battle for good."},
    {719, "Development Points"},
    {720,
     "These points are used to change the character’s attributes.\n"
     "Once they are back down to zero, confirm your changes with the OK button at the bottom."},
    {721, "Sword"},
    {722,
     "A superb magic sword.\n"
     "<b><color=maroon>Ability: Lightning</color></b>"},
    {723, "Sword"},
    {724, "An ordinary sword."},
    {725, "Mount"},
    {726,
     "A magnificent white horse.\n"
     "<color=maroon>+3 move points per turn</color>\n"
     "<color=maroon>Passive Charge ability</color>"},
    {727, "Empty"},
    {728, "Shield"},
    {729,
     "An ordinary shield.\n"
     "<color=maroon>Armor 1</color>"},
    {730, "Shield"},
    {731,
     "A magic shield.\n"
     "<color=maroon>Armor 2</color>"},
    {733, "the King Armor"},
    {735, "Empty"},
    {737, "Shield"},
    {738,
     "The King’s fine magic shield.\n"
     "<color=maroon>Armor 3</color>"},

    // Dialogue of story battle 13, then the last line of story battle 6.
    {750, "I can’t believe it! Your spell has literally blown up the entire tent! What happened?"},
    {751, "Stop exaggerating. Who knows, perhaps the blind Azuk can even see again."},
    {752, "Well then, we would finally share the same vision of things."},
    {753, "Oh, how cute! I want one!"},
    {754, "What is that abomination?! Quick, we must do something about it!"},
    {755, "His face is strangely familiar to me..."},
    {756, "Hardly surprising! You nearly killed his father less than an hour ago."},
    {757, "Well, that explains why he’s angry at us all."},
    {758,
     "We’ve killed Azuk’s son. I fear that his vengeance will be swift and bloody. He may even decide to "
     "invade the kingdom to avenge him..."},
    {759, "We’ll see about that. Anyway, how about pancakes?"},
    {760, "I love pancakes, but is this really the best time for them????"},
    {761, "What about the entertainment which was planned to distract Azuk during the banquet?"},
    {762, "Tell me more about this entertainment..."},
    {763, "It’s been cancelled, it was far too risky. We’ll have pancakes instead, it’s a lot safer."},
    {764, "Pancakes! Now, that’s an outstanding idea!"},
    {765, "I’m glad you like it."},
    {768, "Everyone out of here! Run, before everything collapses on our heads!"},

    // Story-battle dialogue.
    {800, "There they are, the Orcs! With a little luck, we’ll end the war by tonight."},
    {801, "Let’s just hope that the Priestess manages at least one spell properly this time."},
    {802, "Give me a moment to find my bearings. I haven’t used these powers for years, you know."},
    {803, "Take all your time, Priestess. Azuk won’t see us coming anyway: he’s as blind as an old bat."},
    {804, "Maybe this would be the right moment for a little bit of time travel, no?"},
    {805, "Hold them off for me while I work on the spell. It’ll take a little while."},
    {806, "The war is won... but only just."},
    {807, "I’ve found the formula! Hold on, I’m casting the spell... now!"},
    {808, "Noooooooooooo!"},
    {809, "Well, it looks like the spell only took us back one battle."},
    {810, "Time travel always blurs my memory... Where are we, and what are we doing here, my lord?"},
    {811,
     "We were following the tracks of the blind Azuk when we found one of our scouts sound asleep right "
     "in the middle of the forest. Wake up, you lazy lump! Up now!"},
    {812,
     "I had such a strange dream! A Goblin with horns was standing right next to me, and then, poof, he "
     "vanished into thin air. Strange."},
    {813, "What a remarkably alert scout we’ve got here, I must say. Hm."},
    {814, "Keep watch, for pity’s sake! That Goblin cannot be too far from here."},
    {815, "Don’t worry, this whole war will be over in ten seconds, trust me. "},
    {816, "Hm, well, if you say so..."},
    {817, "How is the spell coming along, my dear?"},
    {818, "Well... I’m doing what I can. Why does nobody trust me?"},
    {819, "Take your time, we’ll handle matters in the meantime."},
    {820, "The plan is simple: flood the town and drown the Orcs. They can’t swim at all!"},
    {821, "Call it the great washing\u00AD-up. The Orcs will sink like dirty old plates."},
    {822, "Scouts! Look behind those gates and find a way to open them for the rest of us, fast!"},
    {823,
     "Could one of you teleport beyond the wall and distract the enemy? That would give the others the "
     "time to cross over."},
    {824,
     "Those ballistas must be destroyed quickly, or they’ll shoot our troops down, one by one, from way "
     "up there."},
    {825, "Best avoid the ballistas altogether — believe me, I’ve seen what they can do — and move on."},
    {826, "Hurry, before their reinforcements arrive! We can’t hold them all back!"},
    {827, "My grimoire is wet through, so my spell may fall a little bit short this time..."},
    {828, "How can anyone be stupid enough to let themselves be trapped so?"},
    {829,
     "This is the first battle for centuries, what do you expect? Who has a plan to free the prisoners?"},
    {830, "What if we just teleport into the prison?"},
    {831, "Nobody knows anything. Maybe that’s a strategy, too."},
    {832, "By the gods, look at the size of those catapults! One stone could flatten a whole tavern."},
    {833,
     "We’re young and inexperienced, and they’re firing at us. I do think we’d better move, and quickly "
     "too!"},
    {834,
     "Good progress! Everyone will soon be free. Just a few more cells to open and we can get out of here."},
    {835, "Hiiiii! [I’m so glad to see you again, master!]"},
    {836, "He’s so happy to see me!"},
    {837, "How moving. Now, everyone, stand back: I’m casting my spell."},
    {838,
     "Poor god, woken up from his nap by a bunch of soldiers! I wonder what he’ll do to us once he’s "
     "fully awake, and in a foul mood..."},
    {839, "Ouch! That one really hurts, trust me!"},
    {840, "Speaking of which, where is our scout?"},
    {841, "Tss..."},
    {842, "Enemies everywhere! Again!"},
    {843, "I’ve never seen this many Goblins gathered in one place, in my whole life!"},
    {844,
     "So many Goblins that, even if we went back in time ten times over, the surprise would be just as "
     "great each and every time."},
    {845, "Close the access points! Start with the nearest one."},
    {846, "Goblins are just like unpaid bills: the more you ignore them, the more of them there are."},
    {847, "The Goblins’ tunnels have weakened the Citadel vaults."},
    {848, "Call that an army? Last time they even ran out of their ammunition, ha!"},
    {849, "Somebody’s been travelling in time, from one battle to the next! I can sense it..."},
    {850, "By the long line of priestesses who came before me, I shall not fail!"},
    {851, "Did anybody really expect the Goblins to be this quick?"},
    {852, "You’re really a naive one, old friend..."},
    {853, "The catapults are restocked and loaded. Take cover before they fire at us, all of you!"},
    {854, "Move out!"},
    {860, "Look at these barricades. I oversaw their construction myself, you know."},
    {861, "Oh yes, very impressive. The Orcs must be frightened now."},
    {862, "Look, somebody is waving from the Citadel..."},
    {863, "That wave’s the signal we agreed on: it means the catapult is ready to shoot again."},
    {864,
     "Chief! Chief! A red Goblin, carrying strange vials, is galloping straight towards us, and he looks "
     "very, very pleased with himself!"},
    {865, "It’s a walking bomb! All catapults, shoot at it now, before it reaches our barricades!"},
    {866, "Reinforcements are coming our way. Hold the enemy off until they’re here, my men!"},
    {867, "The enemy has spared no resources this time, I see. Look at them all!"},
    {868, "Retreat! Everyone back into the Citadel, now! Hurry up, all of you!"},
    {870, "Now is the time."},
    {871, "Curse these old oak doors!"},
    {872, "Strange, the doors were made of pine the first time around."},
    {873, "What do you mean, the first time around?!"},
    {874, "Curse those Orcs! Attack them all!"},
    {875, "Kill Orak the Healer first, or he’ll keep on healing his troops until the very end."},
    {876,
     "My lord, my lord! I’m back from the Citadel with bad news! The Orcs are climbing the southern and "
     "the western walls, and our men won’t be able to hold them off for long."},
    {877, "Very well, let’s deal with Orak."},
    {878, "...and then retreat, quickly."},
    {879, "The enemy’s catapult is almost ready! We’ll only get one chance to destroy it."},
    {880, "First, we must set fire to all their timber reserves."},
    {881, "And now, for the catapult itself! Burn it down!"},
    {882, "Back to the boat, quickly!"},
    {883, "Let me try my time-travel spell once again... Keep all your fingers crossed."},
    {884, "These gates are foolproof. I built them myself, you know, every bit."},
    {885,
     "Just like your moveable bridge, which is equally foolproof, I suppose? We all remember how that one "
     "went."},
    {886, "Wait, we’ve left something behind on the other side of the bridge! Something really precious!"},
    {888,
     "Priestess, we’re in the middle of the first war in centuries, and we must keep the enemy from "
     "taking Norvane at all costs. This isn’t the moment for games!"},
    {889, "Fine, fine! Just calm down..."},
    {890, "Only one battle to go, and after that we can rest."},
    {891, "One battle? What do you mean, one?"},

    // Story-battle titles and introductions.
    {901, "The Black Mountains"},
    {902,
     "In the Black Mountains, Cendor finally faces the blind Azuk in the last confrontation of this "
     "terrible war."},
    {906, "The Forest"},
    {907,
     "The flood has routed the Orcs, and they flee into the forest with Cendor hot on their heels.\n"
     "Meanwhile, the High Priestess prepares her greatest spell yet: she wants to send everyone back to "
     "the beginning of the war, so that it can be stopped before it starts."},
    {912, "The Flood"},
    {913,
     "A surprise manoeuvre: the Orcs are poor swimmers, so Cendor plans to flood the lower town and let "
     "the water do all the work of a whole army..."},
    {917, "The Prisoners"},
    {918,
     "Cendor’s men have been caught in the barracks of the village. They must be set free before the "
     "enemy decides what to do with them..."},
    {922, "The Ancient Gods"},
    {923,
     "Without his lightning sword, Cendor follows one of his scouts through a secret passage leading deep "
     "into the tunnels dug by the Goblins, where something ancient lies slumbering..."},
    {927, "The Goblin Sappers"},
    {928,
     "The army has retreated into the last stronghold of the kingdom.\n"
     "But strange explosions rumble underground: the Goblins are digging tunnels towards the Citadel, and "
     "they will soon come out right in the middle of the defenders, unless someone stops them."},
    {935, "The Walls"},
    {936,
     "The defenders of the Citadel have run out of ammunition for their catapults, and the Orcs are "
     "already scaling the walls. The stocks must be refilled at all costs, or Norvane will fall before "
     "the night is over, and the whole war will be lost along with it."},
    {941, "The Citadel"},
    {942,
     "The Orcs are in the streets of Norvane! The last defenders raise barricades in front of the "
     "Citadel, and prepare to hold them there for as long as they possibly can."},
    {947, "The Gates of Norvane"},
    {948,
     "Night has fallen. The Orcs have filled the gap of the bridge and now attack the gates of Norvane, "
     "hoping to break through before dawn... The night will be long."},
    {953, "The Catapult"},
    {954,
     "The Orcs have built an enormous catapult, big enough to smash the walls of Norvane. It must be "
     "destroyed before the enemy uses it."},
    {959, "The Bridge"},
    {960,
     "The first enemy soldiers are already in sight! Cendor makes one last inspection of all the defences "
     "of Norvane before the real fighting begins."},
    {965, "The Ambush"},
    {966,
     "The war has broken out. With only a handful of soldiers, Cendor tries to delay the march of the "
     "enemy army on Norvane, and to give the city time to prepare its defences before the siege..."},
    {971, "The Origin"},
    {972,
     "Every year, the kingdom holds its great banquet. This year the High Priestess has prepared a magic "
     "show for the guests, but she has hardly rehearsed it. What could possibly go wrong?"},

    // Story-battle objectives.
    {1000, "Kill Azuk the Unseeing!"},
    {1001, "Teleport to the other side and destroy the ballista"},
    {1002, "Teleport to the other side and destroy the 2 ballistas"},
    {1003, "Help your troops fleeing from prison"},
    {1004, "Help your troops fleeing from the second prison"},
    {1005, "Close the first access"},
    {1006, "Close the second access"},
    {1007, "Close the third access"},
    {1008, "Close the two doors to flood the city"},
    {1009, "Hang in there until the catapults have reloaded"},
    {1010, "Last Turn!"},
    {1011, "Eliminate the Explosive Goblin"},
    {1012, "Retreat to the Citadel"},
    {1013, "Contain the enemies"},
    {1014, "Exterminate the enemies"},
    {1015, "Wake up the sleeping soldier"},
    {1016, "Find and exterminate the Goblins"},
    {1017, "Use a scout to open the doors"},
    {1018, "Exterminate the last enemies"},
    {1019, "Exterminate the enemies"},
    {1020, "Kill the Ancient God"},
    {1021, "Exterminate the last enemies"},
    {1022, "Prevent the enemies from entering the citadel."},
    {1023, "Drive out the Orcs from Norvane"},
    {1024, "Eliminate Orak"},
    {1025, "Destroy timber reserves"},
    {1026, "Destroy the Catapult"},
    {1027, "Go back to the boat"},
    {1028, "Use the engineer to clinch the ties of the bridge"},

    // Options screen.
    {1050, "Options Menu"},
    {1051, "Music Volume"},
    {1052, "Sounds Volume"},
    {1053, "Camera follows AI"},
    {1054, "Sound"},
    {1055, "Shortcuts "},
    {1056, "TAB: Select the next unit."},
    {1057, "SPACE: Center the camera on the selected unit."},
    {1058, "ENTER: End the current turn."},
    {1059, "Shake"},
    {1060, "Blur"},
    {1061, "AI"},
    {1062, "Accelerate enemy moves"},
    {1063, "Reset game options, progress on the game, stats and stars."},
    {1064, "Are you really sure to reset your progress on the game?"},
    {1065, "Reset"},
    {1066, "Red highlight for AI units"},
    {1067, "Frame Rate"},

    // Opening story.
    {1070,
     "Since ancient times, the King and the High Priestess of Norvane have held power over time itself. "
     "This gift has been handed down from each generation to the next, without fail."},
    {1071,
     "The King’s power reaches only the final moments, while the Priestess’s power reaches back hours, "
     "days, even seasons."},
    {1072, "Thanks to these powers, Norvane has known a long age of peace and of plenty..."},
    {1073,
     "Magic can never be ruled.\n"
     "A small spark can topple kingdoms...."},

    // Skirmish modes.
    {1100, "Mode"},
    {1101, "Classic"},
    {1102, "Defence"},
    {1103, "Classic Mode"},
    {1104, "Defence Mode"},
    {1105, "Badge"},
    {1106, "Game Modes"},
    {1110, "Race"},
    {1111, "Number of Battles"},
    {1112, "Difficulty"},
    {1113, "Budget"},
    {1114, "Biome"},
    {1115, "Visibility"},
    {1116, "Enemy Race"},
    {1117, "Unit Level"},
    {1118, "A series of battles in Classic Mode is already running. Do you wish to Cancel or Continue?"},
    {1119, "random"},
    {1120, "easy"},
    {1121, "medium"},
    {1122, "hard"},
    {1123, "low"},
    {1124, "medium"},
    {1125, "high"},
    {1126,
     "no\n"
     "badge"},
    {1127,
     "Buy units and war machines to build your army, and lead it into battle. Beat the enemy quickly and "
     "with as few losses as possible to become a hero. Play a full series of battles and keep your "
     "survivors from one battle to the next."},
    {1128,
     "Buy units to assemble your army and lead it into battle. You’ll face an endless enemy army that "
     "cannot be defeated. Survive for as long as possible and kill as many enemies as you can before you "
     "fall."},
    {1129, "GP"},
    {1130, "Stats & Badges"},
    {1131, "BADGES"},
    {1132, "Hero"},
    {1133, "Captain"},
    {1134, "Soldier"},
    {1135,
     "Win in Classic game mode\n"
     "\n"
     "- Difficulty : Hard\n"
     "- Budget : High\n"
     "- Series of 3 Battles"},
    {1136,
     "Win in Classic game mode\n"
     "\n"
     "- Difficulty : Medium\n"
     "- Budget : High\n"
     "- Series of 3 Battles"},
    {1137,
     "Win in Classic game mode\n"
     "\n"
     "- Difficulty : Easy\n"
     "- Budget : High\n"
     "- Series of 3 Battles"},
    {1138,
     "Survive 8 turns in Defence mode\n"
     "\n"
     "- Difficulty : Hard\n"
     "- Budget : High"},
    {1139,
     "Survive 8 turns in Defence mode\n"
     "\n"
     "- Difficulty : Medium\n"
     "- Budget : High"},
    {1140,
     "Survive 8 turns in Defence mode\n"
     "\n"
     "- Difficulty : Easy\n"
     "- Budget : High"},
    {1141, "STATISTICS"},
    {1142, "full budget"},
    {1143, "half budget"},
    {1144, "no budget"},
    {1145, "Units"},
    {1146, "War Machines"},
    {1147, "Double-click to buy"},
    {1148, "* Unique"},
    {1149, "Double-click to sell"},
    {1150, "Next Battle"},
    {1151, "Badge Unlocked"},
    {1152, "More Options"},
    {1153, "Less Options"},
    {1154,
     "Killed\n"
     "Units"},
    {1155,
     "Lost\n"
     "Units"},

    // Daily challenge, seasons, connection and sharing.
    {1200, "Season"},
    {1201, "Season $param ended"},
    {1202, "Next season begins on $param"},
    {1203, "New challenge!"},
    {1205, "Today"},
    {1206, "Daily challenge "},
    {1207, "Season $param just started"},
    {1208, "bonus"},
    {1209, "Last day of season $param "},
    {1210, "Survive $param turns to win"},
    {1211, "You have $param turns to reach your goal"},
    {1212, "the duration of each turn is limited to $param seconds"},
    {1213, "Night battle, your sight range is reduced to 6 hexes"},
    {1214, "Emeralds are plentiful in this battlefield!"},
    {1215, "This battlefield includes emeralds"},
    {1216, "Your army contains a special Unit:"},
    {1217, "Duration turn +$param sec."},
    {1218, "Bonus Unit next Season "},
    {1219, "Humans"},
    {1220, "Orcs"},
    {1221, "Undeads"},
    {1222, "Ancient Gods "},
    {1223, "Boss"},
    {1224, "Hold your position"},
    {1225,
     "Capture the enemy flag\n"
     "(or exterminate the enemy army)"},
    {1226, "Exterminate the enemy army "},
    {1227, "Murder the enemy engineer"},
    {1228,
     "Keep your engineer alive\n"
     "(or exterminate the enemy army)"},
    {1229, "Rating"},
    {1230, "End of Season"},
    {1231, "Prestige"},
    {1233, "Bonus"},
    {1234,
     "No bonus\n"
     "today"},
    {1235,
     "Earn prestige by killing enemy units and picking up emeralds on the battlefield. You can replay the "
     "challenge as often as you like, but the daily crown can only be won once a day."},
    {1236, "Rank"},
    {1237, "No Rank"},
    {1238, "Next Rank"},
    {1241, "Budget"},
    {1242, "Emeralds"},
    {1243, "Leaderboard"},
    {1244, "Militiaman"},
    {1245, "Private"},
    {1246, "Mercenary"},
    {1247, "Knight"},
    {1248, "King"},
    {1249, "Emperor"},
    {1250, "Crown"},
    {1251, "Multiplier"},
    {1252, "Total"},
    {1253,
     "Last\n"
     "Turn"},
    {1254, "Top10"},
    {1255, "Your Rating"},
    {1256, "Platform"},
    {1257, "Nickname"},
    {1258, "Challenge #$param selected"},
    {1259, "Challenge"},
    {1260, "Anonymous"},
    {1261, "Connecting..."},
    {1262, "You are connected"},
    {1263, "You are not connected"},
    {1264, "Connection"},
    {1265, "Disconnection"},
    {1266, "Your army"},
    {1267, "Calendar"},
    {1268, "Win and get"},
    {1269, "Unachieved challenges:"},
    {1270, "Choose a Challenge "},
    {1271, "A new Challenge is unlocked everyday"},
    {1272, "Change"},
    {1273,
     "enemy\n"
     "Army"},
    {1274, "enemy Units Prestige "},
    {1275, "Emeralds Prestige"},
    {1276, "You can earn crowns only when playing the Daily Challenge."},
    {1277,
     "Bonus only\n"
     "available for\n"
     "Daily Challenge"},
    {1278, "Best Score"},
    {1279, "New rank!"},
    {1280, "For each challenge "},
    {1281, "Connection to Brenwics servers..."},
    {1282, "Unable to connect"},
    {1283, "Prestige +$param1 if you lose $param2 units"},
    {1284, "Prestige +$param1 if you win in $param2 turns"},
    {1285, "$param1 losse(s)"},
    {1286, "Victory in $param1 turn(s)"},
    {1287, "Victory"},
    {1296, "Leave a review for Norvane"},
    {1297,
     "I have earned $param1 prestige points in Norvane’s daily challenge! Can you do better than that?"},
    {1298,
     "I’ve just won the battle $param1 of the Norvane campaign in $param2 turns, killing $param3 enemies "
     "and losing $param4 soldiers!"},
    {1299,
     "I’m ranked $param1 with $param2 prestige points, in season $param3 of the daily challenge of "
     "Norvane!"},
};

}  // namespace

// The way to the table from outside, as the array itself is local to this file. The view stays
// valid for the whole run, because the array is a constant at namespace scope, so callers may keep
// it and need not free anything. Its elements are const, so one load cannot change what the next
// one reads. Long texts are built from adjacent string literals, which the language joins with
// nothing in between: a piece that ends without its space would run two words together.
std::span<const TextSlot> EnglishTable() {
    // The view takes its length from the array, and the array from its entries, so a new line
    // needs no count to be changed. A position in the view is not a slot number: slot 7 is left
    // out, so element 7 is slot 8, "Click", and with slot 11 left out as well, element 10 is slot
    // 12, "Objective". Callers therefore have to read the slot from the entry and must not index
    // the view by it.
    return kEnglish;
}

}  // namespace norvane
