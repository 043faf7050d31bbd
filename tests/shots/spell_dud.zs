# For the screenshots: a Tower Heal that came to nothing (a dud, its list closed by
# Cancel) and a Temporal Lobe Burn that worked; the O key in the window then lists the
# spells with the chance and the souls left.
login "Ann" ""
start
set ChipLevels(23) 6
set ChipLevels(21) 2
set ChipLevels(0) 8
set Flags(26) 130
set Flags(35) 999
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 90
rnd 0.415
answer dbl "Occultism 3:"
answer cancel
menu mnuAdvOccult
rnd 0.0
answer dbl "Occultism 5:"
menu mnuAdvOccult
