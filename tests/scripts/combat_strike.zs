# The strike command and the room's display, in the floor-map view: a Pervasive
# Bowel Dweller stands in the room south of the new hero's start room (early in the
# quest the Bowel Dwellers rest where they are; the other kinds would step away, or
# vanish up the tower so near the ground). He walks in, is told of it and warned how to
# fight; he kills it, walks out and back to find its jewels, and strikes once more in
# an empty room.
login "Ann" ""
start
# Well into his first day: no greeting on the first step.
set Flags(17) 5
key Z
set EntityFloor(2,0) 2
set EntityRow(2,0) 4
set EntityCol(2,0) 0
set EntityLife(2,0) 3
set EntityJewels(2,0) 2
set EntityJewelKind(2,0) 4
print sounds
print dialogs
key Down
print messages 3
print dialogs
# It is quicker than he is and misses; he hits for 2.
rnd 0.0 0.99 0.99 0.9 0.0 0.99
key K
print messages 5
print timers
print Flags(209)
# During the cooldown a second K does nothing at all.
key K
print messages 1
print sounds
tick STRIKE_T
# It misses again; his blow kills it, and it leaves its jewels.
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
print messages 9
print dialogs
print sounds
print EntityLife(2,0)
tick STRIKE_T
# Out and back: the jewels lie on the corpse spot and are told of.
key Up
key Down
print messages 2
print map
# An empty room: the pose, the cooldown and the report.
key Up
key K
print messages 2
print timers
