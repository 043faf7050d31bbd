# The same walk by clicks on the neighbouring rooms of the floor map.
login "Ann" ""
start
key Z
click map 150 350
click map 50 450
click map 150 450
click map 150 350
click map 250 350
click map 350 350
click map 450 350
click map 450 250
click map 450 150
click map 350 150
click map 250 150
click map 250 50
click map 350 50
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
print map
