# Quest stage 8: the regenners of the North Wind and North-East Roads are destroyed and
# their tribes lie dead. The first step into the Sulphur Pits completes the stage: the
# quest save 9 is written first, then 25 stamina, the tada, quest 9 and its page.
login "Ann" ""
start
clock "2026-03-01 10:00:00"
build MapSulphur
set Flags(0) 8
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Exits(2,0,3,2) 42
set ItemLoc(49) 99
set ChipLevels(19) 1
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(2,0,3,0) 1
set VipFloor(3) 0
set VipFloor(4) 0
set Stamina(11) 40
print dialogs
print sounds
key Up
print Flags(0)
print Stamina(11)
print sounds
print dialogs
# The next step completes nothing more.
key Left
print Flags(0)
print Stamina(11)
# The quest save is listed by the Fail Safe list.
menu mnuFileFail
print dialogs
