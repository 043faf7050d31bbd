# For the screenshots: the hero on the North Wind Road of the Sulphur Pits, where he
# stumbles on the road's Dalekian regenner, which fires at once; it then walks to the
# square north of him. With ten 501xtcy chips the map shows it there and the road's
# tribe around him.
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
set VipFloor(3) 200
set VipRow(3) -2
set VipCol(3) 5
set Stamina(11) 120
set Defence(11) 30
set Armour(11) 2
# South-east onto the machine: its immediate salvo, one missile, a direct hit.
rnd 0.1 0.6 0.2 0.9
click compass 81 81
set ChipLevels(25) 10
set PitEntityFloor(0,1) 2
set PitEntityLevel(0,1) 2
set PitEntityLife(0,1) 50
set PitEntityRow(0,1) 1
set PitEntityCol(0,1) 1
set PitEntityFloor(0,2) 2
set PitEntityLevel(0,2) 3
set PitEntityLife(0,2) 60
set PitEntityRow(0,2) 4
set PitEntityCol(0,2) 4
set PitEntityFloor(0,3) 2
set PitEntityLevel(0,3) 1
set PitEntityLife(0,3) 40
set PitEntityRow(0,3) 0
set PitEntityCol(0,3) 2
# Its walk: north of the hero.
rnd 0.6
tick REGMOVE_T
print HeroRow
print HeroCol
print VipRow(3)
print VipCol(3)
print messages 12
