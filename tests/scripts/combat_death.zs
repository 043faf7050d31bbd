# A hero killed by an entity answers "Restart"; killed again as he tries to leave a
# room, he answers "Load Game".
login "Ann" ""
start
print sounds
print dialogs
set Stamina(11) 1
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 5
# It strikes first and hits for 1: his last.
rnd 0.99 0.99 0.75 0.0
answer ok
key K
print messages 12
print dialogs
print sounds
print timers
print label Label1
print label Label2
print label Label8
print label Label16
print HeroAlive
print CurrentFloor
print HeroRow
print HeroCol
print Stamina(11)
print EntityFloor(0,1)
# The new world's hero takes a step south, makes a quick save and walks back.
clock "2026-03-01 10:00:00"
key Down
settle
menu mnuFileNew
key Up
settle
print messages 4
print dialogs
print sounds
print Flags(17)
# He meets another one in his start room and tries to walk away: it is quicker than
# his agility, and strikes him down as he goes. Load Game opens his saves, and the
# quick save is loaded.
set Stamina(11) 1
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 5
rnd 0.9 0.99 0.99 0.75 0.0
answer cancel
answer dbl "Quick"
key Up
settle
print messages 16
print dialogs
print sounds
print HeroAlive
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
