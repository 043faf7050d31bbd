# For the screenshots: the next move ends the first day; the hero holds three 302xtcy
# chips, so the Dreaming dialog's report is echoed in the message window too.
login "Ann" ""
start
set Flags(17) 29
set ChipLevels(21) 3
set ChipLevels(0) 3
