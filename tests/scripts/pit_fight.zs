# Quest stage 8 in the Sulphur Pits: a Black Quartz hyena shares the hero's square on
# the North Wind Road. It strikes at him once, then his right hand kills it; the Quartz
# Scooper takes its chunks with the deposit that lay there, and the blow is his first
# record. A second strike finds nobody.
login "Ann" ""
start
build MapSulphur
set Flags(0) 8
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(2,0,3,2) 42
set ItemLoc(49) 99
set ChipLevels(19) 1
set ItemLoc(64) 99
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(2,0,3,0) 1
key Up
set PitEntityFloor(0,0) 2
set PitEntityLevel(0,0) 1
set PitEntityLife(0,0) 12
set PitEntityRow(0,0) 4
set PitEntityCol(0,0) 3
set PitExits(0,4,9,0) 2
set Defence(11) 50
set Initiative(11) 20
set Flags(14) 20
set Flags(174) 100
set Flags(186) 0
print sounds
# The round: the hyena's strike is defended.
rnd 0.1
tick ROUND_T
print messages 1
# The hero's strike: never defended, 14 damage, no throb, 1 taken by the hyena's armour;
# the kill leaves two chunks and 1 Wisdom; the scoop finds a jewel of kind 2.
rnd 0.5 0.7 0.99 0.5 0.7 0.2 0.3
key K
print messages 9
print dialogs
print sounds
print PitEntityLife(0,0)
print PitExits(0,4,9,0)
print Flags(53)
print Flags(48)
print Flags(63)
print Flags(361)
print JewelCount(2)
print Flags(190)
tick STRIKE_T
key K
print messages 2
