# A window east of the start room: without the Flying Cape the hero falls to his
# death and the world is made anew; with it he glides back in.
login "Ann" ""
start
set Exits(2,3,0,4) 35
answer ok
key Right
settle
print messages 12
print dialogs
print HeroAlive
print CurrentFloor
print HeroRow
print HeroCol
set Exits(2,3,0,4) 35
set ItemLoc(35) 99
rnd 0.5
key Right
settle
print messages 2
print CurrentFloor
print HeroRow
print HeroCol
print Stamina(11)
