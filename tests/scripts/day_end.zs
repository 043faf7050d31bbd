# Thirty counted moves end the first day: the dream's lines, the Dreaming dialog with
# the whole monitoring report, and the day save, read back from the game folder.
clock "2026-03-14 09:30:00"
login "Ann" ""
start
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
# Twenty-nine moves: the first day still runs.
print Flags(17)
print Flags(3)
print Flags(6)
print dialogs
print sounds
set Stamina(11) 4
set Flags(237) 2
# The thirtieth.
key Up
settle
print Flags(17)
print Flags(3)
print Flags(6)
print Stamina(11)
print Flags(237)
print messages 3
print sounds
print dialogs
# The day save is in the game folder: listed with its time, and it loads back the day
# as it ended (the Book of Sub Quests' count before the day's end added to it).
answer cancel
key F
print dialogs
set Flags(6) 0
set Flags(3) 0
set Flags(237) 0
set Stamina(11) 1
answer ok
menu mnuFileDay
print dialogs
print Flags(6)
print Flags(3)
print Flags(237)
print Stamina(11)
