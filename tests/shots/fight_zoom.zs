# For the screenshots: a fight on the start floor, in the zoom view. The hero has
# killed a Grendix Freak that left its sapphires (south of the start room) and another
# that left only bones (east of that); now he stands with a Hippie Drugdealer north of
# the bones. The screenshot block presses K in the window for the strike itself.
login "Ann" ""
start
set Flags(17) 5
# He has been all over the floor before.
set Exits(2,0,0,0) 1
set Exits(2,0,1,0) 1
set Exits(2,0,2,0) 1
set Exits(2,0,3,0) 1
set Exits(2,0,4,0) 1
set Exits(2,0,5,0) 1
set Exits(2,1,0,0) 1
set Exits(2,1,1,0) 1
set Exits(2,1,2,0) 1
set Exits(2,1,3,0) 1
set Exits(2,1,4,0) 1
set Exits(2,1,5,0) 1
set Exits(2,2,0,0) 1
set Exits(2,2,1,0) 1
set Exits(2,2,2,0) 1
set Exits(2,2,3,0) 1
set Exits(2,2,4,0) 1
set Exits(2,2,5,0) 1
set Exits(2,3,0,0) 1
set Exits(2,3,1,0) 1
set Exits(2,3,2,0) 1
set Exits(2,3,3,0) 1
set Exits(2,3,4,0) 1
set Exits(2,3,5,0) 1
set Exits(2,4,0,0) 1
set Exits(2,4,1,0) 1
set Exits(2,4,2,0) 1
set Exits(2,4,3,0) 1
set Exits(2,4,4,0) 1
set Exits(2,4,5,0) 1
set Stamina(11) 200
set Flags(186) 30000
set Flags(187) 30000
set Flags(188) 30000
set Flags(189) 30000
set Flags(194) 30000
set Flags(195) 30000
set Flags(196) 30000
set EntityFloor(1,2) 2
set EntityRow(1,2) 4
set EntityCol(1,2) 0
set EntityLife(1,2) 1
set EntityJewels(1,2) 3
set EntityJewelKind(1,2) 4
set EntityFloor(2,2) 2
set EntityRow(2,2) 4
set EntityCol(2,2) 1
set EntityLife(2,2) 1
set EntityJewels(2,2) 0
set EntityFloor(0,3) 2
set EntityRow(0,3) 3
set EntityCol(0,3) 1
set EntityLife(0,3) 500
key Down
settle
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
tick STRIKE_T
key Right
settle
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
tick STRIKE_T
key Up
settle
