# The quest's first stage ends with the last entity of types 1 to 3: the rest of them
# already dead, the hero kills the last in his start room; at his next step the stage
# passes. The quest save of stage 1 is written first (the Fail Safe list shows it),
# then the bonus, the sound, the quest page of the new stage, and the Orb laid on floor
# 0 (shown as -2).
login "Ann" ""
start
# Well into his first day: no greeting on the first step.
set Flags(17) 5
clock "2024-03-01 10:00:00"
set EntityLife(1,1) 9990
set EntityLife(2,1) 9990
set EntityLife(3,1) 9990
set EntityLife(4,1) 9990
set EntityLife(5,1) 9990
set EntityLife(6,1) 9990
set EntityLife(0,2) 9990
set EntityLife(1,2) 9990
set EntityLife(2,2) 9990
set EntityLife(3,2) 9990
set EntityLife(4,2) 9990
set EntityLife(5,2) 9990
set EntityLife(6,2) 9990
set EntityLife(0,3) 9990
set EntityLife(1,3) 9990
set EntityLife(2,3) 9990
set EntityLife(3,3) 9990
set EntityLife(4,3) 9990
set EntityLife(5,3) 9990
set EntityLife(6,3) 9990
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 1
set EntityJewels(0,1) 0
print sounds
print dialogs
# It misses; his blow kills it.
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
print messages 4
print Flags(0)
tick STRIKE_T
print sounds
print dialogs
# The step (north, into a wall) gives the entities their turn.
key Up
settle
print messages 3
print dialogs
print sounds
print Flags(0)
print Stamina(11)
print ItemLoc(1)
print ItemRow(1)
print ItemCol(1)
# Another step: the stage stands.
key Up
settle
print Flags(0)
print sounds
menu mnuFileFail
print dialogs
