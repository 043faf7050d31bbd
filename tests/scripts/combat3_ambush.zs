# The Crow Lord's ambush: the deal over his nest stands (Crow Lord stage 1) and the hero
# carries the nest, the sack and the toadstool onto floor 17 (shown as 15). At his next
# step the Crow Lord shows himself above him, a bolt costs 150 stamina, and the Oracle
# tells what he took back: the three items lie on floor 15 (shown as 13), the grenade
# on floor 21 (shown as 19). On the next step nothing more happens.
login "Ann" ""
start
set Flags(17) 5
set Flags(199) 1
set ItemLoc(0) 99
set ItemLoc(6) 99
set ItemLoc(9) 99
set Stamina(11) 200
set CurrentFloor 17
set HeroRow 1
set HeroCol 1
set HeroX 140
set HeroY 140
set Exits(17,1,1,0) 1
set Flags(233) 160
set Flags(234) 160
set ZoomTargetX 160
set ZoomTargetY 160
print sounds
key Down
settle
print dialogs
print messages 2
print sounds
print Stamina(11)
print Flags(199)
print ItemLoc(0)
print ItemRow(0)
print ItemCol(0)
print ItemLoc(6)
print ItemLoc(9)
print ItemLoc(139)
print map
key Up
settle
print dialogs
print Flags(199)
