# From the start room by the arrow keys: a refused step, then the way to the
# stairs of the ground floor and up them with the compass.
login "Ann" ""
start
key Right
settle
key Down
settle
key Right
settle
key Up
settle
key Right
settle
key Right
settle
key Right
settle
key Up
settle
key Up
settle
key Left
settle
key Left
settle
key Up
settle
key Right
settle
print messages 14
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
click compass 115 16
settle
print messages 1
print CurrentFloor
print HeroRow
print HeroCol
print label Label8
print Exits(3,0,3,0)
print Flags(17)
print map
