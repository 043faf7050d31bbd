# Jewel conversion: refused before Alchemy is researched; three gems for one ruby with
# Alchemy, down to the amounts the gems still pay for; two for one with Super Alchemy.
login "Ann" ""
start
set JewelCount(1) 7
set JewelCount(5) 1
set JewelCount(8) 20
answer dbl "Research Alchemy"
menu mnuCompJewel
print dialogs
print JewelCount(8)
# Alchemy researched: seven gems buy two rubies at three each.
set Flags(33) 999
answer dbl "GEMS"
answer dbl "RUBIES"
answer dbl " 2"
menu mnuCompJewel
print dialogs
print JewelCount(1)
print JewelCount(5)
# One gem is left: no longer enough to be offered.
answer cancel
menu mnuCompJewel
print dialogs
# Super Alchemy: two for one. Five rubies offer one or two diamonds; two cost four.
set Flags(36) 999
set JewelCount(5) 5
answer dbl "RUBIES"
answer dbl "DIAMONDS"
answer dbl " 2"
menu mnuCompJewel
print dialogs
print JewelCount(5)
print JewelCount(7)
print ConvertFrom
print ConvertTo
print ConvertUnits
# The chain can be left at any step.
answer dbl "RUBIES"
answer cancel
menu mnuCompJewel
print dialogs
