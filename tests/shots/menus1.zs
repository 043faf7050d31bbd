# For the screenshots: a hero at quest stage 8 on floor 5, with a few jewels, items and
# chips, for the Essential menu open, the quest page and the logo.
login "Ann" ""
start
set Flags(0) 7
set Flags(17) 5
set JewelCount(0) 12
set JewelCount(4) 3
set ItemLoc(11) 99
set ItemLoc(14) 99
set ChipLevels(0) 2
set ChipLevels(21) 2
