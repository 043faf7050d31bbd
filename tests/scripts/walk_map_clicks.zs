# The same walk by clicks on the neighbouring rooms in the zoom view.
login "Ann" ""
start
click map 460 250
settle
click map 300 410
settle
click map 460 250
settle
click map 300 90
settle
click map 460 250
settle
click map 460 250
settle
click map 460 250
settle
click map 300 90
settle
click map 300 90
settle
click map 140 250
settle
click map 140 250
settle
click map 300 90
settle
click map 460 250
settle
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
print messages 13
