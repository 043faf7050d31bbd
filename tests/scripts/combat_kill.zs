# A new hero strikes an entity to death: four exchanges with a Pensive Assassin Goth
# brought into his start room, each strike's draws forced so every line is chosen.
login "Ann" ""
start
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 5
set EntityJewels(0,1) 2
set EntityJewelKind(0,1) 6
print sounds
print dialogs
# It is as quick as he is, so it strikes first. It hits for 1; he hits back for 2, his
# first best shot.
rnd 0.99 0.99 0.75 0.0 0.99 0.99 0.9 0.0 0.99
key K
print messages 5
print dialogs
print sounds
print Stamina(11)
print EntityLife(0,1)
# During the cooldown a strike does nothing at all.
key K
print messages 1
print sounds
print timers
tick STRIKE_T
# It misses; he hits for 2 again: no new record.
rnd 0.0 0.99 0.99 0.9 0.0 0.99
key K
print messages 5
print dialogs
tick STRIKE_T
# It hits for 1; he misses.
rnd 0.99 0.99 0.75 0.0 0.99 0.05
key K
print messages 5
tick STRIKE_T
# It misses; his blow kills it, and it leaves its jewels.
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
print messages 11
print dialogs
print sounds
print Stamina(11)
print EntityLife(0,1)
print EntityJewels(0,1)
print KillsByType(1)
print Flags(186)
print MapGrid(2,18,2)
print map
tick STRIKE_T
# The room holds only a corpse now.
key K
print messages 1
