# The Settings menu: each command once. There is no add-on in the game folder, then
# one that will not start; the tune is missing, then there (a stand-in: nothing is
# heard), played twice and stopped.
login "Ann" ""
start
print dialogs
print sounds
menu mnuSetDung
file "Vrask.EXE"
menu mnuSetDung
print programs
print messages 2
print sounds
answer cancel
menu mnuSetChar
menu mnuSetMp3
print media
print dialogs
file "bet.mp3"
menu mnuSetMp3
menu mnuSetMp3
menu mnuSetStop
print media
print dialogs
# The hotkeys list stops the keyboard hint.
menu mnuSetKey
print Flags(207)
menu mnuSetRes
menu mnuSetPath
print dialogs
# The colour test: the regenner of road 2, then 161 colour lines; the floor maps stay.
set Flags(56) 2
set VipFloor(5) 750
set VipRow(5) 2
set VipCol(5) 9
set MapGrid(4,3,2) 12
menu mnuSetDebug
print dialogs
print messages 2
print MapGrid(4,3,2)
# The layout commands: Resize lays the window out, Shrink and Stretch shift it under
# their page, Scrolling Text Box shows nothing.
menu mnuSetResize
menu mnuSetShrink
menu mnuSetStretch
menu mnuSetScroll
print dialogs
