# The hero placed on square (-3, 2) of the Sulphur Pits, in road 0 north of the
# tower: zoning there draws the section of his road, with his marker and the tiles
# recorded around him.
login "Ann" ""
start
set Flags(49) -1
set CurrentFloor 2
set HeroRow -3
set HeroCol 2
set HeroX 240
set HeroY -260
set Flags(56) 0
set Flags(57) 2
set Flags(58) 2
set PitMapGrid(0,12,40) 297
set PitMapGrid(0,12,44) 1003
key Z
print ZoomView
print map
print messages 6
