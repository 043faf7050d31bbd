# For the screenshots: a fight on floor 3 (shown as 1), in the zoom view. The hero
# has killed a Grendix Freak that left its sapphires (south of where he starts) and
# another that left only bones (east of that); now he stands with a Hippie Drugdealer
# north of the bones. Each creature is put in its room just before the hero steps in,
# so that no step of theirs takes it elsewhere first (the first floors' creatures are
# sent up the tower). The screenshot block presses K in the window for the strike.
login "Ann" ""
start
set Flags(17) 5
set CurrentFloor 3
set HeroRow 1
set HeroCol 3
set HeroX 340
set HeroY 140
# He has been all over the floor before.
set Exits(3,0,0,0) 1
set Exits(3,0,1,0) 1
set Exits(3,0,2,0) 1
set Exits(3,0,3,0) 1
set Exits(3,0,4,0) 1
set Exits(3,0,5,0) 1
set Exits(3,1,0,0) 1
set Exits(3,1,1,0) 1
set Exits(3,1,2,0) 1
set Exits(3,1,3,0) 1
set Exits(3,1,4,0) 1
set Exits(3,1,5,0) 1
set Exits(3,2,0,0) 1
set Exits(3,2,1,0) 1
set Exits(3,2,2,0) 1
set Exits(3,2,3,0) 1
set Exits(3,2,4,0) 1
set Exits(3,2,5,0) 1
set Exits(3,3,0,0) 1
set Exits(3,3,1,0) 1
set Exits(3,3,2,0) 1
set Exits(3,3,3,0) 1
set Exits(3,3,4,0) 1
set Exits(3,3,5,0) 1
set Exits(3,4,0,0) 1
set Exits(3,4,1,0) 1
set Exits(3,4,2,0) 1
set Exits(3,4,3,0) 1
set Exits(3,4,4,0) 1
set Exits(3,4,5,0) 1
set Stamina(11) 200
set Flags(186) 30000
set Flags(187) 30000
set Flags(188) 30000
set Flags(189) 30000
set Flags(194) 30000
set Flags(195) 30000
set Flags(196) 30000
# Zoning as after a map card puts the floor back on the status labels; the second
# Z returns to the zoom view.
set Zoning -1
key Z
key Z
set EntityFloor(1,2) 3
set EntityRow(1,2) 2
set EntityCol(1,2) 3
set EntityLife(1,2) 1
set EntityJewels(1,2) 3
set EntityJewelKind(1,2) 4
key Down
settle
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
tick STRIKE_T
set EntityFloor(2,2) 3
set EntityRow(2,2) 2
set EntityCol(2,2) 4
set EntityLife(2,2) 1
set EntityJewels(2,2) 0
key Right
settle
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.6 0.5
key K
tick STRIKE_T
set EntityFloor(0,3) 3
set EntityRow(0,3) 1
set EntityCol(0,3) 4
set EntityLife(0,3) 500
key Up
settle
