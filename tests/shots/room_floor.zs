# For the screenshots: the floor map of the start floor after a walk into a room where
# the Sculptured Bong lies and Ozzo the Dark Elf stands, with Bocko and Zandu beside
# them and a tableau in the room before.
login "Ann" ""
start
key Z
set ItemLoc(22) 2
set ItemRow(22) 4
set ItemCol(22) 1
set VipFloor(38) 2
set VipRow(38) 4
set VipCol(38) 1
set TableauFloor(0) 2
set TableauRow(0) 4
set TableauCol(0) 0
set VipFloor(18) 2
set VipRow(18) 4
set VipCol(18) 1
set VipFloor(19) 2
set VipRow(19) 4
set VipCol(19) 1
rnd 0 0 0 0 0
key Down
rnd 0 0 0 0 0
key Right
