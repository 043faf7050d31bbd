# For the screenshots: the Crow Lord's ambush. The deal over his nest stands and the
# hero, on floor 17 (shown as 15) in the floor-map view, carries the nest, the sack and
# the toadstool. The screenshot block presses Down in the window: the Crow Lord shows
# himself above the hero, the bolt strikes, and the Oracle tells what he took back.
login "Ann" ""
start
key Z
set Flags(17) 5
set Flags(199) 1
set ItemLoc(0) 99
set ItemLoc(6) 99
set ItemLoc(9) 99
set Stamina(11) 200
set CurrentFloor 17
set HeroRow 1
set HeroCol 2
set HeroX 240
set HeroY 140
set Exits(17,1,2,0) 1
set Exits(17,2,2,0) 1
set Exits(17,2,1,0) 1
set Exits(17,1,1,0) 1
# The floor label and the message window show where he is (zoning as after a map
# card puts the floor back on the status labels).
set Zoning -1
key Z
