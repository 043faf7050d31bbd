# A cascade: at quest stage 2 every entity of types 4 to 7 and of type 0 is dead, and
# the hero stands in the Bowels' floor 0 (shown as -2), where type 0 counts. His next
# step passes stages 2, 3 and 4 at once: three quest saves, three bonuses, three
# quest pages. The live types 8 and 9 hold the quest at stage 5.
login "Ann" ""
start
set Flags(17) 5
clock "2024-03-01 10:00:00"
set Flags(0) 2
set CurrentFloor 0
set HeroRow 2
set HeroCol 2
set HeroX 240
set HeroY 240
set Exits(0,2,2,0) 1
set Flags(233) 320
set Flags(234) 320
set ZoomTargetX 320
set ZoomTargetY 320
set EntityLife(0,0) 9990
set EntityLife(1,0) 9990
set EntityLife(2,0) 9990
set EntityLife(3,0) 9990
set EntityLife(4,0) 9990
set EntityLife(5,0) 9990
set EntityLife(6,0) 9990
set EntityLife(0,4) 9990
set EntityLife(1,4) 9990
set EntityLife(2,4) 9990
set EntityLife(3,4) 9990
set EntityLife(4,4) 9990
set EntityLife(5,4) 9990
set EntityLife(6,4) 9990
set EntityLife(0,5) 9990
set EntityLife(1,5) 9990
set EntityLife(2,5) 9990
set EntityLife(3,5) 9990
set EntityLife(4,5) 9990
set EntityLife(5,5) 9990
set EntityLife(6,5) 9990
set EntityLife(0,6) 9990
set EntityLife(1,6) 9990
set EntityLife(2,6) 9990
set EntityLife(3,6) 9990
set EntityLife(4,6) 9990
set EntityLife(5,6) 9990
set EntityLife(6,6) 9990
set EntityLife(0,7) 9990
set EntityLife(1,7) 9990
set EntityLife(2,7) 9990
set EntityLife(3,7) 9990
set EntityLife(4,7) 9990
set EntityLife(5,7) 9990
set EntityLife(6,7) 9990
print sounds
key Left
settle
print dialogs
print sounds
print Flags(0)
print Stamina(11)
menu mnuFileFail
print dialogs
# The next step passes nothing more.
key Right
settle
print Flags(0)
print sounds
