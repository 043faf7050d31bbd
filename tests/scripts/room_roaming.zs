# Bocko and Zandu, the two roaming VIPs: met together they swap wires (the sounds, the
# chip and the stamina), their first meetings bring their help pages, the Robot
# Autotrack Card shows Bocko from afar, and the zoom view draws them beside the hero.
login "Ann" ""
start
key Z
print dialogs
print sounds
set VipFloor(18) 2
set VipRow(18) 4
set VipCol(18) 0
set VipFloor(19) 2
set VipRow(19) 4
set VipCol(19) 0
set Flags(72) -1
set Flags(69) 3
print Stamina(11)
# The walkers' draws (Bocko and Zandu stay, the others step) and the chip won: 13 + 9,
# the 401xtcy.
rnd 0 0 0 0 0 0.5
key Down
print messages 10
print dialogs
print sounds
print ChipLevels(0)
print ChipLevels(23)
print Stamina(11)
print Flags(72)
print map
# Back North with Bocko's card: he is seen two rooms off, Zandu is not; both are
# recorded in their room.
set ItemLoc(10) 99
rnd 0 0 0 0 0
key Up
print messages 1
print map
print MapGrid(2,22,1)
print MapGrid(2,22,3)
# South again: the next swap is another day. Then the zoom view, which looks again.
rnd 0 0 0 0 0
key Down
print messages 6
key Z
print ZoomView
print messages 4
print dialogs
print map
