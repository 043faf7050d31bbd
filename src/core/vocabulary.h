#pragma once
// The game's named numbers beside the flag names (fl::): every item, every Xtcy chip
// type and every VIP and head honcho by its name, so that no code needs a bare number.
// The names are the game's own (ItemNames, ChipNames, VipNames, EntityNames as the
// new-game set-up builds them), in its spelling, made into identifiers: each word
// capitalised, blanks and signs left out ("Orb Of Creation" is item::OrbOfCreation,
// "Gay Dogs Leash" item::GayDogsLeash). A name that starts with a digit spells it out
// ("2 Up Card" is item::TwoUpCard); a VIP name that several VIPs share takes their
// place among them, from 0 (the eight "Regenner" are vip::Regenner0 .. Regenner7).
// tests/core/test_vocabulary.cpp holds these names against the tables.

namespace zorv {

// Items 0..151: element n of ItemLoc, ItemRow, ItemCol (99 carried, 100 used up or
// handed over, 77 not in play) and entry n of ItemNames. The map icon of item n is
// tile 80 + n.
namespace item {

inline constexpr int CrowsNest = 0;
inline constexpr int OrbOfCreation = 1;
inline constexpr int ElectricProd = 2;
inline constexpr int FibreOpticSinglet = 3;
inline constexpr int DeathBeam = 4;
inline constexpr int FlamingTorch = 5;
inline constexpr int BackpackOfInfinity = 6;
inline constexpr int VortexMask = 7;
inline constexpr int LuckyMould = 8;
inline constexpr int MetallicToadstool = 9;
inline constexpr int RobotAutotrackCard = 10;
inline constexpr int LockOfLife = 11;
inline constexpr int CosmicShield = 12;
inline constexpr int PowerPendant = 13;
inline constexpr int DeadHeartScroll = 14;
inline constexpr int Level1BeamUpgrade = 15;
inline constexpr int CrystalMedallion = 16;
inline constexpr int Bazooka = 17;
inline constexpr int HolyScripture = 18;
inline constexpr int BreastPlate = 19;
inline constexpr int SilverKey = 20;
inline constexpr int EndowedBush = 21;
inline constexpr int SculpturedBong = 22;
inline constexpr int GoldZippo = 23;
inline constexpr int Microwave = 24;
inline constexpr int CeramicBowl = 25;
inline constexpr int Water = 26;
inline constexpr int VegemiteJar = 27;
inline constexpr int HerbiGrinder = 28;
inline constexpr int ShinyBatteries = 29;
inline constexpr int PipeTobacco = 30;
inline constexpr int BronzeCone = 31;
inline constexpr int HudVisor = 32;
inline constexpr int LeftHandUpgrade = 33;
inline constexpr int PrimaryAutomapCard = 34;
inline constexpr int FlyingCape = 35;
inline constexpr int IronLegArmour = 36;
inline constexpr int Level2BeamUpgrade = 37;
inline constexpr int ForearmArmour = 38;
inline constexpr int SoulExtractionDevice = 39;
inline constexpr int HighIntensityDischarge = 40;
inline constexpr int DroidAutotrackCard = 41;
inline constexpr int UpAutomapCard = 42;
inline constexpr int DownAutomapCard = 43;
inline constexpr int OxygenChewingGum = 44;
inline constexpr int NorthRoadAutomapCard = 45;
inline constexpr int EastRoadAutomapCard = 46;
inline constexpr int SouthRoadAutomapCard = 47;
inline constexpr int WestRoadAutomapCard = 48;
inline constexpr int PaperTiger = 49;
inline constexpr int BambooMonkey = 50;
inline constexpr int PorcellanOx = 51;
inline constexpr int ChinaDragon = 52;
inline constexpr int AutokillCard = 53;
inline constexpr int TigerTesticles = 54;
inline constexpr int MonkeysNuts = 55;
inline constexpr int OxTongue = 56;
inline constexpr int DragonClaw = 57;
inline constexpr int NortheastRoadAutomapCard = 58;
inline constexpr int SoutheastRoadAutomapCard = 59;
inline constexpr int SouthwestRoadAutomapCard = 60;
inline constexpr int NorthwestRoadAutomapCard = 61;
inline constexpr int BiotAutotrackCard = 62;
inline constexpr int ScribeCard = 63;
inline constexpr int QuartzScooper = 64;
inline constexpr int QuartzCollar = 65;
inline constexpr int JeweledChastityBelt = 66;
inline constexpr int RadiationGloves = 67;
inline constexpr int DirtVaporiser = 68;
inline constexpr int HammerOfHarmony = 69;
inline constexpr int LevitationOfLightness = 70;
inline constexpr int MorvosLiver = 71;
inline constexpr int MorvosHeart = 72;
inline constexpr int MorvosBrain = 73;
inline constexpr int MorvosSpinalCord = 74;
inline constexpr int MorvosIntestines = 75;
inline constexpr int MorvosLungs = 76;
inline constexpr int MorvosNervousSystem = 77;
inline constexpr int MorvosSoul = 78;
inline constexpr int MorvosTongue = 79;
inline constexpr int RealYouAlertBelt = 80;
inline constexpr int StarOfAgility = 81;
inline constexpr int CrossOfAgility = 82;
inline constexpr int CrescentOfAgility = 83;
inline constexpr int RoboticArm = 84;
inline constexpr int MechanicalHand = 85;
inline constexpr int IgnitionKey = 86;
inline constexpr int UnlockingDevice = 87;
inline constexpr int Underpants = 88;
inline constexpr int ArmouredLeathers = 89;
inline constexpr int CricketPads = 90;
inline constexpr int MorphineSyringe = 91;
inline constexpr int PendantOfAgility = 92;
inline constexpr int IconOfAgility = 93;
inline constexpr int BloodOfSethric = 94;
inline constexpr int GayDogsLeash = 95;
inline constexpr int DogCollar = 96;
inline constexpr int LeatherStrip = 97;
inline constexpr int LumpOfSteel = 98;
inline constexpr int HackerCable = 99;
inline constexpr int Journal = 100;
inline constexpr int SurgicalInstruments = 101;
inline constexpr int SeratedClaws = 102;
inline constexpr int BeltOfAgility = 103;
inline constexpr int EarringOfAgility = 104;
inline constexpr int ScribeEnhancer = 105;
inline constexpr int IvoryTusk = 106;
inline constexpr int IvoryFangs = 107;
inline constexpr int Crystal1AutomapCard = 108;
inline constexpr int Crystal2AutomapCard = 109;
inline constexpr int Crystal3AutomapCard = 110;
inline constexpr int Crystal4AutomapCard = 111;
inline constexpr int CrystalScooper = 112;
inline constexpr int Crystal5AutomapCard = 113;
inline constexpr int Crystal6AutomapCard = 114;
inline constexpr int Crystal7AutomapCard = 115;
inline constexpr int Crystal8AutomapCard = 116;
inline constexpr int CrystalAccessCard = 117;
inline constexpr int SightingMechanism = 118;
inline constexpr int AimingMechanism = 119;
inline constexpr int Level3BeamUpgrade = 120;
inline constexpr int Level3ProdUpgrade = 121;
inline constexpr int BeamAccuracyUpgrade = 122;
inline constexpr int ProdAccuracyUpgrade = 123;
inline constexpr int RapidKillCard = 124;
inline constexpr int TwoUpCard = 125;
inline constexpr int TwoDownCard = 126;
inline constexpr int Nut = 127;
inline constexpr int Bolt = 128;
inline constexpr int TinCan = 129;
inline constexpr int XtcyChipViewer = 130;
inline constexpr int PuzzleBoard = 131;
inline constexpr int String = 132;
inline constexpr int CodpieceOfAgility = 133;
inline constexpr int RazorBracer = 134;
inline constexpr int SpikedBracer = 135;
inline constexpr int CrowsFeather = 136;
inline constexpr int BookOfSubQuests = 137;
inline constexpr int Egg = 138;
inline constexpr int Grenade = 139;
inline constexpr int CrowSkull = 140;
inline constexpr int StemCells = 141;
inline constexpr int MemoryStick0 = 142;
inline constexpr int MemoryStick1 = 143;
inline constexpr int MemoryStick2 = 144;
inline constexpr int MemoryStick3 = 145;
inline constexpr int MemoryStick4 = 146;
inline constexpr int MemoryStick5 = 147;
inline constexpr int MemoryStick6 = 148;
inline constexpr int MemoryStick7 = 149;
inline constexpr int MemoryStick8 = 150;
inline constexpr int MemoryStick9 = 151;
inline constexpr int Count = 152;
}  // namespace item

// Xtcy chip types by their names: the number is the element of ChipLevels that counts
// the chips held of the type (1..32); its name is ChipNames(type - 1), its title
// ChipTitles(type - 1). Element 0 of ChipLevels holds the total.
namespace chip {
inline constexpr int Total = 0;
inline constexpr int Xtcy101 = 1;   // Initiative Attribute (u)
inline constexpr int Xtcy102 = 2;   // Strength Attribute (u)
inline constexpr int Xtcy103 = 3;   // Right Hand Damage Attribute (u)
inline constexpr int Xtcy104 = 4;   // Left Hand Damage Attribute (u)
inline constexpr int Xtcy105 = 5;   // Defence Attribute (u)
inline constexpr int Xtcy106 = 6;   // Stamina Attribute (u)
inline constexpr int Xtcy107 = 7;   // Intelligence Attribute (u)
inline constexpr int Xtcy108 = 8;   // Souls Attribute (u)
inline constexpr int Xtcy109 = 9;   // Armour Attribute (u)
inline constexpr int Xtcy110 = 10;  // Sulphur Evolutionary Attribute (11)
inline constexpr int Xtcy111 = 11;  // Throb Right Hand Attribute (u)
inline constexpr int Xtcy112 = 12;  // Crackle Left Hand Attribute (u)
inline constexpr int Xtcy113 = 13;  // Soulcast Attribute (u)
inline constexpr int Xtcy201 = 14;  // Exit Detection System Upgrade (10)
inline constexpr int Xtcy202 = 15;  // VIP Detection System Upgrade (10)
inline constexpr int Xtcy203 = 16;  // Trap Detection System Upgrade (6)
inline constexpr int Xtcy204 = 17;  // Secret Passage Automap Upgrade (8)
inline constexpr int Xtcy205 = 18;  // Zone Detection System Upgrade (10)
inline constexpr int Xtcy206 = 19;  // Area Access System Upgrade (7)
inline constexpr int Xtcy301 = 20;  // Consciousness System Upgrade (17)
inline constexpr int Xtcy302 = 21;  // Personal Reporting System Upgrade (8)
inline constexpr int Xtcy303 = 22;  // Damage Reporting System Upgrade (7)
inline constexpr int Xtcy401 = 23;  // Occultism System Upgrade (12)
inline constexpr int Xtcy402 = 24;  // Brainstormage System Upgrade (9)
inline constexpr int Xtcy501 = 25;  // Creature Detection System Upgrade (10)
inline constexpr int Xtcy502 = 26;  // Creature Attribute System Upgrade (8)
inline constexpr int Xtcy601 = 27;  // Flip Bockuss Chips System Upgrade (12)
inline constexpr int Xtcy602 = 28;  // Hack System Upgrade (9)
inline constexpr int Xtcy701 = 29;  // Bazooka Accuracy System Upgrade (u)
inline constexpr int Xtcy702 = 30;  // Right Hand Accuracy System Upgrade (u)
inline constexpr int Xtcy703 = 31;  // Left Hand Accuracy System Upgrade (u)
inline constexpr int Xtcy704 = 32;  // Crystal Evolutionary Attribute (11)
inline constexpr int Types = 32;
// The entry of ChipNames, ChipTitles and the chip help tables of a chip type.
constexpr int NameIndex(int type) { return type - 1; }
// The chip type of entry i of ChipNames.
constexpr int FromNameIndex(int i) { return i + 1; }
}  // namespace chip

// VIPs 0..93 and the head honchos 100..135: element n of VipFloor, VipRow, VipCol
// (77 absent). VIP n (0..93) is named VipNames(n); honcho 100 + h belongs to the tribe
// named EntityNames(h), and its life is element 100 + h of Flags (fl::HonchoLife).
namespace vip {
inline constexpr int DarkHempPiper = 0;
inline constexpr int Glebb = 1;
inline constexpr int TheRealYou = 2;
inline constexpr int Regenner0 = 3;
inline constexpr int Regenner1 = 4;
inline constexpr int Regenner2 = 5;
inline constexpr int Regenner3 = 6;
inline constexpr int Regenner4 = 7;
inline constexpr int Regenner5 = 8;
inline constexpr int Regenner6 = 9;
inline constexpr int Regenner7 = 10;
inline constexpr int EvenHarbek = 11;
inline constexpr int Morvo = 12;
inline constexpr int Sethric = 13;
inline constexpr int Ysmeralt = 14;
inline constexpr int MrNobody = 15;
inline constexpr int Gnome = 16;
inline constexpr int VirtualDude = 17;
inline constexpr int Bocko = 18;
inline constexpr int Zandu = 19;
inline constexpr int DarkLord = 20;
inline constexpr int EnigmaMaster = 21;
inline constexpr int Cube0 = 22;
inline constexpr int Cube1 = 23;
inline constexpr int Cube2 = 24;
inline constexpr int Cube3 = 25;
inline constexpr int Cube4 = 26;
inline constexpr int Cube5 = 27;
inline constexpr int Cube6 = 28;
inline constexpr int Cube7 = 29;
inline constexpr int Cube8 = 30;
inline constexpr int Cube9 = 31;
inline constexpr int Cube10 = 32;
inline constexpr int Cube11 = 33;
inline constexpr int Cube12 = 34;
inline constexpr int Cube13 = 35;
inline constexpr int GayDogSparky = 36;
inline constexpr int BigGayBexor = 37;
inline constexpr int OzzoTheDarkElf = 38;
inline constexpr int WendoAndKurtax = 39;
inline constexpr int Badger = 40;
inline constexpr int Dougal = 41;
inline constexpr int Quilla = 42;
inline constexpr int NaturalSpring = 43;
inline constexpr int OldMan = 44;
inline constexpr int OldWoman = 45;
inline constexpr int SulphurPitSurvivor = 46;
inline constexpr int CrowLord = 47;
inline constexpr int EggLayer = 48;
inline constexpr int Incubator = 49;
inline constexpr int UpElevatorShaft = 50;
inline constexpr int DownElevatorShaft = 51;
inline constexpr int Warp1 = 52;
inline constexpr int Warp2 = 53;
inline constexpr int Warp3 = 54;
inline constexpr int Warp4 = 55;
inline constexpr int Warp5 = 56;
inline constexpr int Obelisk0 = 57;
inline constexpr int Obelisk1 = 58;
inline constexpr int Obelisk2 = 59;
inline constexpr int Obelisk3 = 60;
inline constexpr int Obelisk4 = 61;
inline constexpr int Obelisk5 = 62;
inline constexpr int Obelisk6 = 63;
inline constexpr int Obelisk7 = 64;
inline constexpr int Obelisk8 = 65;
inline constexpr int Obelisk9 = 66;
inline constexpr int Obelisk10 = 67;
inline constexpr int Obelisk11 = 68;
inline constexpr int Obelisk12 = 69;
inline constexpr int Obelisk13 = 70;
inline constexpr int Obelisk14 = 71;
inline constexpr int Obelisk15 = 72;
inline constexpr int CrystallineGoblin = 73;
inline constexpr int Surgery = 74;
inline constexpr int PR = 75;
inline constexpr int StairsLeadingUp0 = 76;
inline constexpr int StairsLeadingUp1 = 77;
inline constexpr int StairsLeadingDown0 = 78;
inline constexpr int StairsLeadingDown1 = 79;
inline constexpr int StairsLeadingUp2 = 80;
inline constexpr int StairsLeadingUp3 = 81;
inline constexpr int StairsLeadingDown2 = 82;
inline constexpr int StairsLeadingDown3 = 83;
inline constexpr int StairsLeadingUp4 = 84;
inline constexpr int StairsLeadingDown4 = 85;
inline constexpr int OccultTeacher = 86;
inline constexpr int ResearchTeacher = 87;
inline constexpr int Teacher0 = 88;
inline constexpr int Teacher1 = 89;
inline constexpr int Teacher2 = 90;
inline constexpr int Teacher3 = 91;
inline constexpr int Teacher4 = 92;
inline constexpr int Teacher5 = 93;
inline constexpr int Count = 94;  // VIPs 0..93; 94..99 are never placed

// The VIPs of a kind, as numbered ranges.
inline constexpr int FirstRegenner = Regenner0, LastRegenner = Regenner7;  // the regenner of tribe t is 3 + t
inline constexpr int FirstCube = Cube0, LastCube = Cube13;                 // cube k is 22 + k
inline constexpr int FirstWarp = Warp1, LastWarp = Warp5;
inline constexpr int FirstObelisk = Obelisk0, LastObelisk = Obelisk15;
constexpr int Regenner(int tribe) { return FirstRegenner + tribe; }
constexpr int Cube(int k) { return FirstCube + k; }

// The head honchos, by the tribe each leads.
inline constexpr int BowelDwellerHoncho = 100;
inline constexpr int AssassinGothHoncho = 101;
inline constexpr int GrendixFreakHoncho = 102;
inline constexpr int HippieDrugdealerHoncho = 103;
inline constexpr int BastardSonHoncho = 104;
inline constexpr int StalkerTrollHoncho = 105;
inline constexpr int GrimGargoyleHoncho = 106;
inline constexpr int MadMinotaurHoncho = 107;
inline constexpr int PsychoPhoenixHoncho = 108;
inline constexpr int GreatUrbanGryphonHoncho = 109;
inline constexpr int ReflectoidManHoncho = 110;
inline constexpr int MutoidMutantHoncho = 111;
inline constexpr int DarkGreyDragonHoncho = 112;
inline constexpr int AngryAndroidHoncho = 113;
inline constexpr int LightGreyDragonHoncho = 114;
inline constexpr int ZoomingZombieHoncho = 115;
inline constexpr int WhiteDragonHoncho = 116;
inline constexpr int SeriousSkeletonHoncho = 117;
inline constexpr int GoldenDragonHoncho = 118;
inline constexpr int GiantGolemHoncho = 119;
inline constexpr int RedDragonHoncho = 120;
inline constexpr int ReflectoidMark2Honcho = 121;
inline constexpr int CloneOfStEbbardHoncho = 122;
inline constexpr int CloneOfStQuorinHoncho = 123;
inline constexpr int CloneOfStNinochHoncho = 124;
inline constexpr int CloneOfStUlbrecHoncho = 125;
inline constexpr int CloneOfStHadrelHoncho = 126;
inline constexpr int CloneOfStDorvishHoncho = 127;
inline constexpr int CloneOfStGauvrinHoncho = 128;
inline constexpr int CloneOfStKellochHoncho = 129;
inline constexpr int CloneOfStBrennolHoncho = 130;
inline constexpr int CloneOfStOzzoHoncho = 131;
inline constexpr int CloneOfStTarvelHoncho = 132;
inline constexpr int NightWatcherHoncho = 133;
inline constexpr int NightStalkerHoncho = 134;
inline constexpr int NightBreederHoncho = 135;
inline constexpr int FirstHoncho = BowelDwellerHoncho, LastHoncho = NightBreederHoncho;
// Honcho h (0..35), the number the combat tables and EntityNames use.
constexpr int Honcho(int h) { return FirstHoncho + h; }
}  // namespace vip

}  // namespace zorv
