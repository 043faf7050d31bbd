# A vortex east of the start room teleports the hero: the aura draw passes (0.0),
# the stability draw passes (0.5), and the landing room is drawn row 0, column 5.
login "Ann" ""
start
set Exits(2,3,0,4) 1
rnd 0.0 0.5 0.1 0.9
key Right
settle
print CurrentFloor
print HeroRow
print HeroCol
print Exits(2,0,5,0)
print Flags(17)
print messages 4
print dialogs
print sounds
