# Items by Type comes back after every list it opens, until its own OK: the keys, the
# weapons and armour, the self-activating items (the Real You Alert Belt among them,
# never the Bazooka), the empty line (nothing), the Hardware Menu with the Scribe Card
# switched on from it, and all the items.
login "Ann" ""
start
set ItemLoc(20) 99
set ItemLoc(1) 99
set ItemLoc(2) 99
set ItemLoc(13) 99
set ItemLoc(17) 99
set ItemLoc(80) 99
set ItemLoc(35) 99
set ItemLoc(63) 99
set ItemLoc(11) 99
print dialogs
answer dbl "Keys"
answer ok
answer dbl "Weapons"
answer ok
answer dbl "Self"
answer ok
answer dbl "Activateable"
answer dbl "Scribe Card"
answer ok
answer dbl "All Items"
answer ok
answer ok
menu mnuEssItems
print dialogs
print messages 4
print Flags(163)
