# Glebb and the black quartz: with 98 he can only offer the shrine; with 99 he builds a
# layer of laser armour around the Real You, takes the quartz and goes to wait in the
# Real You's room (row 0, column 1), where the floor map shows him.
login "Ann" ""
start
key Z
# He roams; here he stands in the hero's room.
set VipRow(1) 3
set VipCol(1) 0
set Flags(53) 98
print dialogs
print sounds
key S
print dialogs
print messages 2
print sounds
print Flags(53)
print Flags(64)
set Flags(53) 99
key S
print dialogs
print messages 2
print sounds
print Flags(53)
print Flags(64)
print VipFloor(1)
print VipRow(1)
print VipCol(1)
print MapGrid(2,1,7)
print map
# Gone from the room: speaking finds no one.
key S
print dialogs
