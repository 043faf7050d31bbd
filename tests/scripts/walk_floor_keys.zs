# The start floor walked in the floor-map view (Z shows it) by keys.
login "Ann" ""
start
key Z
print ZoomView
key Right
key Down
key Right
key Up
key Right
key Right
key Right
key Up
key Up
key Left
key Left
key Up
key Right
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
print map
