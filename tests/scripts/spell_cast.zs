# Occultism: the spells listed from the Advanced menu, a Temporal Lobe Burn whose roll
# is exactly the Soulcast (it works) and kills the entity of the hero's room, then a
# Tower Heal from the O hotkey.
login "Ann" ""
start
print dialogs
print sounds
# Five 401xtcy chips, two 302xtcy (the chance and the souls are listed), 100 souls,
# Warfare Tactics researched, and a weak Assassin Goth in the start room.
set ChipLevels(23) 5
set ChipLevels(21) 2
set ChipLevels(0) 7
set Flags(26) 100
set Flags(35) 999
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 40
set EntityJewels(0,1) 2
set EntityJewelKind(0,1) 6
rnd 0.405
answer dbl "Occultism 5:"
menu mnuAdvOccult
print dialogs
print messages 9
print sounds
print EntityLife(0,1)
print Flags(26)
print Stamina(11)
rnd 0.0
answer dbl "Occultism 3:"
key O
print dialogs
print messages 2
print sounds
print Stamina(11)
print Flags(26)
