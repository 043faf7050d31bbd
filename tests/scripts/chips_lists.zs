# The chip lists: the chips held (from the menu, the Y hotkey and a conversation's
# "Your Chips" button), a chip's help from that list, the long list's size, and the
# chip types each jewel kind buys.
login "Ann" ""
start
menu mnuEssAux
print dialogs
set ChipLevels(1) 3
set ChipLevels(21) 2
set ChipLevels(32) 1
set ChipLevels(0) 6
key Y
print dialogs
# A chip line opens its help page and then the chip help list; the total line only
# writes its help line.
answer dbl "302xtcy"
answer ok
answer cancel
key Y
print dialogs
print messages 1
answer dbl "Total number"
key Y
print dialogs
print messages 1
# The chip types of a jewel kind.
answer dbl " GEMS"
menu mnuEssType
print dialogs
answer dbl " DIAMONDS"
menu mnuEssType
print dialogs
