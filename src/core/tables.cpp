/*
 * Fills a GameState with its starting number tables, name lists and chip help texts, all copied
 * out of constant arrays that only this file can reach. Each of the three Build functions assigns
 * one disjoint group of GameState fields, so they can run in any order, and calling one again
 * replaces its fields with the start values. The small templates Numbers, Stats and Texts take the
 * size of each array from its type and wrap a copy in a NumTable, StatTable or TextTable.
 * StartRegennerLife is also used by BuildNumberTables, so the regenner start lives come from one
 * list.
 */
#include "core/tables.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv {
namespace {

// ---------------------------------------------------------------------------
// Number tables
//
// Per combatant (13 entries): entity types 0..10, then 11 the hero, then 12 the
// value the head honchos' formulas use. The hero's entries change during play.
constexpr std::int32_t kDefence[] = {50, 10, 16, 22, 26, 30, 35, 40, 45, 50, 45, 0, 50};
// Each of these seven lists must keep exactly 13 entries in the same order, because the same index
// picks a combatant in every one; for example entity type 10 reads initiative 9, strike power 13,
// strength 25, kill bonus 8, stamina 100 and armour 0.
constexpr std::int32_t kInitiative[] = {9, 0, 1, 2, 2, 3, 5, 4, 6, 7, 9, 0, 15};
constexpr std::int32_t kStrikePower[] = {6, 2, 3, 4, 5, 7, 8, 8, 9, 10, 13, 3, 15};
constexpr std::int32_t kStrength[] = {10, 1, 3, 4, 4, 9, 2, 4, 6, 19, 25, 6, 10};
constexpr std::int32_t kKillBonus[] = {9, 4, 5, 6, 6, 7, 8, 9, 9, 10, 8, 0, 20};
constexpr std::int32_t kStamina[] = {50, 5, 7, 9, 13, 16, 24, 19, 33, 37, 100, 20, 650};
constexpr std::int32_t kArmour[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0};

// By pit entity level (11 entries). SulphurNameRank is deliberately not monotonic
// (level 6 ranks above level 7) and serves both pit worlds.
constexpr std::int32_t kSulphurDefence[] = {30, 33, 36, 39, 42, 45, 48, 51, 54, 60, 70};
// All pit-level lists from here to kCrystalNameRank hold 11 entries, so level L reads entry L of
// each; level 3 in the Sulphur Pits, for example, gets defence 39, strike 11, yield 4, hit points
// 60 and armour 4.
constexpr std::int32_t kSulphurNameRank[] = {9, 10, 11, 12, 12, 13, 15, 14, 16, 17, 19};
constexpr std::int32_t kSulphurStrike[] = {7, 8, 9, 11, 12, 14, 16, 17, 18, 19, 20};
constexpr std::int32_t kSulphurYield[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::int32_t kSulphurHitPoints[] = {30, 40, 50, 60, 70, 80, 90, 110, 130, 150, 250};
constexpr std::int32_t kSulphurArmour[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// The crystal lists run parallel to the sulphur ones by level but start higher; level 0 already
// has defence 50, strike 21, 170 hit points and armour 11, against 30, 7, 30 and 1 for sulphur
// level 0.
constexpr std::int32_t kCrystalDefence[] = {50, 53, 56, 59, 62, 66, 69, 73, 75, 77, 80};
constexpr std::int32_t kCrystalStrike[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
constexpr std::int32_t kCrystalYield[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::int32_t kCrystalHitPoints[] = {170, 190, 210, 230, 250, 270, 290, 310, 330, 350, 370};
constexpr std::int32_t kCrystalArmour[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
// This single list feeds both SulphurSpare and CrystalSpare in BuildNumberTables, so a change here
// alters the values of both pit worlds at once.
constexpr std::int32_t kSulphurSpare[] = {10, 11, 13, 14, 14, 19, 12, 14, 16, 19, 25};
// Like the sulphur rank list it holds 11 entries, but it rises by 3 up to level 3 and then by 1
// for each level after that.
constexpr std::int32_t kCrystalNameRank[] = {60, 63, 66, 69, 70, 71, 72, 73, 74, 75, 76};

// By tribe (8 entries); the regenner of tribe t is VIP 3 + t.
constexpr std::int32_t kRegennerLife[] = {200, 250, 300, 350, 400, 450, 500, 550};
// Every per-tribe list holds 8 entries, so tribe t reads entry t; tribe 2, whose regenner is VIP
// 5, starts with life 300 and in the Sulphur Pits gets defence 70 and 3 salvoes of 24 damage.
constexpr std::int32_t kSulphurRegennerDefence[] = {60, 65, 70, 75, 78, 80, 82, 84};
constexpr std::int32_t kSulphurSalvoCount[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::int32_t kSulphurSalvoDamage[] = {20, 22, 24, 26, 28, 30, 32, 34};
// The crystal lists order the first seven tribes the opposite way round, so tribe 0 gets the most
// salvoes (7) and tribe 6 the fewest (1), while tribe 7 stands apart with 8 salvoes and defence
// 87.
constexpr std::int32_t kCrystalRegennerDefence[] = {84, 82, 80, 77, 74, 69, 66, 87};
constexpr std::int32_t kCrystalSalvoCount[] = {7, 6, 5, 4, 3, 2, 1, 8};
constexpr std::int32_t kCrystalSalvoDamage[] = {38, 37, 36, 35, 35, 40, 60, 39};

// Three ascending floor numbers, copied unchanged into CaveFloors.
constexpr std::int32_t kCaveFloors[] = {10, 28, 40};

// The texts stand one to a line, as the game lists them.
// clang-format off
// ---------------------------------------------------------------------------
// Name tables (every blank counts: several lines are padded to line up in the
// list dialog and the message window)

// Chip type i + 1 is counted in element i + 1 of ChipLevels.
const char* const kChipNames[] = {
    "101xtcy",
    "102xtcy",
    "103xtcy",
    "104xtcy",
    "105xtcy",
    "106xtcy",
    "107xtcy",
    "108xtcy",
    "109xtcy",
    "110xtcy",
    "111xtcy",
    "112xtcy",
    "113xtcy",
    "201xtcy",
    "202xtcy",
    "203xtcy",
    "204xtcy",
    "205xtcy",
    "206xtcy",
    "301xtcy",
    "302xtcy",
    "303xtcy",
    "401xtcy",
    "402xtcy",
    "501xtcy",
    "502xtcy",
    "601xtcy",
    "602xtcy",
    "701xtcy",
    "702xtcy",
    "703xtcy",
    "704xtcy",
};

// "(u)" marks a type without a level limit, a number in brackets its limit.
const char* const kChipTitles[] = {
    "Initiative Attribute (u)",
    "Strength Attribute (u)",
    "Right Hand Damage Attribute (u)",
    "Left Hand Damage Attribute (u)",
    "Defence Attribute (u)",
    "Stamina Attribute (u)",
    "Intelligence Attribute (u)",
    "Souls Attribute (u)",
    "Armour Attribute (u)",
    "Sulphur Evolutionary Attribute (11)",
    "Throb Right Hand Attribute (u)",
    "Crackle Left Hand Attribute (u)",
    "Soulcast Attribute (u)",
    "Exit Detection System Upgrade (10)",
    "VIP Detection System Upgrade (10)",
    "Trap Detection System Upgrade (6)",
    "Secret Passage Automap Upgrade (8)",
    "Zone Detection System Upgrade (10)",
    "Area Access System Upgrade (7)",
    "Consciousness System Upgrade (17)",
    "Personal Reporting System Upgrade (8)",
    "Damage Reporting System Upgrade (7)",
    "Occultism System Upgrade (12)",
    "Brainstormage System Upgrade (9)",
    "Creature Detection System Upgrade (10)",
    "Creature Attribute System Upgrade (8)",
    "Flip Bockuss Chips System Upgrade (12)",
    "Hack System Upgrade (9)",
    "Bazooka Accuracy System Upgrade (u)",
    "Right Hand Accuracy System Upgrade (u)",
    "Left Hand Accuracy System Upgrade (u)",
    "Crystal Evolutionary Attribute (11)",
};

// Four sets of eleven types, chosen by EntityWave; entry h also names the tribe of
// head honcho h.
const char* const kEntityNames[] = {
    "Bowel Dweller",
    "Assassin Goth",
    "Grendix Freak",
    "Hippie Drugdealer",
    "Bastard Son",
    "Stalker Troll",
    "Grim Gargoyle",
    "Mad Minotaur",
    "Psycho Phoenix",
    "Great Urban Gryphon",
    "Reflectoid Man",
    "Mutoid Mutant",
    "Dark Grey Dragon",
    "Angry Android",
    "Light Grey Dragon",
    "Zooming Zombie",
    "White Dragon",
    "Serious Skeleton",
    "Golden Dragon",
    "Giant Golem",
    "Red Dragon",
    "Reflectoid Mark 2",
    "Clone of St Ebbard",
    "Clone of St Quorin",
    "Clone of St Ninoch",
    "Clone of St Ulbrec",
    "Clone of St Hadrel",
    "Clone of St Dorvish",
    "Clone of St Gauvrin",
    "Clone of St Kelloch",
    "Clone of St Brennol",
    "Clone of St Ozzo",
    "Clone of St Tarvel",
    "Night Watcher",
    "Night Stalker",
    "Night Breeder",
    "Night Crawler",
    "Night Demon",
    "Night Giver",
    "Night Taker",
    "Night Shadow",
    "Night Follower",
    "Night Fouler",
    "Night Graver",
};

// One per entity copy; the trailing blank joins it to the name.
const char* const kEntityAdjectives[] = {
    "Pensive ",
    "Philisophical ",
    "Pervasive ",
    "Perverted ",
    "Pedantic ",
    "Phillistinic ",
    "Prehistoric ",
};

// OldItemNames is cut from the front of this list, so its first 141 entries are shared by both
// tables; only appending at the end leaves the older list unchanged, while any insertion before
// entry 141 shifts it.
const char* const kItemNames[] = {
    "Crows Nest",
    "Orb Of Creation",
    "Electric Prod",
    "Fibre Optic Singlet",
    "Death Beam",
    "Flaming Torch",
    "Backpack Of Infinity",
    "Vortex Mask",
    "Lucky Mould",
    "Metallic Toadstool",
    "Robot Autotrack Card",
    "Lock Of Life",
    "Cosmic Shield",
    "Power Pendant",
    "Dead Heart Scroll",
    "Level 1 Beam Upgrade",
    "Crystal Medallion",
    "Bazooka",
    "Holy Scripture",
    "Breast Plate",
    "Silver Key",
    "Endowed Bush",
    "Sculptured Bong",
    "Gold Zippo",
    "Microwave",
    "Ceramic Bowl",
    "Water",
    "Vegemite Jar",
    "Herbi Grinder",
    "Shiny Batteries",
    "Pipe Tobacco",
    "Bronze Cone",
    "Hud Visor",
    "Left Hand Upgrade",
    "Primary Automap Card",
    "Flying Cape",
    "Iron Leg Armour",
    "Level 2 Beam Upgrade",
    "Forearm Armour",
    "Soul Extraction Device",
    "High Intensity Discharge",
    "Droid Autotrack Card",
    "Up Automap Card",
    "Down Automap Card",
    "Oxygen Chewing Gum",
    "North Road Automap Card",
    "East Road Automap Card",
    "South Road Automap Card",
    "West Road Automap Card",
    "Paper Tiger",
    "Bamboo Monkey",
    "Porcellan Ox",
    "China Dragon",
    "Autokill Card",
    "Tiger Testicles",
    "Monkeys Nuts",
    "Ox Tongue",
    "Dragon Claw",
    "Northeast Road Automap Card",
    "Southeast Road Automap Card",
    "Southwest Road Automap Card",
    "Northwest Road Automap Card",
    "Biot Autotrack Card",
    "Scribe Card",
    "Quartz Scooper",
    "Quartz Collar",
    "Jeweled Chastity Belt",
    "Radiation Gloves",
    "Dirt Vaporiser",
    "Hammer Of Harmony",
    "Levitation Of Lightness",
    "Morvos Liver",
    "Morvos Heart",
    "Morvos Brain",
    "Morvos Spinal Cord",
    "Morvos Intestines",
    "Morvos Lungs",
    "Morvos Nervous System",
    "Morvos Soul",
    "Morvos Tongue",
    "Real You Alert Belt",
    "Star Of Agility",
    "Cross Of Agility",
    "Crescent Of Agility",
    "Robotic Arm",
    "Mechanical Hand",
    "Ignition Key",
    "Unlocking Device",
    "Underpants",
    "Armoured Leathers",
    "Cricket Pads",
    "Morphine Syringe",
    "Pendant of Agility",
    "Icon of Agility",
    "Blood of Sethric",
    "Gay Dogs Leash",
    "Dog Collar",
    "Leather Strip",
    "Lump of Steel",
    "Hacker Cable",
    "Journal",
    "Surgical Instruments",
    "Serated Claws",
    "Belt of Agility",
    "Earring of Agility",
    "Scribe Enhancer",
    "Ivory Tusk",
    "Ivory Fangs",
    "Crystal 1 Automap Card",
    "Crystal 2 Automap Card",
    "Crystal 3 Automap Card",
    "Crystal 4 Automap Card",
    "Crystal Scooper",
    "Crystal 5 Automap Card",
    "Crystal 6 Automap Card",
    "Crystal 7 Automap Card",
    "Crystal 8 Automap Card",
    "Crystal Access Card",
    "Sighting Mechanism",
    "Aiming Mechanism",
    "Level 3 Beam Upgrade",
    "Level 3 Prod Upgrade",
    "Beam Accuracy Upgrade",
    "Prod Accuracy Upgrade",
    "Rapid Kill Card",
    "2 Up Card",
    "2 Down Card",
    "Nut",
    "Bolt",
    "Tin Can",
    "Xtcy Chip Viewer",
    "Puzzle Board",
    "String",
    "Codpiece of Agility",
    "Razor Bracer",
    "Spiked Bracer",
    "Crows Feather",
    "Book of Sub Quests",
    "Egg",
    "Grenade",
    "Crow Skull",
    "Stem Cells",
    "Memory Stick 0",
    "Memory Stick 1",
    "Memory Stick 2",
    "Memory Stick 3",
    "Memory Stick 4",
    "Memory Stick 5",
    "Memory Stick 6",
    "Memory Stick 7",
    "Memory Stick 8",
    "Memory Stick 9",
};

// A name does not identify a VIP; its number does.
const char* const kVipNames[] = {
    "Dark Hemp Piper",
    "Glebb",
    "The Real You",
    "Regenner",
    "Regenner",
    "Regenner",
    "Regenner",
    "Regenner",
    "Regenner",
    "Regenner",
    "Regenner",
    "Even Harbek",
    "Morvo",
    "Sethric",
    "Ysmeralt",
    "Mr Nobody",
    "Gnome",
    "Virtual Dude",
    "Bocko",
    "Zandu",
    "Dark Lord",
    "Enigma Master",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Cube",
    "Gay Dog Sparky",
    "Big Gay Bexor",
    "Ozzo the Dark Elf",
    "Wendo and Kurtax",
    "Badger",
    "Dougal",
    "Quilla",
    "Natural Spring",
    "Old Man",
    "Old Woman",
    "Sulphur Pit Survivor",
    "Crow Lord",
    "Egg Layer",
    "Incubator",
    "Up Elevator Shaft",
    "Down Elevator Shaft",
    "Warp 1",
    "Warp 2",
    "Warp 3",
    "Warp 4",
    "Warp 5",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Obelisk",
    "Crystalline Goblin",
    "Surgery",
    "PR",
    "Stairs leading Up",
    "Stairs leading Up",
    "Stairs leading Down",
    "Stairs leading Down",
    "Stairs leading Up",
    "Stairs leading Up",
    "Stairs leading Down",
    "Stairs leading Down",
    "Stairs leading Up",
    "Stairs leading Down",
    "Occult Teacher",
    "Research Teacher",
    "Teacher",
    "Teacher",
    "Teacher",
    "Teacher",
    "Teacher",
    "Teacher",
};

// Jewel kinds 0..7, then quartz and crystal.
const char* const kJewelNames[] = {
    "COINS",
    "GEMS",
    "OPALS",
    "PEARLS",
    "SAPPHIRES",
    "RUBIES",
    "EMERALDS",
    "DIAMONDS",
    "QUARTZ",
    "CRYSTAL",
};

// Indexed by Wisdom level.
const char* const kWisdomTitles[] = {
    "Stranger.",
    "Struggler.",
    "Follower.",
    "Wanderer.",
    "Seeker.",
    "Searcher.",
    "Gamma Man.",
    "Epsilon.",
    "Delta Man.",
    "Beta Man.",
    "Alpha Man.",
    "Omega Man.",
    "Pye Man.",
    "Theta Man.",
    "Voyeur.",
    "Sand Man.",
    "Fighter.",
    "Centurion.",
    "Valdorus.",
    "Grobbus Tonkus.",
    "Whisperer.",
    "Chan Man.",
    "Rock Breaker.",
    "Ferravin.",
    "La'Mancha.",
    "Thinker.",
    "Chan Epsil.",
    "Laz Delta.",
    "Dude Delta.",
    "Farta Beta.",
    "Bloke Beta.",
    "Hetro Alpha.",
    "Crusader.",
    "Jumbuck.",
    "Sound.",
    "Serious.",
    "Slaughterer.",
    "Spod.",
    "Terminator.",
    "Cleanser.",
    "The Cleaner.",
    "Mind Blower.",
    "Over Drive.",
    "Interstellar.",
    "King Bongo.",
    "Radio Head.",
    "Star Man.",
    "Superior.",
    "Super Being.",
    "Mother Fuck.",
    "Yin and Yan.",
    "Dick Bender.",
    "Bum Hole.",
    "Mind Fuck.",
    "Feng Shai.",
    "Tolmeru.",
    "Bung Hole.",
    "Gaseous.",
    "Nebulous.",
    "Elemental.",
    "Stubbie.",
    "Butt Hole.",
    "Cerebral.",
    "Arthurian.",
    "God Head.",
    "Butt Plug.",
    "Lumbo.",
    "Ra.",
    "Angellus.",
    "Q.",
    "Life Blood.",
    "Butt Head.",
};

// Four lines for each of the tableaus 0..5, padded so they line up.
const char* const kTableauTextA[] = {
    "    There are said to be Seven Archangels on the side of Zorvanne. And",
    "    Each was given a Planet from which each would derive their power. ",
    "    This is the Home Planet of The Black Archangel. You must defeat   ",
    "    The Dark Sorcerer before the joining of the Twin Moons ...        ",
    "      Then there was the time of creation from chaos to ordinance ... ",
    "      This is the time of decay from ordinance to chaos...            ",
    "      For a fleeting moment you see dark men pondering these arcane   ",
    "      Magics and Evils, gathered as if watching an unfolding Prophecy!",
    "       Before the time of the Sorcerers: the Dark Lords, there were no",
    "         Heavenly Bodies, no Life, no Orb which could Create ...      ",
    "       Merely, a uniform radiant fireball filling all of space ...    ",
    "         Find the Orb Of Creation and deliver us from the twin moons. ",
    "  The First Archangels to be formed were called The Sorcerer Of Fatal ",
    "  Laughter, The Sorcerer Of Night, The Unkempt, Lucifer The Darker,   ",
    "  The Dark Hemp Piper, The Black Sorcerer and The Ungrateful Sorcerer.",
    "  Competition was fierce between the Seven Dark Lords ...             ",
    "   Can you contemplate Creation, its beginnings lost in the eons of   ",
    "    time. The way to the Dwelling of Light in this Place of Zorvanne  ",
    "     is described in the Chapters of the long lost Dead Heart Scrolls.",
    "      Your presence is unnerving the Evil ones. Fulfill The Prophecy. ",
    "   The Prophecy speaks of a Stranger entering the House of Zorvanne.  ",
    "    This stranger Unites with the Dark One who resisted the Pull Of   ",
    "     Evil. It is said their First Meeting was in the House Of Mirrors.",
    "      The Dark Lords are threatened ... Your Quest is the Prophecy ...",
};

// Four lines for each of the tableaus 6..9.
// Kept: the first line is 66 characters where its siblings are padded to 70.
const char* const kTableauTextB[] = {
    "      There is a law of the Universe that balances evil with good,",
    "       entropy with disentropy. He who sacrifices his flesh on the    ",
    "        altar of the Dark Ones can reverse a Universe plunged into    ",
    "         chaos. This is the ancient Prophecy of the Scales Of Time ...",
    "  The secret of the Caves which lie on Floors Above you is ...        ",
    "      Keep going Up ... Entities are protected There ...              ",
    "           The Real landscape of mazes are revealed by Virtual        ",
    "               Technologies ... Room Coordinates are of no use there. ",
    "  A Ghostly Tombstone doomed to drift the byways of a Strange Game ...",
    "   Find the last Resting Place of Morvo the Wizard, whom was found    ",
    "    Drawn and Quartered. His body parts strewn and lost in the evil   ",
    "     fabric of this monsterous structure. You Must Resurrect Him ...  ",
    "  Eons ago, when the last Conjuction Of Moons occured, The Unkempt    ",
    "   Sorcerer rose to become the Master of all other Sorcerers. Wielding",
    "   the Orb Of Creation, He became obsessed in making his own Universe.",
    "  He then created a species in His own Image to populate his Domain...",
};

// Spell L at entry L - 1; the soul cost is right-aligned.
const char* const kSpellNames[] = {
    " 401xtcy - Occultism 1: Trap Escape!               15 Souls.",
    " 401xtcy - Occultism 2: Walk Through Walls!        24 Souls.",
    " 401xtcy - Occultism 3: Tower Heal!                33 Souls.",
    " 401xtcy - Occultism 4: Sulphur Heal!              42 Souls.",
    " 401xtcy - Occultism 5: Temporal Lobe Burn!        51 Souls.",
    " 401xtcy - Occultism 6: Higher Lobe Burn!          60 Souls.",
    " 401xtcy - Occultism 7: Greater Tower Heal!        69 Souls.",
    " 401xtcy - Occultism 8: Mega Sulphur Heal!         78 Souls.",
    " 401xtcy - Occultism 9: Kinky Tower Heal!          87 Souls.",
    " 401xtcy - Occultism 10: Sexy Sulphur Heal!        96 Souls.",
    " 401xtcy - Occultism 11: Teleport Zandu!          105 Souls.",
    " 401xtcy - Occultism 12: Teleport Bocko!          114 Souls.",
};

// Research topic t at entry t - 1.
const char* const kResearchNames[] = {
    " 402xtcy - Brainstormage 1: Virus Protection Program!",
    " 402xtcy - Brainstormage 2: Alchemy!",
    " 402xtcy - Brainstormage 3: Surgical Knowledge!",
    " 402xtcy - Brainstormage 4: Warfare Tactics!",
    " 402xtcy - Brainstormage 5: Super Alchemy!",
    " 402xtcy - Brainstormage 6: Bacteria Protection Program!",
    " 402xtcy - Brainstormage 7: Crystal Healing!",
    " 402xtcy - Brainstormage 8: Portal!",
    " 402xtcy - Brainstormage 9: Twin Moon!",
};

// Direction code d (1 NW .. 10 Down) at entry d - 1.
const char* const kDirectionNames[] = {
    "Northwest",
    "North",
    "Northeast",
    "East",
    "Southeast",
    "South",
    "Southwest",
    "West",
    "Up",
    "Down",
};

// By pit entity level.
const char* const kSulphurKindNames[] = {
    "Peasant",
    "Hyena",
    "Gibon",
    "Panther",
    "Tiger",
    "Giraffe",
    "Penguin",
    "Beast Elder",
    "Beast Offspring",
    "Elemental",
};

// By pit entity level.
const char* const kCrystalKindNames[] = {
    "Wall Climber",
    "Spider",
    "Tower Pest",
    "Giant Spider",
    "Mutant Spider",
    "Zorvanne Widow",
    "Shadow Crawler",
    "Creepie",
    "Beast",
    "Elemental",
};

// ---------------------------------------------------------------------------
// Chip help lines (each starts with a blank)

// One line for each attribute chip type, 101xtcy to 113xtcy.
const char* const kChipHelp1xx[] = {
    " - Initiative adds +10 to Maximum Stamina and decides Order of Combat!",
    " - Strength is critical in the Stamina Kill Return Rate and Agility!",
    " - This chip adds +1 to your Right Handed Damage ability!",
    " - This chip adds +1 to your Left Handed Damage ability!",
    " - Defence is your percentage ability to Repell attacks!",
    " - Increases your Maximum Stamina +5 and current Stamina increases by your Wisdom!",
    " - Reduces all future Research by 5 days and gives a 3 day reduction on current Research!",
    " - Increases your Souls +98 and thereby, your Occult Powers!",
    " - This chip is Armour +1 which is a MUST in your Quest for Invinciblity!",
    " - This chip increases your Stamina Regen rate when in the Sulpur Pits!",
    " - This chip increases your Throb chance with your Right Hand!",
    " - This chip increases your Crackle chance with your Left Hand!",
    " - This chip increases your Occult Powers by +6!",
};

// Tables of the chip types with levels: entry 0 is the header, entry k the line of
// level k. Each holds exactly as many level lines as the type's level limit.
const char* const kChipHelp201[] = {
    " - The Head Up Device (Hud) will automatically display ...",
    " Chip 1: Normal exits.",
    " Chip 2: Bowel exits.",
    " Chip 3: Abbey exits.",
    " Chip 4: Sulphur Pit exits.",
    " Chip 5: House exits.",
    " Chip 6: Crystal Platform exits.",
    " Chip 7: Floor 36/40 exits.",
    " Chip 8: Floor 41/44 exits.",
    " Chip 9: Floor 45/49 exits.",
    " Chip 10: Floor 50+ exits.",
};

// Ten level lines follow the header, matching the (10) limit in this type's title, so the table
// holds 11 entries in all.
const char* const kChipHelp202[] = {
    " - EXTREMELY IMPORTANT CHIP! The HUD will automatically display a ...",
    " Chip 1: Crow Lord Floor alert message.",
    " Chip 2: Head Honcho Floor alert message.",
    " Chip 3: Soul Floor alert message.",
    " Chip 4: Even Harbek Floor alert message.",
    " Chip 5: Dark Hemp Piper Floor alert message.",
    " Chip 6: Glebb and Emigma Master Floor alert message.",
    " Chip 7: Morvo and Wendo Floor alert message.",
    " Chip 8: Big Gay Bexor and Badger Floor alert message.",
    " Chip 9: Cube alert message.",
    " Chip 10: Surgery alert message.",
};

// Six level lines after the header, matching the (6) limit; entries 1 to 4 speak of the automap
// and 5 and 6 of Hud messages.
const char* const kChipHelp203[] = {
    " - Displays ...",
    " Chip 1: 1 trap on automap.",
    " Chip 2: 2 traps on automap.",
    " Chip 3: 3 traps on automap.",
    " Chip 4: All traps on automap.",
    " Chip 5: Down trap Hud message.",
    " Chip 6: Up trap Hud message.",
};

// Eight level lines after the header, matching the (8) limit, so the table holds nine entries.
const char* const kChipHelp204[] = {
    " - Will map secret passages on the Automap for ...",
    " Chip 1: Cave 1 Ups and Downs.",
    " Chip 2: Abbey of Saints Up and Downs.",
    " Chip 3: the Sulphur Pits.",
    " Chip 4: Cave 2 Ups and Downs.",
    " Chip 5: the House Of Mirrors.",
    " Chip 6: the Crystal Platforms.",
    " Chip 7: Cave 3 Ups and Downs.",
    " Chip 8: floor 40+.",
};

// Ten level lines after the header, matching the (10) limit, so the table holds 11 entries.
const char* const kChipHelp205[] = {
    " - By Right Clicking on the compass, you can Zone (scan) into adjacent rooms in ...",
    " Chip 1: General.",
    " Chip 2: the Bowels.",
    " Chip 3: the Abbey.",
    " Chip 4: the Sulphur Pits.",
    " Chip 5: the House.",
    " Chip 6: the Crystal Platforms.",
    " Chip 7: Floors 36/40.",
    " Chip 8: Floors 41/44.",
    " Chip 9: Floors 45/49.",
    " Chip 10: Floors 50+.",
};

// Seven level lines after the header, matching the (7) limit of the Area Access title.
const char* const kChipHelp206[] = {
    " - EXTREMELY IMPORTANT CHIP! The Sulphur Pits are accessed from Floor zero ...",
    " Chip 1: Access to North Wind Rd.",
    " Chip 2: Access to East Wind Rd.",
    " Chip 3: Access to South Wind Rd.",
    " Chip 4: Access to West Wind Rd.",
    " Chip 5: Access to Crystal Platforms.",
    " Chip 6: Secret Access to Crystal Platform 5.",
    " Chip 7: Access to Babylon.",
};

// The longest level table: seventeen level lines after the header, matching the (17) limit, for 18
// entries in all.
const char* const kChipHelp301[] = {
    " - These functions are Self Activated, obtained from Head Honchos ...",
    " Chip 1: Display moves remaining to Dream, on the Night Moves command.",
    " Chip 2: Display Stamina in the North Wind Road.",
    " Chip 3: Display Glebb in the Sulphur Pits.",
    " Chip 4: Enable Toadstool in the Sulphur Pits.",
    " Chip 5: Enable lucky Mould in the Sulphur Pits.",
    " Chip 6: Display Stamina in the East Wind Road.",
    " Chip 7: Display Stamina in the South Wind Road.",
    " Chip 8: Display Stamina in the West Wind Road.",
    " Chip 9: Stabilise Vortexes < floor 27.",
    " Chip 10: Enhance Toadstool for Crystal Platforms.",
    " Chip 11: +1 lucky Mould enhancement.",
    " Chip 12: Enable lucky Mould in the Crystal Platforms.",
    " Chip 13: Stabilise Vortexes > floor 26.",
    " Chip 14: Display Stamina in Crystal Platforms.",
    " Chip 15: Display Toadstool in Babylon.",
    " Chip 16: Enable lucky Mould in Babylon.",
    " Chip 17: Display Stamina in Babylon.",
};

// Eight level lines after the header, one for each Personal Statistic message, matching the (8)
// limit.
const char* const kChipHelp302[] = {
    " - Activated from the Interactives menu and selecting the Personal Monitoring System.",
    " Chip 1: Personal Statistic 1 message.",
    " Chip 2: Personal Statistic 2 message.",
    " Chip 3: Personal Statistic 3 message.",
    " Chip 4: Personal Statistic 4 message.",
    " Chip 5: Personal Statistic 5 message.",
    " Chip 6: Personal Statistic 6 message.",
    " Chip 7: Personal Statistic 7 message.",
    " Chip 8: Personal Statistic 8 message.",
};

// Seven level lines after the header, matching the (7) limit of the Damage Reporting title.
const char* const kChipHelp303[] = {
    " - These messages will replace your ordinary Combat messages ...",
    " Chip 1: Damage sustained Combat message.",
    " Chip 2: Right Hand Damage Meted Out, Combat message.",
    " Chip 3: Left Hand Damage Meted Out, Combat message.",
    " Chip 4: Damage Incurred, Armour Report Combat message.",
    " Chip 5: Regenner Damage Reporting.",
    " Chip 6: Dingo Damage Reporting.",
    " Chip 7: Entity Armour Rolls.",
};

// Level L here describes the same spell as kSpellNames entry L - 1, in the same order; the soul
// cost shown there is 15 + 9 * (L - 1), so level 11 costs 105 and level 12 costs 114.
const char* const kChipHelp401[] = {
    " - Activated by using the Occultism option on the Advanced menu ...",
    " Chip 1:  Trap Escape - (escape from Traps).",
    " Chip 2:  Walk Through Walls - (very handy).",
    " Chip 3:  Tower Heal - (+11 Stamina within the Tower).",
    " Chip 4:  Sulphur Heal - (+11 Stamina in Sulphur/Crystal Pits).",
    " Chip 5:  Temporal Lobe Burn - (50 damage versus normal entities).",
    " Chip 6:  Higher Lobe Burn - (50 damage vs Head Honchos and Regenners).",
    " Chip 7:  Greater Tower Heal - (+32 Stamina within the Tower).",
    " Chip 8:  Mega Sulphur Heal - (+32 Stamina in Sulphur/Crystal Pits).",
    " Chip 9:  Kinky Tower Heal - (+57 Stamina within the Tower).",
    " Chip 10: Sexy Sulphur Heal - (+57 Stamina in Sulphur/Crystal Pits).",
    " Chip 11: Teleport Zandu - (Teleports Zandu to you).",
    " Chip 12: Teleport Bocko - (Teleports Bocko to you).",
};

// Nine level lines after the header, matching the (9) limit; level k is at entry k, just as
// research topic k is at entry k - 1 of kResearchNames.
const char* const kChipHelp402[] = {
    " - You can initiate Research from the Brainstormage option of the Advanced menu ...",
    " Chip 1: Virus Protection Program.",
    " Chip 2: Alchemy (3 to 1) Ability, allows use of the Convert verb.",
    " Chip 3: Surgical Knowledge.",
    " Chip 4: Warfare Tactics, allows use of Temporal Lobe Burn command.",
    " Chip 5: Super Alchemy (2 to 1) Research.",
    " Chip 6: Crystal Healing, allows healing spells in the Crystal Platforms.",
    " Chip 7: Bacterial Infection Protection Program.",
    " Chip 8: Portal Research, allows Teleport spell.",
    " Chip 9: Twin Moon Research ().",
};

// This header line is the same text as the 502 header, so both level tables open with one shared
// explanation.
const char* const kChipHelp501[] = {
    " - The sum of 501 and 502 chips = % Sliding Tackle chance in Combat ...",
    " Chip 1: Entity Detection for tower rooms north and south of you.",
    " Chip 2: Entity Detection for tower rooms east and west of you.",
    " Chip 3: Include Sulphur lifeforms on entity database.",
    " Chip 4: Include Sulphur regenners on entity database.",
    " Chip 5: Entity Detection for tower rooms northeast and northwest of you.",
    " Chip 6: Entity Detection for tower rooms southeast and southwest of you.",
    " Chip 7: Include Crystal lifeforms on entity database.",
    " Chip 8: Include Crystal regenners on entity database.",
    " Chip 9: Entity Detection for the floor above and below you.",
    " Chip 10: Entity Detection for all rooms on the floor.",
};

// Eight level lines after the header, matching the (8) limit of the Creature Attribute title.
const char* const kChipHelp502[] = {
    " - The sum of 501 and 502 chips = % Sliding Tackle chance in Combat ...",
    " Chip 1: Entity Attribute message 1.",
    " Chip 2: Include Head Honchos on entity database.",
    " Chip 3: Entity Attribute message 2.",
    " Chip 4: Include Sulphur lifeforms on entity database.",
    " Chip 5: Entity Attribute message 3.",
    " Chip 6: Include Crystal lifeforms on entity database.",
    " Chip 7: Entity Attribute message 4.",
    " Chip 8: Entity Attribute message 5.",
};

// The twelve levels come in groups of four per step size: 2nd chip up, 2nd chip down, 1st chip up,
// 1st chip down. Level 5 is therefore the 2nd chip +2, and level 12 the 1st chip -3.
const char* const kChipHelp601[] = {
    " - Activated from the Interactives menu and selecting the Flip Chips.",
    " Chip 1: Flip Bockuss 2nd Chip +1.",
    " Chip 2: Flip Bockuss 2nd Chip -1.",
    " Chip 3: Flip Bockuss 1st Chip +1.",
    " Chip 4: Flip Bockuss 1st Chip -1.",
    " Chip 5: Flip Bockuss 2nd Chip +2.",
    " Chip 6: Flip Bockuss 2nd Chip -2.",
    " Chip 7: Flip Bockuss 1st Chip +2.",
    " Chip 8: Flip Bockuss 1st Chip -2.",
    " Chip 9: Flip Bockuss 2nd Chip +3.",
    " Chip 10: Flip Bockuss 2nd Chip -3.",
    " Chip 11: Flip Bockuss 1st Chip +3.",
    " Chip 12: Flip Bockuss 1st Chip -3.",
};

// A header and a line for each of 602xtcy, 701xtcy, 702xtcy, 703xtcy and 704xtcy.
const char* const kChipHelp602[] = {
    " - Activated from the Interactives menu and selecting the Hack option.",
    " Hack will allow you to hack into computer systems ...",
    " - Automatically activated during combat.",
    " +1 to your Bazooka accuracy ...",
    " - Automatically activated during combat.",
    " +1 to your Right Hand accuracy ...",
    " - Automatically activated during combat.",
    " +1 to your Left Hand accuracy ...",
    " - Automatically gives you stamina when inside the Crystal Platforms.",
    " Increases your crystal evolutionary instincts ...",
};
// clang-format on

template <std::size_t N>
NumTable Numbers(const std::int32_t (&list)[N]) {
    // N is deduced from the array reference, so the vector always holds the whole list and no
    // count can fall out of step with it; kCaveFloors, for example, yields three elements.
    return NumTable(std::vector<std::int32_t>(list, list + N));
}

// Works like Numbers, but builds a table of Stat elements for the combatant lists.
template <std::size_t N>
StatTable Stats(const std::int32_t (&list)[N]) {
    // The vector range constructor builds one Stat from each int32_t in order, so the 13 entries
    // keep their indices.
    return StatTable(std::vector<Stat>(list, list + N));
}

// The count defaults to the whole array; callers pass a smaller one to take only a leading part of
// the list.
template <std::size_t N>
TextTable Texts(const char* const (&list)[N], std::size_t count = N) {
    // The count is clamped to N, so a count that is too large copies the whole array without
    // reading past its end, and a count of 0 gives an empty table. Each pointer becomes a
    // std::string holding the characters up to its terminator, so every leading and padding blank
    // is kept.
    return TextTable(std::vector<std::string>(list, list + (count < N ? count : N)));
}

}  // namespace

// Each call returns a new table of the eight starting lives, indexed by tribe; BuildNumberTables
// fills RegennerLife through this function, so both give the same start values.
NumTable StartRegennerLife() { return Numbers(kRegennerLife); }

// Every call assigns a new table to each field, so the hero's entries and the regenner lives,
// which change during play, are set back to their start values.
void BuildNumberTables(GameState& s) {
    // The seven combatant tables are each 13 entries long and share the index scheme described
    // above their arrays.
    s.Defence = Stats(kDefence);
    s.Initiative = Stats(kInitiative);
    s.StrikePower = Stats(kStrikePower);
    s.Strength = Stats(kStrength);
    s.KillBonus = Stats(kKillBonus);
    s.Stamina = Stats(kStamina);
    s.Armour = Stats(kArmour);

    // The sulphur tables are each 11 entries long and are read by pit entity level.
    s.SulphurDefence = Numbers(kSulphurDefence);
    s.SulphurNameRank = Numbers(kSulphurNameRank);
    s.SulphurStrike = Numbers(kSulphurStrike);
    s.SulphurSpare = Numbers(kSulphurSpare);
    s.SulphurYield = Numbers(kSulphurYield);
    s.SulphurHitPoints = Numbers(kSulphurHitPoints);
    s.SulphurArmour = Numbers(kSulphurArmour);

    // The crystal tables take the same 11-level shape; all of them except CrystalSpare come from
    // their own crystal arrays.
    s.CrystalDefence = Numbers(kCrystalDefence);
    s.CrystalNameRank = Numbers(kCrystalNameRank);
    s.CrystalStrike = Numbers(kCrystalStrike);
    s.CrystalSpare = Numbers(kSulphurSpare);  // the same list as the Sulphur one
    s.CrystalYield = Numbers(kCrystalYield);
    s.CrystalHitPoints = Numbers(kCrystalHitPoints);
    s.CrystalArmour = Numbers(kCrystalArmour);

    // Taken through StartRegennerLife, so these start lives come from the same list as every other
    // caller of that function.
    s.RegennerLife = StartRegennerLife();
    // The six salvo and defence tables that follow are each 8 entries long and are read by tribe,
    // alongside RegennerLife.
    s.SulphurRegennerDefence = Numbers(kSulphurRegennerDefence);
    s.SulphurSalvoCount = Numbers(kSulphurSalvoCount);
    s.SulphurSalvoDamage = Numbers(kSulphurSalvoDamage);
    s.CrystalRegennerDefence = Numbers(kCrystalRegennerDefence);
    s.CrystalSalvoCount = Numbers(kCrystalSalvoCount);
    s.CrystalSalvoDamage = Numbers(kCrystalSalvoDamage);

    // CaveFloors receives the three floor numbers unchanged.
    s.CaveFloors = Numbers(kCaveFloors);
}

// Copies every name list whole, except OldItemNames, which is a prefix of the item list; the lists
// are independent of each other, so their order here does not matter.
void BuildNameTables(GameState& s) {
    // ChipNames and ChipTitles both hold 32 entries in the same order, so entry i of one names the
    // type whose title is entry i of the other.
    s.ChipNames = Texts(kChipNames);
    // Seven adjectives, one for each entity copy.
    s.EntityAdjectives = Texts(kEntityAdjectives);
    s.SulphurKindNames = Texts(kSulphurKindNames);
    s.CrystalKindNames = Texts(kCrystalKindNames);
    // Forty-four names in four sets of eleven; set w covers entries 11w to 11w + 10.
    s.EntityNames = Texts(kEntityNames);
    s.WisdomTitles = Texts(kWisdomTitles);
    // Ten names: jewel kinds 0 to 7 first, then quartz at entry 8 and crystal at entry 9.
    s.JewelNames = Texts(kJewelNames);
    s.ItemNames = Texts(kItemNames);
    // The older, shorter item list (its first 141 names); nothing reads it any more,
    // but it is still part of the game state.
    s.OldItemNames = Texts(kItemNames, 141);
    // Entry n names VIP n; the eight regenners share entries 3 to 10, which is why tribe t maps to
    // VIP 3 + t.
    s.VipNames = Texts(kVipNames);
    s.ChipTitles = Texts(kChipTitles);
    // Tableau n, for n from 0 to 5, covers entries 4n to 4n + 3 here; tableau 2, for example,
    // reads entries 8 to 11.
    s.TableauTextA = Texts(kTableauTextA);
    // Tableau n, for n from 6 to 9, covers entries 4(n - 6) to 4(n - 6) + 3 of this table, so
    // tableau 7 reads entries 4 to 7.
    s.TableauTextB = Texts(kTableauTextB);
    s.SpellNames = Texts(kSpellNames);
    s.ResearchNames = Texts(kResearchNames);
    // Ten names, read at entry d - 1 for direction code d.
    s.DirectionNames = Texts(kDirectionNames);
}

// Each level table copied here holds a header and then its level lines, so its size is the level
// limit plus one; the two tables with no levels, 1xx and 602, follow their own layouts.
void BuildChipHelp(GameState& s) {
    // Thirteen lines with no header: entry i describes chip type 101 + i, so the Armour chip,
    // 109xtcy, is entry 8.
    s.ChipHelp1xx = Texts(kChipHelp1xx);
    s.ChipHelp201 = Texts(kChipHelp201);
    s.ChipHelp202 = Texts(kChipHelp202);
    s.ChipHelp203 = Texts(kChipHelp203);
    s.ChipHelp204 = Texts(kChipHelp204);
    s.ChipHelp205 = Texts(kChipHelp205);
    s.ChipHelp206 = Texts(kChipHelp206);
    s.ChipHelp301 = Texts(kChipHelp301);
    s.ChipHelp302 = Texts(kChipHelp302);
    s.ChipHelp303 = Texts(kChipHelp303);
    s.ChipHelp401 = Texts(kChipHelp401);
    s.ChipHelp402 = Texts(kChipHelp402);
    s.ChipHelp501 = Texts(kChipHelp501);
    s.ChipHelp502 = Texts(kChipHelp502);
    s.ChipHelp601 = Texts(kChipHelp601);
    // Ten entries in header and detail pairs: entries 0 and 1 describe 602xtcy, and pair j
    // (entries 2j and 2j + 1) describes 700 + j xtcy for j from 1 to 4.
    s.ChipHelp602 = Texts(kChipHelp602);
}

}  // namespace zorv
