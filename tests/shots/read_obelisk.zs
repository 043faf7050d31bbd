# For the screenshots: the hero on the North Wind Road of the Sulphur Pits after a walk
# with the road's automap card, an obelisk standing on his square: R and its Obelisk
# line in the window show where he is on the overview of the pits.
login "Ann" ""
start
build MapSulphur
set Flags(0) 8
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(2,0,3,2) 42
set ItemLoc(49) 99
set ItemLoc(45) 99
set ChipLevels(19) 1
set ChipLevels(17) 3
set ChipLevels(14) 4
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(2,0,3,0) 1
key Up
key Left
key Left
click compass 81 15
key Left
key Up
click compass 15 15
click compass 81 15
key Down
click compass 81 15
key Right
click compass 81 81
click compass 15 81
key Down
click compass 81 15
set PitEntityFloor(0,0) 2
set PitEntityLevel(0,0) 4
set PitEntityLife(0,0) 70
set PitEntityRow(0,0) 3
set PitEntityCol(0,0) 5
set PitExits(0,3,11,0) 12
click compass 81 81
set VipFloor(57) 2
set VipRow(57) -2
set VipCol(57) 5
