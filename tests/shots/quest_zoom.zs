# For the screenshots: the zoom view of Ysmeralt's room, where Glebb stands with 99
# black quartz and her workshop was finished the day before: the S key in the window
# has Glebb build the armour and go, and Ysmeralt put the Levitation Of Lightness down
# beside the hero.
login "Ann" ""
start
set VipFloor(18) 53
set VipFloor(19) 53
key Down
settle
key Right
settle
key Up
settle
key Right
settle
key Right
settle
key Right
settle
key Right
settle
key Down
settle
key Left
settle
set VipRow(1) 4
set VipCol(1) 4
set Flags(53) 99
set Flags(93) 6
set Flags(6) 1
