# The first crow of a game. On floor 8 (shown as 6) the hero steps south into the room
# where crow 0 perches, carrying three things below a hundred and his backpack. The
# crow pecks him, leaves its feather, sends the Crows Nest down to the Bowels, takes
# the two lowest-numbered things he carries (never the backpack) and hides them in rooms
# of the floor. Then it is gone for good.
login "Ann" ""
start
set Flags(207) 1
set Flags(236) 1
set Flags(17) 5
set Flags(210) 1
set CurrentFloor 8
set HeroRow 1
set HeroCol 3
set HeroX 340
set HeroY 140
set Exits(8,1,3,0) 1
set Flags(233) 480
set Flags(234) 160
set ZoomTargetX 480
set ZoomTargetY 160
set Stamina(11) 30
set CrowFloor(0) 8
set CrowRow(0) 2
set CrowCol(0) 3
set ItemLoc(2) 99
set ItemLoc(6) 99
set ItemLoc(8) 99
set ItemLoc(40) 99
print sounds
key Down
settle
print HeroRow
print messages 5
print dialogs
print sounds
print Stamina(11)
print CrowFloor(0)
print Flags(140)
print ItemLoc(0)
print ItemRow(0)
print ItemCol(0)
print ItemLoc(136)
print ItemRow(136)
print ItemCol(136)
print ItemLoc(2)
print ItemRow(2)
print ItemCol(2)
print ItemLoc(8)
print ItemRow(8)
print ItemCol(8)
print ItemLoc(6)
print ItemLoc(40)
print MapGrid(8,11,18)
# Zoning the room finds no crow: it left for good.
key Z
print messages 6
print dialogs
print Stamina(11)
