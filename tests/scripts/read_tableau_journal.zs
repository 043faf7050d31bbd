# Reading a tableau and the Journal. Tableau 3 hangs in the start room and the hero
# carries the Journal, which lists nothing yet. From the Read page he reads the tableau
# (its page, the tableau marked read), then the Journal, which now holds its text with
# the warning that others remain; the Read page comes back after each reading.
login "Ann" ""
start
set Flags(211) 0
set TableauFloor(3) 2
set TableauRow(3) 3
set TableauCol(3) 0
set ItemLoc(100) 99
print dialogs
answer dbl "Journal"
answer ok
answer dbl "Tableau"
answer ok
answer dbl "Journal"
answer ok
answer cancel
key R
print dialogs
print messages 3
print Flags(211)
print Flags(493)
