# For the screenshots: on floor 22 (shown as 20), in the floor-map view, the hero
# stands west of a trap room (the same in every game). The screenshot block presses
# Right in the window: the trap's alert comes up over the dose.
login "Ann" ""
start
set Flags(17) 5
set CurrentFloor 22
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(22,0,3,0) 1
set Exits(22,1,3,0) 1
set Stamina(11) 30
# The floor label and the message window show where he is (zoning as after a map
# card puts the floor back on the status labels).
set Zoning -1
key Z
