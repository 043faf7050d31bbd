# Quest stage 8: in the Sulphur Pits on the West Wind Road, with 2 stamina left, the
# hero breathes the toxic fumes and loses 2: he dies, the pit timers stop with the
# regenners' and the restarted world finds him back in the tower.
login "Ann" ""
start
build MapSulphur
set Flags(0) 8
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(2,3,0,1) 42
set ItemLoc(52) 99
set ChipLevels(19) 4
set HeroRow 3
set HeroCol 0
set HeroX 40
set HeroY 340
print sounds
# North-west through the gateway.
click compass 15 15
print messages 7
print label Label8
print timers
set Stamina(11) 3
# The first breath takes 1.
rnd 0.1
tick OXYGEN_T
print messages 2
print Stamina(11)
print sounds
set Stamina(11) 2
# The second takes 2.
rnd 0.9
answer ok
tick OXYGEN_T
print dialogs
print sounds
print Flags(49)
print CurrentFloor
print HeroRow
print HeroCol
print Flags(0)
print timers
print label Label16
