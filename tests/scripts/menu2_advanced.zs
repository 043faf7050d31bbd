# The Advanced menu: each page once, from a hero with a record behind him.
login "Ann" ""
start
print dialogs
# Victims: 10 Bowel Dwellers and 3 Assassin Goths with the tower in its second wave;
# a regenner, some pit kills, genocide Wisdom.
set KillsByType(0) 10
set KillsByType(1) 3
set Flags(213) 1
set Flags(89) 2
set Flags(63) 5
set Flags(78) 35
set Flags(12) 150
key F5
print dialogs
# The pit kills by kind: quartz at levels 0 and 4; no crystal kills.
set Flags(360) 3
set Flags(364) 2
menu mnuAdvQuartz
menu mnuAdvCrystal
print dialogs
# Best shots, the dingo with the hero.
set Flags(186) 12
set Flags(194) 40
set Flags(222) 7
set Flags(23) -1
key F11
print dialogs
# Night moves with a 301xtcy chip, after some pit paths.
set ChipLevels(20) 1
set Flags(6) 2
set Flags(17) 67
set Flags(3) 90
set Flags(62) 4
key M
print dialogs
# Research: 402xtcy at 3, the first topic done; a double-click hands the second on.
set ChipLevels(24) 3
set Flags(32) 999
answer dbl "Brainstormage 2"
key B
print dialogs
# Spells: 401xtcy at 2, and the soulcast report of 302xtcy at 2; left with Cancel.
set ChipLevels(23) 2
set ChipLevels(21) 2
set Flags(10) 40
set Flags(26) 33
answer cancel
key O
print dialogs
