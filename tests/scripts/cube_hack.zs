# The Hacker Cable on cube 0 from the Hardware Menu (key A): the day's first attempt
# stops at the second level; the second attempt meets its own cells and opens the cube
# (7 jewels of a drawn kind, a point of Intelligence); the opened cube is refused; a
# third attempt on cube 1 fails at the first level and the fourth of the day is refused;
# a room without a cube has nothing to hack.
login "Ann" ""
start
print dialogs
set ItemLoc(99) 99
set CurrentFloor 20
set HeroRow 2
set HeroCol 3
set VipFloor(22) 20
set VipRow(22) 2
set VipCol(22) 3
set VipFloor(23) 20
set VipRow(23) 2
set VipCol(23) 4
# Cube 0's cells of the first attempt: open, closed, open.
set Flags(600) 0
set Flags(601) 1
set Flags(602) 0
answer dbl "Hacker Cable"
key A
print dialogs
print messages 6
print sounds
print Flags(167)
# The second attempt's cells.
set Flags(603) 0
set Flags(604) 0
set Flags(605) 0
print JewelCount(2)
print Flags(7)
answer dbl "Hacker Cable"
rnd 0.3
key A
print dialogs
print messages 13
print sounds
print JewelCount(2)
print Flags(7)
print VipFloor(22)
print Flags(167)
# Opened for good.
answer dbl "Hacker Cable"
key A
print dialogs
print messages 2
print sounds
print Flags(167)
# Cube 1, next door: the third attempt's first cell is closed.
set HeroCol 4
set Flags(615) 2
answer dbl "Hacker Cable"
key A
print messages 4
print sounds
answer dbl "Hacker Cable"
key A
print dialogs
print messages 2
print sounds
print Flags(167)
set HeroCol 5
answer dbl "Hacker Cable"
key A
print dialogs
print messages 2
print Flags(167)
