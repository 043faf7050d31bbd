# For the screenshots: on floor 8 (shown as 6), in the floor-map view, the hero stands
# north of the room where the first crow of the game perches. The screenshot block
# presses Down in the window: the crow is painted over his new room as it speaks.
login "Ann" ""
start
set Flags(17) 5
set Flags(210) 1
set CurrentFloor 8
set HeroRow 1
set HeroCol 3
set HeroX 340
set HeroY 140
set Exits(8,1,3,0) 1
set Exits(8,1,2,0) 1
set Exits(8,2,2,0) 1
set Stamina(11) 30
set CrowFloor(0) 8
set CrowRow(0) 2
set CrowCol(0) 3
set ItemLoc(2) 99
set ItemLoc(8) 99
# The floor label and the message window show where he is (zoning as after a map
# card puts the floor back on the status labels).
set Zoning -1
key Z
