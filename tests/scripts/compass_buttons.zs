# Every button of the compass with the left and then the right mouse button, from the
# start room in the zoom view: the moves and looks of the direction buttons, the
# swords, and the command buttons. Each press is followed by its glide, if any.
login "Ann" ""
start
print dialogs
print sounds
# Row 1: NW, N, NE, Up, the Wisdom/Quest button, the Night Moves/Victims button.
click compass 16 16
settle
click compass 16 16 right
click compass 49 16
settle
click compass 49 16 right
click compass 82 16
settle
click compass 82 16 right
click compass 115 16
settle
click compass 115 16 right
settle
click compass 148 16
click compass 148 16 right
click compass 181 16
click compass 181 16 right
print dialogs
print sounds
print messages 12
print CurrentFloor
print HeroRow
print HeroCol
# Row 2: W, the swords, E, zone/map, launch/occultism, speak/activate chip.
click compass 16 49
settle
click compass 16 49 right
click compass 49 49
click compass 49 49 right
click compass 82 49
settle
click compass 82 49 right
click compass 115 49 right
click compass 148 49
click compass 148 49 right
click compass 181 49
click compass 181 49 right
print dialogs
print sounds
print messages 12
print CurrentFloor
print HeroRow
print HeroCol
# Row 3: SW, S, SE, Down, take/hardware, items/jewels.
click compass 16 82
settle
click compass 16 82 right
click compass 49 82
settle
click compass 49 82 right
click compass 82 82
settle
click compass 82 82 right
click compass 115 82
settle
click compass 115 82 right
settle
click compass 148 82
click compass 148 82 right
click compass 181 82
click compass 181 82 right
print dialogs
print sounds
print messages 12
print CurrentFloor
print HeroRow
print HeroCol
# The zone button last: it describes the room and switches to the floor map.
click compass 115 49
print dialogs
print ZoomView
print messages 20
