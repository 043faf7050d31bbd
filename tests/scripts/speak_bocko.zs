# Bocko's barter list: a chip bartered for seven jewels, the held chips with the robot's
# words, the list again with what is left; then, with a 601xtcy chip, the day's flip.
login "Ann" ""
start
set VipFloor(18) 2
set VipRow(18) 3
set VipCol(18) 0
set Flags(51) 4
set Flags(52) 20
set JewelCount(4) 9
set JewelCount(2) 3
set JewelCount(8) 40
print dialogs
print sounds
# Bocko's list; the 105xtcy bartered (SAPPHIRES); the held chips, left by Cancel;
# Bocko again, left.
answer dbl "105xtcy"
answer cancel
answer cancel
key S
print dialogs
print messages 8
print sounds
print JewelCount(4)
print ChipLevels(5)
print ChipLevels(0)
print Defence(11)
print Flags(94)
print Flags(95)
# A 601xtcy chip: the Flip button; the 302xtcy becomes a 303xtcy; Bocko again, without
# the button and with the new chip.
set ChipLevels(27) 1
set ChipLevels(0) 2
answer button "Flip"
answer dbl "to a 303xtcy"
answer cancel
key S
print dialogs
print messages 9
print sounds
print Flags(52)
print Flags(74)
