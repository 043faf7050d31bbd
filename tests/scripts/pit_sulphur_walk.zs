# Quest stage 7: the hero passes the North Wind Road gateway of floor 2 into the
# Sulphur Pits, walks the road with its automap card (the trail stays on the road's
# map, a secret path shows with three 204xtcy chips) and goes back into the tower with
# the Tiger Testicles.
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
set ChipLevels(17) 3
set ItemLoc(54) 99
set ItemLoc(45) 99
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(2,0,3,0) 1
print sounds
key Up
print messages 11
print sounds
print label Label8
print label Label16
print timers
print Flags(49)
print Flags(56)
print HeroRow
print HeroCol
print HeroX
print HeroY
print Flags(57)
print Flags(58)
key Left
key Left
# North-east along the secret path.
click compass 81 15
print messages 4
print HeroRow
print HeroCol
print Flags(62)
print map
# Back south-west, east twice, and south through the way back.
click compass 15 81
key Right
key Right
key Down
print messages 7
print dialogs
print Flags(49)
print HeroRow
print HeroCol
print HeroX
print HeroY
print Flags(17)
print label Label8
print label Label16
print timers
print Exits(2,0,3,0)
# The trail kept on the road's map: the two steps west and the secret step north-east.
print PitMapGrid(0,22,45)
print PitMapGrid(0,22,40)
print PitMapGrid(0,20,39)
