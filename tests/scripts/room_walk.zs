# A walk on the start floor, in the floor-map view, that finds an item, a tableau and a
# VIP: their lines, sounds, first-time tips and the marks they leave on the map. The
# Backpack Of Infinity lies in its start room; the Sculptured Bong, a tableau and Ozzo
# the Dark Elf are put beside the way.
login "Ann" ""
start
key Z
print dialogs
print sounds
set ItemLoc(22) 2
set ItemRow(22) 4
set ItemCol(22) 1
set TableauFloor(0) 2
set TableauRow(0) 3
set TableauCol(0) 1
set VipFloor(38) 2
set VipRow(38) 3
set VipCol(38) 2
# Down, then East into the room of the Bong: its line, its chime and the first-item tip.
key Down
key Right
print messages 3
print dialogs
print sounds
# North: the Backpack and the tableau share a room; a tip for each.
key Up
print messages 3
print dialogs
print sounds
# East: Ozzo, with the VIP tip.
key Right
print messages 2
print dialogs
print sounds
print map
# Once an item has been taken the item tip is gone; the tableau's stays until one is read.
set Flags(210) 1
key Left
print messages 3
print dialogs
print MapGrid(2,16,7)
print MapGrid(2,16,8)
print MapGrid(2,21,8)
print MapGrid(2,18,11)
