# Automatic combat started, fighting, and stopped by a death. The hero carries the
# Blood of Sethric; a Pensive Assassin Goth stands in his start room. K offers
# automatic combat; after OK the first exchange comes at once, then one at every tick.
# A second K is refused while it runs. Steroids in his enemy make its next blow fatal:
# the death stops both timers.
login "Ann" ""
start
set Flags(17) 5
set ItemLoc(94) 99
set Stamina(11) 60
set EntityFloor(0,1) 2
set EntityRow(0,1) 3
set EntityCol(0,1) 0
set EntityLife(0,1) 40
print sounds
# It is as quick as he is, so it strikes first: a miss, then his blow.
rnd 0.0 0.0 0.99 0.9
key K
print dialogs
print messages 4
print timers
print EntityLife(0,1)
key K
print messages 2
print sounds
print dialogs
tick SLASH_T
# The next exchange: it misses again, he misses.
rnd 0.0 0.0 0.05
tick AUTOKILL_T
print messages 4
print timers
# Its blow lands and kills him.
set Flags(84) 500
rnd 0.99 0.99
answer ok
tick AUTOKILL_T
print messages 12
print dialogs
print timers
print CurrentFloor
print Stamina(11)
