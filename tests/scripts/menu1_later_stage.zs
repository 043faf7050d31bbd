# The Essential, Interactions and Statistical menus later in the game: at quest 16 the
# hero stands on floor 5 in a room with two tableaus, an obelisk, the incubator and both
# elevator shafts; he carries maps, readables, things to exchange and the Lock of Life,
# holds chips, jewels, black quartz and crystal, and has researched Alchemy.
login "Bea" ""
start
print dialogs
set Flags(0) 15
set CurrentFloor 5
set HeroRow 1
set HeroCol 2
set TableauFloor(4) 5
set TableauRow(4) 1
set TableauCol(4) 2
set TableauFloor(7) 5
set TableauRow(7) 1
set TableauCol(7) 2
set VipFloor(60) 5
set VipRow(60) 1
set VipCol(60) 2
set VipFloor(49) 5
set VipRow(49) 1
set VipCol(49) 2
set VipFloor(50) 5
set VipRow(50) 1
set VipCol(50) 2
set VipFloor(51) 5
set VipRow(51) 1
set VipCol(51) 2
set ItemLoc(11) 99
set ItemLoc(43) 99
set ItemLoc(42) 99
set ItemLoc(58) 99
set ItemLoc(116) 99
set ItemLoc(100) 99
set ItemLoc(14) 99
set ItemLoc(138) 99
set ItemLoc(71) 99
set ItemLoc(84) 99
set ChipLevels(0) 4
set ChipLevels(21) 1
set ChipLevels(24) 2
set ChipLevels(27) 1
set JewelCount(0) 9
set JewelCount(2) 3
set JewelCount(5) 2
set JewelCount(7) 1
set Flags(53) 40
set Flags(170) 12
set Flags(33) 999
set Stamina(11) 40
set Flags(81) -1
# Wisdom past the last title: the last title is read.
set Flags(12) 3200
set Flags(69) 80
# The Essential menu. A chip of the chipset opens its help page, then the Chip Help list.
answer dbl "302xtcy"
answer ok
answer cancel
menu mnuEssXtcy
answer dbl "RUBIES"
menu mnuEssType
menu mnuEssAux
menu mnuEssQuest
menu mnuEssWisdom
rnd 0.9
menu mnuEssMedicine
menu mnuEssPossess
# Items by type comes back after each category chosen, until its OK. The map cards'
# list and the Read list each close with their Cancel.
answer dbl "Maps"
answer cancel
answer dbl "Readable"
answer cancel
answer ok
menu mnuEssItems
menu mnuEssJewel
print dialogs
# The Interactions menu. Read comes back after each reading, until its Cancel.
menu mnuCompMap
menu mnuCompActC
menu mnuCompActI
menu mnuCompObject
menu mnuCompJewel
menu mnuCompExch
menu mnuCompPut
answer dbl "Journal"
answer ok
answer cancel
menu mnuCompRead
menu mnuCompSpeak
menu mnuCompTake
print dialogs
# The Statistical menu.
rnd 0.99 0.0
menu mnuStatGuns
rnd 0.3 0.6
menu mnuStatAll
menu mnuStatLogo
print dialogs
# The shortcuts, and their letters.
key F4
key F9
key F1
key F2
key Ctrl+J
print dialogs
key X
key Q
key W
key I
key J
print dialogs
print Flags(0)
print sounds
