# The elevator between floors 14 and 15 (Interactions, Activate Object, "Button"): up
# from floor 14 into a trap room, which hurts once, and down again. Each ride is a move
# and marks the arrival room seen.
login "Ann" ""
start
print dialogs
set CurrentFloor 14
set HeroRow 2
set HeroCol 2
set HeroX 240
set HeroY 240
set Exits(14,2,2,0) 1
set TrapFloor(0) 15
set TrapRow(0) 2
set TrapCol(0) 2
set Stamina(11) 50
print Flags(17)
answer dbl "Button"
menu mnuCompObject
print dialogs
print messages 7
print sounds
print CurrentFloor
print label Label8
print Flags(202)
print Flags(17)
print Exits(15,2,2,0)
print Stamina(11)
print map
answer dbl "Button"
menu mnuCompObject
print dialogs
print messages 5
print CurrentFloor
print label Label8
print Flags(17)
print Stamina(11)
