# For the screenshots: the hero on floor 3 (shown as 1) with the Up Automap Card; the
# floor above holds a trail he walked with the Scribe Card on (its passages and marks),
# an item, a tableau and Bocko in rooms he has seen. U pressed in the window shows it.
login "Ann" ""
start
set ItemLoc(42) 99
set CurrentFloor 3
set HeroRow 1
set HeroCol 3
set HeroX 340
set HeroY 140
set Exits(3,1,3,0) 1
set Exits(4,3,0,0) 1
set Exits(4,3,1,0) 1
set Exits(4,2,1,0) 1
set Exits(4,2,2,0) 1
set Exits(4,2,3,0) 1
set Exits(4,1,3,0) 1
set Exits(4,1,2,0) 1
set Exits(4,4,0,0) 1
set MapGrid(4,17,4) 13
set MapGrid(4,15,7) 11
set MapGrid(4,12,9) 13
set MapGrid(4,12,14) 13
set MapGrid(4,10,17) 11
set MapGrid(4,17,2) 5
set MapGrid(4,17,7) 5
set MapGrid(4,12,7) 5
set MapGrid(4,12,12) 5
set MapGrid(4,12,17) 5
set MapGrid(4,11,13) 130
set MapGrid(4,16,7) 69
set MapGrid(4,12,16) 1018
# The floor map, with the floor label showing where he is (zoning as after a map card
# puts the floor back on the status labels).
set Zoning -1
key Z
