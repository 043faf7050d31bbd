# Taking an item and putting it down again, in both views. The Water lies in the start
# room (floor 2, shown as 0, row 3, column 0). On the floor map the hero takes it: the
# take line, a chime, its cell wiped from the map and the grid. He puts it down from the
# Put Item list: drawn and recorded again. In the zoom view the same, beside his sprite;
# back on the floor map the item shows where he left it.
login "Ann" ""
start
print sounds
set Flags(210) 1
set ItemLoc(26) 2
set ItemRow(26) 3
set ItemCol(26) 0
key Z
print ZoomView
print MapGrid(2,16,3)
print messages 1
rnd 0.2
key T
print messages 2
print sounds
print ItemLoc(26)
print MapGrid(2,16,3)
print map
answer dbl "Water"
key P
print dialogs
print messages 1
print ItemLoc(26)
print ItemRow(26)
print ItemCol(26)
print MapGrid(2,16,3)
# The zoom view.
key Z
print ZoomView
rnd 0.7
key T
print messages 2
print sounds
print ItemLoc(26)
print MapGrid(2,16,3)
answer dbl "Water"
key P
print dialogs
print messages 1
print ItemLoc(26)
print MapGrid(2,16,3)
key Z
print ZoomView
print map
