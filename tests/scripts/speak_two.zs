# A room with two VIPs: the Gift Shoppe (39) and a cube (22 + 3), spoken with in the
# order of their numbers: the cube's conversation, then the shop's, where the Crystal
# Scooper is bought. The shop's list next time goes without it.
login "Ann" ""
start
set VipFloor(25) 2
set VipRow(25) 3
set VipCol(25) 0
set VipFloor(39) 2
set VipRow(39) 3
set VipCol(39) 0
set Flags(170) 130
print dialogs
answer ok
answer dbl "Crystal Scooper"
key S
print dialogs
print messages 6
print ItemLoc(112)
print Flags(170)
answer ok
answer dbl "Crystal 1 Automap"
key S
print dialogs
print messages 2
print ItemLoc(108)
