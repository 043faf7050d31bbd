# Occultism: a roll one above the Soulcast is a dud. It costs 5 souls and shows the
# spells again; a second choice there is refused for want of souls, and the list closes.
login "Ann" ""
start
print dialogs
print sounds
set ChipLevels(23) 3
set ChipLevels(0) 3
set Flags(26) 35
rnd 0.415
answer dbl "Occultism 3:"
answer dbl "Occultism 3:"
menu mnuAdvOccult
print dialogs
print messages 4
print sounds
print Flags(26)
print Stamina(11)
# Trap Escape is still within his means: the list from the key again, and it works.
rnd 0.0
answer dbl "Occultism 1:"
key O
print dialogs
print messages 2
print sounds
print Flags(26)
print Flags(30)
