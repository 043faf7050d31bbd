# A head honcho met, fought and killed, in the zoom view: the Assassin Goth's head
# honcho waits in the room south of the new hero's start room.
login "Ann" ""
start
# Well into his first day: no greeting on the first step.
set Flags(17) 5
set VipFloor(101) 2
set VipRow(101) 4
set VipCol(101) 0
set HonchoJewelKind(1) 3
print dialogs
print sounds
# He walks in: the honcho is met (its life set), binds him and strikes (fended), then
# is announced.
key Down
rnd 0.0
settle
print messages 8
print sounds
print dialogs
print Flags(101)
# A way refused by a wall while he stays: it binds and strikes again.
rnd 0.0
key Left
print messages 5
print sounds
# The exchange: the honcho strikes first (fended), his right hand hits for 2.
rnd 0.0 0.99 0.99 0.9 0.0 0.99
key K
print messages 5
print dialogs
print Flags(101)
print Flags(87)
tick STRIKE_T
# Worn down to its last 2 hit points, it falls to his next blow: its reward, its
# jewels and the dialog of its death.
set Flags(101) 2
rnd 0.0 0.99 0.99 0.9 0.0 0.99 0.0 0.99 0.99
key K
print messages 9
print dialogs
print sounds
print Flags(101)
print JewelCount(3)
print Flags(89)
tick STRIKE_T
# Out and back: its remains are reported and it strikes no more.
key Up
settle
key Down
settle
print messages 2
print sounds
key K
print messages 1
