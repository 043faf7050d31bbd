# The Enigma Master's test, three talks in a day: the first offers it, the second is
# the day's try (failed), the third sends the hero away till tomorrow. On a later day
# (the day's end opens the try again) a pass hides the Hacker Cable on his floor, and
# with the cable carried he has nothing more to test.
login "Ann" ""
start
set VipFloor(21) 2
set VipRow(21) 3
set VipCol(21) 0
print dialogs
print sounds
key S
print dialogs
print messages 2
print Flags(166)
# The try at intelligence 0: one in seven, so 0.5 fails; then the dialog's colour.
rnd 0.5 0
key S
print dialogs
print Flags(166)
key S
print dialogs
print Flags(166)
print ItemLoc(99)
# A later day, the hero's intelligence raised to 3: one in four, 0.2 passes; the
# cable's room (row 4, column 5); the colour.
set Flags(166) 1
set Flags(7) 3
rnd 0.2 0.9 0.9 0
key S
print dialogs
print sounds
print Flags(166)
print ItemLoc(99)
print ItemRow(99)
print ItemCol(99)
# Taken: the next day he has nothing more to test, and the try is kept.
set ItemLoc(99) 99
set Flags(166) 1
key S
print dialogs
print Flags(166)
