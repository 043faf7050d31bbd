# Zandu: too little Wisdom is refused; enough is granted a level, an attribute and
# stamina. Spoken with by the menu, then by the S key.
login "Ann" ""
start
set VipFloor(19) 2
set VipRow(19) 3
set VipCol(19) 0
set WisdomPoints(0) 249
set WisdomRewardKind(0) 2
set Stamina(11) 30
print dialogs
print sounds
menu mnuCompSpeak
print dialogs
print messages 2
print Flags(69)
print Flags(21)
set WisdomPoints(0) 250
# The stamina draw (one in one: 15), then the dialog's colour.
rnd 0.5 0
key S
print dialogs
print messages 6
print sounds
print Flags(69)
print Defence(11)
print Stamina(11)
