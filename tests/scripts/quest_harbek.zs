# Even Harbek's presents, his floors in turn: met on floor 15 where the game starts
# him, he hides the Star Of Agility in a room of that floor and goes on to floor 25,
# and so on through floors 2, 33, 0, 39, 0 and 45 to 52, keeping his room. On floor 2
# the hero walks into his room in the zoom view: the room check draws him, and when he
# vanishes his icon is painted over there and forgotten by the floor's map. After the
# eighth present he stays on floor 52, and on the map.
login "Ann" ""
start
print dialogs
print sounds
# Floor 15, room (4, 1). The present's room (row 2, column 3), then the colour.
set CurrentFloor 15
set HeroRow 4
set HeroCol 1
rnd 0.5 0.5 0
key S
print dialogs
print messages 2
print Flags(91)
print VipFloor(11)
print VipRow(11)
print VipCol(11)
print ItemLoc(81)
print ItemRow(81)
print ItemCol(81)
set CurrentFloor 25
rnd 0 0 0
key S
print dialogs
print Flags(91)
print VipFloor(11)
print ItemLoc(82)
print ItemRow(82)
print ItemCol(82)
# Back on floor 2 where the game began, a step south and one east into his room.
# Bocko and Zandu stay where they are, Even's step south off the floor is undone.
set CurrentFloor 2
set HeroRow 3
set HeroCol 0
rnd 0 0 0
key Down
settle
print dialogs
rnd 0 0 0
key Right
settle
print HeroRow
print HeroCol
print messages 4
print dialogs
print sounds
print MapGrid(2,23,6)
print map
rnd 0.99 0.99 0
key S
print dialogs
print Flags(91)
print VipFloor(11)
print ItemLoc(83)
print ItemRow(83)
print ItemCol(83)
print MapGrid(2,23,6)
print map
# Floors 33, 0, 39, 0 and 45.
set CurrentFloor 33
set HeroRow 4
set HeroCol 1
key S
print Flags(91)
print VipFloor(11)
print ItemLoc(92)
set CurrentFloor 0
key S
print Flags(91)
print VipFloor(11)
print ItemLoc(93)
set CurrentFloor 39
key S
print Flags(91)
print VipFloor(11)
print ItemLoc(103)
set CurrentFloor 0
key S
print Flags(91)
print VipFloor(11)
print ItemLoc(104)
set CurrentFloor 45
key S
print Flags(91)
print VipFloor(11)
print ItemLoc(133)
# Floor 52: nothing more to give; he stays, and so does his icon (as the room check
# recorded it).
set CurrentFloor 52
set MapGrid(52,23,6) 1011
print dialogs
key S
print dialogs
print Flags(91)
print VipFloor(11)
print VipRow(11)
print VipCol(11)
print MapGrid(52,23,6)
