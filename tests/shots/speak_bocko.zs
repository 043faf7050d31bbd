# For the screenshots: Bocko in the hero's room with his two chips of the day, a hero
# with jewels of four kinds and a 601xtcy chip, so the Flip button shows too.
login "Ann" ""
start
set VipFloor(18) 2
set VipRow(18) 3
set VipCol(18) 0
set Flags(51) 4
set Flags(52) 20
set JewelCount(0) 12
set JewelCount(2) 3
set JewelCount(4) 9
set JewelCount(7) 21
set ChipLevels(27) 1
set ChipLevels(0) 1
