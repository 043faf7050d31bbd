# A trap room entered and left. On floor 22 (shown as 20) the room east of (0, 3) is a
# trap room of every game: each of its ways is a trap exit. The hero steps in: the trap
# doses him 4 and shows its alert, then doses him again every three seconds; he cannot
# walk out until the Trap Escape spell lets him, and the next room's check stops the
# doses.
login "Ann" ""
start
set Flags(207) 1
set Flags(236) 1
set Flags(17) 5
set CurrentFloor 22
set HeroRow 0
set HeroCol 3
set HeroX 340
set HeroY 40
set Exits(22,0,3,0) 1
set Flags(233) 480
set Flags(234) 0
set ZoomTargetX 480
set ZoomTargetY 0
set Stamina(11) 30
print sounds
print Exits(22,0,4,4)
key Right
settle
print HeroCol
print messages 3
print dialogs
print sounds
print timers
print Stamina(11)
# Every three seconds another dose.
tick TRAP_T 2
print messages 2
print sounds
print Stamina(11)
# The way back is a trap exit.
key Left
settle
print messages 2
print sounds
print HeroCol
print timers
# With the Trap Escape spell he walks out; the room he reaches holds no trap.
set Flags(30) -1
key Left
settle
print HeroCol
print timers
print Stamina(11)
tick TRAP_T
print Stamina(11)
print messages 3
