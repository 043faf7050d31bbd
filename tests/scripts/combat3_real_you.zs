# The Real You's death. Late in the quest (stage 23, the last wave) the copies 0 march
# on the Real You's room (floor 2, row 0, column 1), where its armour never repels them.
# One stands there already; the hero, away on floor 5 (shown as 3), wears the Alert
# Belt and sees the attack. The Real You has 1 stamina left: the strike kills it, and
# the hero with it.
login "Ann" ""
start
set Flags(17) 5
set Flags(0) 23
set Flags(213) 2
set Flags(169) 1
set Flags(64) 0
set ItemLoc(80) 99
set EntityFloor(0,3) 2
set EntityRow(0,3) 0
set EntityCol(0,3) 1
set EntityLife(0,3) 50
set StrikePower(3) 100
set CurrentFloor 5
set HeroRow 2
set HeroCol 2
set HeroX 240
set HeroY 240
set Exits(5,2,2,0) 1
set Flags(233) 320
set Flags(234) 320
set ZoomTargetX 320
set ZoomTargetY 320
print sounds
key Left
settle
print messages 16
print dialogs
print sounds
print Flags(0)
print CurrentFloor
print HeroRow
print HeroCol
print Flags(169)
