# The Up card on the top floor and the Down card on floor zero have no floor to show:
# the keys U and D and the compass's Up and Down cells (right button) refuse them with
# a line and the horn before any dialog or label changes, and the map list leaves them
# out there.
login "Ann" ""
start
set ItemLoc(42) 99
set ItemLoc(43) 99
print dialogs
print sounds
set CurrentFloor 0
key D
click compass 110 81 right
print messages 4
print sounds
print dialogs
print label Label8
print MapCardFloor
menu mnuCompMap
print dialogs
set CurrentFloor 53
key U
click compass 110 10 right
print messages 4
print sounds
print dialogs
print label Label8
print MapCardFloor
print CurrentFloor
menu mnuCompMap
print dialogs
# From floor 53 the Down card still shows floor 52.
key D
print dialogs
print label Label8
print MapCardFloor
