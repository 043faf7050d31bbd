# The same walk by the compass in the floor-map view.
login "Ann" ""
start
key Z
click compass 82 49
click compass 49 82
click compass 82 49
click compass 49 16
click compass 82 49
click compass 82 49
click compass 82 49
click compass 49 16
click compass 49 16
click compass 16 49
click compass 16 49
click compass 49 16
click compass 82 49
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
print map
