#pragma once
// Names of the elements of the counter array `Flags` (0..999, signed 16-bit).
// Code reads and writes them as g.Flags(fl::MoveCount). True/false flags hold -1
// and 0; some one-time marks hold 1 instead. Elements not named here are unused
// and stay 0, apart from the few unnamed ones noted below.
#include <cstdint>

namespace zorv::fl {

inline constexpr int QuestNumber = 0;
inline constexpr int LeftHandDamage = 1;
inline constexpr int RoadMapShown = 2;
inline constexpr int DayEndMove = 3;
inline constexpr int Crackle = 4;
inline constexpr int DayNumber = 6;
inline constexpr int Intelligence = 7;
inline constexpr int ResearchDone = 8;
inline constexpr int Soulcast = 10;
inline constexpr int GenocideWisdom = 12;
inline constexpr int RightHandDamage = 14;
inline constexpr int MoveCount = 17;
inline constexpr int ZanduSpoken = 21;
inline constexpr int DingoWithHero = 23;
inline constexpr int Agility = 25;
inline constexpr int Souls = 26;
inline constexpr int WalkThroughWalls = 29;
inline constexpr int TrapEscape = 30;
inline constexpr int ResearchDaysLeft = 31;

// Research topics are numbered 1..9 in the research commands but 0..8 in
// `ResearchNames`. Topic t is done (999) in element ResearchTopicDone + t - 1,
// that is 31 + t; `ResearchNames` entry i belongs to ResearchTopicDone + i.
// Alchemy (topic 2) is element 33, Super Alchemy (topic 5) element 36.
inline constexpr int ResearchTopicDone = 32;
inline constexpr int ResearchTopicDoneLast = 40;

inline constexpr int QuartzWisdom = 48;
inline constexpr int InPits = 49;
inline constexpr int BockoChip1 = 51;
inline constexpr int BockoChip2 = 52;
inline constexpr int BlackQuartz = 53;
inline constexpr int EntityStepDie = 54;
inline constexpr int ZoneMode = 55;
inline constexpr int PitRoad = 56;
inline constexpr int HeroRoadRow = 57;
inline constexpr int HeroRoadCol = 58;
inline constexpr int SulphurPathMoves = 62;
inline constexpr int QuartzKills = 63;
inline constexpr int RealYouArmour = 64;
inline constexpr int LordsScattered = 66;
inline constexpr int WisdomLevel = 69;
inline constexpr int WireSwapDays = 72;
inline constexpr int GoblinHelped = 73;
inline constexpr int FlippedToday = 74;
inline constexpr int PitResetDone = 75;
inline constexpr int MissileFired = 77;
inline constexpr int RegennerWisdom = 78;
inline constexpr int SaveRevision = 80;
inline constexpr int HasVirus = 81;
inline constexpr int Hypnotised = 82;
inline constexpr int EntityCloaked = 83;
inline constexpr int SteroidBonus = 84;
inline constexpr int Throb = 86;
inline constexpr int HonchoFought = 87;
inline constexpr int Soulsuckage = 88;
inline constexpr int HeadHonchoKills = 89;
inline constexpr int MorvoDugUp = 90;
inline constexpr int HarbekStage = 91;
inline constexpr int WorkshopStage = 93;
inline constexpr int BarterChip1 = 94;
inline constexpr int BarterCount1 = 95;
inline constexpr int BarterChip2 = 96;
inline constexpr int BarterCount2 = 97;
inline constexpr int BarterChip3 = 98;
inline constexpr int BarterCount3 = 99;

// Head honcho n (0..35) is VIP number 100 + n; its life is element
// HonchoLife + n, so the element number equals the VIP number.
inline constexpr int HonchoLife = 100;
inline constexpr int HonchoLifeLast = 135;

inline constexpr int FirstCrowMet = 140;
inline constexpr int HonchoWisdom = 141;
inline constexpr int MouldLuck = 143;
inline constexpr int HighestFloor = 144;
inline constexpr int GnomeTrade = 145;
inline constexpr int SethricStage = 147;
inline constexpr int WorkshopDay = 160;
inline constexpr int HammerLevitated = 161;
inline constexpr int VirtualDudeStage = 162;
inline constexpr int ScribeCardOn = 163;
inline constexpr int DogCollared = 164;
inline constexpr int EnigmaStage = 166;
inline constexpr int HacksToday = 167;
inline constexpr int DingoPower = 168;
inline constexpr int RealYouStamina = 169;
inline constexpr int Crystal = 170;
inline constexpr int CrystalKills = 171;
inline constexpr int CrystalWisdom = 172;
inline constexpr int BazookaAccuracy = 173;
inline constexpr int RightHandAccuracy = 174;
inline constexpr int LeftHandAccuracy = 175;
inline constexpr int HasInfection = 176;
inline constexpr int BazookaAccuracyBonus = 177;
inline constexpr int RightHandAccuracyBonus = 178;
inline constexpr int LeftHandAccuracyBonus = 179;
inline constexpr int BadgerDone = 181;
inline constexpr int DougalStage = 182;
inline constexpr int TobbinStage = DougalStage;
inline constexpr int PromptColour = 184;
inline constexpr int AgilityBonus = 185;

// Best shot of attack category c (0..10) is element BestShotRecord + c; the
// bazooka's (category 8) is 194. The Dingo's categories live elsewhere:
// category 11 in DingoShotRecord, category 15 (the rabid Dingo) in
// RabidDingoShotRecord. Categories 12..14 have no record.
inline constexpr int BestShotRecord = 186;
inline constexpr int BestShotRecordLast = 196;

inline constexpr int StartStamped = 198;
inline constexpr int CrowLordStage = 199;
inline constexpr int QuillaDone = 200;
inline constexpr int OldManStage = 201;
inline constexpr int ObjectUsed = 202;
inline constexpr int ZanduHelpShown = 203;
inline constexpr int BockoHelpShown = 204;
inline constexpr int LeftFloor2 = 206;
inline constexpr int HotkeysSeen = 207;
inline constexpr int SoulExtracted = 208;
inline constexpr int EntityAttacked = 209;
inline constexpr int ItemTaken = 210;
inline constexpr int FirstTableauRead = 211;
inline constexpr int VipSpoken = 212;
inline constexpr int EntityWave = 213;
inline constexpr int DrawnRoad = 215;
inline constexpr int PrevRoadRow = 216;
inline constexpr int PrevRoadCol = 217;
inline constexpr int YsmeraltTimerOn = 218;
inline constexpr int MorvoStage = 219;
inline constexpr int EggLayerDone = 220;
inline constexpr int CrystalPathMoves = 221;
inline constexpr int DingoShotRecord = 222;
inline constexpr int WarpStage = 223;
inline constexpr int GoblinDone = 224;
inline constexpr int EggIncubation = 225;
inline constexpr int RabidDingoShotRecord = 226;
inline constexpr int RoomsRebuilt = 227;
inline constexpr int YsmeraltMet = 228;
inline constexpr int VirtualDudeMet = 229;
inline constexpr int GnomeMet = 230;
inline constexpr int QuickSaveMade = 231;
inline constexpr int AltSaveMade = 232;
inline constexpr int ZoomCameraX = 233;
inline constexpr int ZoomCameraY = 234;
inline constexpr int CharacterSprite = 235;
inline constexpr int CharacterChosen = 236;
inline constexpr int SubQuestBookDays = 237;

// Kills per pit entity level 0..8: element QuartzKillsByLevel + level
// (Sulphur Pits) and CrystalKillsByLevel + level (Crystal Platforms).
inline constexpr int QuartzKillsByLevel = 360;
inline constexpr int QuartzKillsByLevelLast = 368;
inline constexpr int CrystalKillsByLevel = 370;
inline constexpr int CrystalKillsByLevelLast = 378;

// Tableau t (0..9) has been read when element TableauRead + t holds 2.
inline constexpr int TableauRead = 490;
inline constexpr int TableauReadLast = 499;

// Security cells of the 14 cubes (cube k is VIP 22 + k), nine per cube:
// cell s (0..8) of cube k is element CubeLocks + 9 * k + s.
inline constexpr int CubeLocks = 600;
inline constexpr int CubeLocksLast = 725;

// Unnamed elements that are still written: 19, 68 and 180 get a start value
// below and are never read; 24, 28 and 154 are only cleared at each day's end.

// What a new game holds once its set-up ends; every other element is 0.
// 184 (PromptColour) is stored at the end of the set-up with the rest of the
// small state; storing it together with the others gives the same result.
//
// Not in this table, because their start value is not fixed here:
//   BockoChip1 (51)   random 0..15, drawn by the set-up after element 14
//   BockoChip2 (52)   random 16..31, drawn right after BockoChip1
//   SaveRevision (80) 12, left by the save-data upgrade LoadUpdates, which the
//                     set-up runs on the fresh world (it starts from 0)
//   RoomsRebuilt (227) 1, the same upgrade's one-time mark
//   ZoomCameraX (233) HeroCol * 160 (0 for the start room), from SetZoomHero
//   ZoomCameraY (234) HeroRow * 160 (480 for the start room), from SetZoomHero
//   StartStamped (198) set to 1 when the set-up stamps the start time, then
//                     cleared again when the set-up clears all elements: 0
struct FlagStart {
    int index;
    std::int16_t value;
};

// clang-format off
inline constexpr FlagStart FlagStartValues[] = {
    {RightHandDamage, 3},
    {DayEndMove, 30},
    {19, -1},
    {68, 10},
    {Agility, 50},
    {Soulcast, 40},
    {180, 300},
    {PromptColour, 14},
};
// clang-format on

}  // namespace zorv::fl
