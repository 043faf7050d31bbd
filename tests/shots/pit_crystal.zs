# For the screenshots: the hero on Crystal Platform 5 after a walk with the platform's
# two automap cards (the platforms he has stood on lit, the trail between them), a
# Crystal Zorvanne Widow on his square and crystal beside him.
login "Ann" ""
start
build MapSulphur
build MapCrystal
set Flags(0) 17
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(11,3,5,3) 67
set ItemLoc(113) 99
set ItemLoc(46) 99
set ChipLevels(17) 6
set ChipLevels(14) 6
set CurrentFloor 11
set HeroRow 3
set HeroCol 5
set HeroX 540
set HeroY 340
set Exits(11,3,5,0) 1
click compass 81 15
click compass 81 15
click compass 81 81
click compass 15 81
click compass 81 81
key Up
click compass 81 15
key Up
click compass 81 15
key Down
click compass 81 81
click compass 15 81
click compass 81 81
key Left
set PitEntityFloor(2,0) 11
set PitEntityLevel(2,0) 5
set PitEntityLife(2,0) 270
set PitEntityRow(2,0) 4
set PitEntityCol(2,0) 3
set PitExits(1,9,15,0) 7
key Left
