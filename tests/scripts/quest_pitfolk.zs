# The folk of the Sulphur Pits. The hero passes the North Wind Road gateway of floor 2
# onto the square where the Old Man and the Old Woman squat together: before quest
# stage 8 they only give hints; at stage 8 one round of talks has the Old Man drop the
# Bazooka at the hero's feet and then the Old Woman the Radiation Gloves, each with
# the first-item tip in a dialog of its own before the conversation; afterwards both
# give advice. The Egg Layer hides her Egg once, the Survivor only warns.
login "Ann" ""
start
build MapSulphur
set Flags(0) 7
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(2,0,3,2) 42
set ItemLoc(49) 99
set ChipLevels(19) 1
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(2,0,3,0) 1
set VipRow(44) -1
set VipCol(44) 3
set VipRow(45) -1
set VipCol(45) 3
key Up
print HeroRow
print HeroCol
print Flags(49)
print dialogs
print sounds
key S
print dialogs
set Flags(0) 8
key S
print dialogs
print messages 10
print sounds
print Flags(201)
print ItemLoc(17)
print ItemRow(17)
print ItemCol(17)
print ItemLoc(67)
print ItemRow(67)
print ItemCol(67)
print PitMapGrid(0,21,48)
print map
key S
print dialogs
# The Old Woman alone before the Old Man has given.
set Flags(201) 0
set VipFloor(44) 77
key S
print dialogs
print Flags(201)
# The Egg Layer, then the Survivor, on the same square.
set VipFloor(45) 77
set VipRow(48) -1
set VipCol(48) 3
# The Egg's square (row 4, column -1), then the dialog's colour.
rnd 0.95 0.9 0
key S
print dialogs
print sounds
print Flags(220)
print ItemLoc(138)
print ItemRow(138)
print ItemCol(138)
set VipFloor(46) 2
set VipRow(46) -1
set VipCol(46) 3
key S
print dialogs
