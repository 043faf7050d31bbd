# Brainstormage research: the first topic started from the Advanced menu, counted down
# at each day's end and completed on the fifth; with one chip nothing more is asked,
# with a second the next day's end reminds, and the second topic is started.
login "Ann" ""
start
print sounds
print dialogs
set ChipLevels(24) 1
set ChipLevels(0) 1
set Flags(7) 2
answer dbl "Brainstormage 1:"
menu mnuAdvBrain
print dialogs
print messages 2
print Flags(31)
# A second start is refused while the topic runs.
answer dbl "Brainstormage 1:"
key B
print dialogs
print messages 1
# Five days' ends: each move below ends a day.
set Flags(3) 1
key Down
settle
print Flags(31)
set Flags(3) 2
key Up
settle
set Flags(3) 3
key Down
settle
set Flags(3) 4
key Up
settle
print Flags(31)
# Four days on: only the greeting of the first move; no research dialog yet.
print dialogs
print sounds
set Flags(3) 5
key Down
settle
print Flags(31)
print Flags(8)
print Flags(32)
print sounds
print dialogs
answer dbl "Brainstormage 1:"
key B
print dialogs
print messages 1
# Nothing left to research with one chip: the next day's end is quiet.
set Flags(3) 6
key Up
settle
print dialogs
# A second chip: the reminder, then the second topic started.
set ChipLevels(24) 2
set ChipLevels(0) 2
set Flags(3) 7
key Down
settle
print dialogs
answer dbl "Brainstormage 2:"
key B
print dialogs
print messages 2
set Flags(3) 8
key Up
settle
print dialogs
print Flags(31)
