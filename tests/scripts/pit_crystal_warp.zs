# Quest stage 17: the hero passes the gateway of floor 11's room (3, 5), which asks
# for nothing, onto Crystal Platform 5; with the platforms' cards of roads 2 and 0 he
# walks north-west to the warp square (-5, 0), steps off it, lands on (5, -2) of
# platform 2, and goes back into the tower from (5, -1) without any item.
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
set ItemLoc(115) 99
set ItemLoc(45) 99
set ChipLevels(17) 6
set CurrentFloor 11
set HeroRow 3
set HeroCol 5
set HeroX 540
set HeroY 340
set Exits(11,3,5,0) 1
print sounds
# North-east through the gateway.
click compass 81 15
print messages 4
print label Label8
print label Label16
print timers
print Flags(56)
print Flags(57)
print Flags(58)
print Flags(2)
# North-east, north-west three times, north, west, north-west twice, west.
click compass 81 15
click compass 15 15
click compass 15 15
print label Label8
click compass 15 15
click compass 48 15
key Left
click compass 15 15
click compass 15 15
key Left
print HeroRow
print HeroCol
print label Label8
print map
# Off the warp square, whichever way.
key Down
print messages 3
print HeroRow
print HeroCol
print HeroX
print HeroY
print Flags(56)
print Flags(57)
print Flags(58)
print label Label8
print Flags(221)
print Flags(17)
# East, then north-east through the way back into room (4, 0).
key Right
click compass 81 15
print messages 5
print dialogs
print Flags(49)
print CurrentFloor
print HeroRow
print HeroCol
print label Label8
print label Label16
print timers
