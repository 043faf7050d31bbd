# The Crows Nest at the Crow Lord's stage 0. It lies in the start room with the Flaming
# Torch. Take: the Crow Lord shows himself above the hero and offers his deal; it costs
# 150 stamina with six grunts; the hero lives, so the nest and then the torch are taken.
# The deal stands (stage 1).
login "Ann" ""
start
print sounds
set Flags(210) 1
set Stamina(11) 200
set ItemLoc(0) 2
set ItemRow(0) 3
set ItemCol(0) 0
set ItemLoc(5) 2
set ItemRow(5) 3
set ItemCol(5) 0
key Z
print dialogs
print sounds
rnd 0.2 0.7
key T
print dialogs
print messages 6
print sounds
print Stamina(11)
print Flags(199)
print ItemLoc(0)
print ItemLoc(5)
