# Ysmeralt's workshop: the first talk places her Robotic Arm on her floor; the hero
# walks to it, takes it and brings it back, and she sends him for her Mechanical Hand.
login "Ann" ""
start
key Z
# Bocko and Zandu roam far above, out of the way.
set VipFloor(18) 53
set VipFloor(19) 53
# To her room, floor 2, row 4, column 4.
key Down
key Right
key Up
key Right
key Right
key Right
key Right
key Down
key Left
print HeroRow
print HeroCol
print dialogs
print sounds
key S
print dialogs
print messages 2
print sounds
print Flags(93)
print Flags(228)
print ItemLoc(84)
print ItemRow(84)
print ItemCol(84)
# Again, without the arm.
key S
print dialogs
# To the arm: row 0, column 2.
key Right
key Up
key Left
key Up
key Up
key Left
key Left
key Up
print HeroRow
print HeroCol
print messages 3
print dialogs
print map
# Taken (the Take command carries it).
set ItemLoc(84) 99
# Back to her.
key Down
key Right
key Right
key Down
key Down
key Right
key Down
key Left
print HeroRow
print HeroCol
print dialogs
print sounds
key S
print dialogs
print sounds
print Flags(93)
print ItemLoc(84)
print ItemLoc(85)
print ItemRow(85)
print ItemCol(85)
