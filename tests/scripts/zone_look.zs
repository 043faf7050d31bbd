# With ten 205xtcy chips the compass's right button looks into each neighbouring room
# of the start room.
login "Ann" ""
start
set ChipLevels(18) 10
set ChipLevels(0) 10
click compass 49 16 right
click compass 82 49 right
click compass 49 82 right
click compass 16 49 right
print dialogs
print messages 40
print HeroRow
print HeroCol
