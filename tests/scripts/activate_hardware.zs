# The Hardware Menu (key A): the Scribe Card switched on marks the rooms the hero walks
# out of; switched off it wipes the marks. The Lock Of Life is the stamina report, and
# leaves the map's view alone.
login "Ann" ""
start
set ItemLoc(63) 99
set ItemLoc(11) 99
set ItemLoc(94) 99
print dialogs
answer dbl "Scribe Card"
key A
print dialogs
print messages 3
print Flags(163)
set Exits(2,3,0,4) 2
set Exits(2,3,1,4) 2
key Right
settle
key Right
settle
print HeroCol
print MapGrid(2,17,2)
print MapGrid(2,17,7)
print MapGrid(2,17,12)
# The walk's own dialogs: the item lying in the room, the greeting.
print dialogs
answer dbl "Scribe Card"
key A
print dialogs
print messages 2
print Flags(163)
print MapGrid(2,17,2)
print MapGrid(2,17,7)
print MapCardFloor
set MapCardFloor 9999
answer dbl "Lock Of Life"
key A
print dialogs
print messages 2
print MapCardFloor
# The Blood of Sethric is not offered in the caves.
set CurrentFloor 10
answer cancel
key A
print dialogs
