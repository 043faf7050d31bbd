# The same walk by the compass's direction buttons.
login "Ann" ""
start
click compass 82 49
settle
click compass 49 82
settle
click compass 82 49
settle
click compass 49 16
settle
click compass 82 49
settle
click compass 82 49
settle
click compass 82 49
settle
click compass 49 16
settle
click compass 49 16
settle
click compass 16 49
settle
click compass 16 49
settle
click compass 49 16
settle
click compass 82 49
settle
print CurrentFloor
print HeroRow
print HeroCol
print Flags(17)
print messages 13
