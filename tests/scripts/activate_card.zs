# The automap cards. On the start floor (shown as 0) the Up card, chosen from the map
# list, shows floor 3 in zoning mode: " Zoning ", zone 1, the area, all light green,
# the hero's room marked by the white figure. Zoning shows his own floor again. A road
# card and a crystal card show their pit sections and leave his road as it was; a card
# closed by its close box shows its view all the same.
login "Ann" ""
start
set ItemLoc(42) 99
set ItemLoc(43) 99
set ItemLoc(59) 99
set ItemLoc(116) 99
set Exits(3,3,0,0) 1
set Exits(3,2,0,0) 1
set MapGrid(3,12,3) 85
print dialogs
answer dbl "Up Automap Card"
menu mnuCompMap
print dialogs
print messages 2
print label Label7
print label Label8
print label Label16
print MapCardFloor
print Zoning
print map
key Z
print label Label7
print label Label8
print label Label16
print MapCardFloor
print Zoning
answer dbl "Southeast Road"
menu mnuCompMap
print dialogs
print label Label8
print label Label16
print MapCardFloor
print Flags(56)
answer dbl "Crystal 8"
answer close
menu mnuCompMap
print dialogs
print label Label8
print label Label16
print map
key Z
print label Label7
print label Label8
print label Label16
