# The Gnome's first three trades: the first talk hides the Underpants on floor 3; each
# time the hero brings them the Gnome hides them again and puts the next item of his
# list in the room east of his; the third hides them on floor 0, row 1, column 5.
login "Ann" ""
start
key Z
# Bocko and Zandu roam far above, out of the way.
set VipFloor(18) 53
set VipFloor(19) 53
# To his room, floor 2, row 0, column 4.
key Down
key Right
key Up
key Right
key Right
key Right
key Up
key Up
key Right
key Up
key Left
print HeroRow
print HeroCol
print dialogs
print sounds
# The Underpants' room on floor 3 (row 2, column 3), then the dialog's colour.
rnd 0.5 0.5
key S
print dialogs
print messages 2
print Flags(145)
print Flags(230)
print ItemLoc(88)
print ItemRow(88)
print ItemCol(88)
# Without them he asks.
key S
print dialogs
# Found (the Take command carries them): the first trade, the Underpants to floor 1.
set ItemLoc(88) 99
rnd 0.2 0.9
key S
print dialogs
print Flags(145)
print ItemLoc(88)
print ItemRow(88)
print ItemCol(88)
print ItemLoc(32)
print ItemRow(32)
print ItemCol(32)
# The Hud Visor lies in the room east of his.
key Right
print messages 2
key Left
# The second trade (floor 7) and the third (floor 0, row 1, column 5).
set ItemLoc(88) 99
rnd 0.4 0.4
key S
print dialogs
print Flags(145)
print ItemLoc(88)
print ItemRow(88)
print ItemCol(88)
print ItemLoc(89)
set ItemLoc(88) 99
key S
print dialogs
print Flags(145)
print ItemLoc(88)
print ItemRow(88)
print ItemCol(88)
print ItemLoc(15)
print ItemRow(15)
print ItemCol(15)
