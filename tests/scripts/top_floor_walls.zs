# The top floor is walled in like every other: a step west off its edge is refused,
# and the hero is not dropped to his death.
login "Ann" ""
start
set CurrentFloor 53
set HeroRow 2
set HeroCol 0
set HeroX 40
set HeroY 240
key Left
settle
print CurrentFloor
print HeroRow
print HeroCol
print Exits(53,2,0,8)
print Exits(53,0,0,1)
print Exits(53,4,5,5)
print messages 2
print dialogs
