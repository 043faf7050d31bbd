# For the screenshots: a hero some days into the game with a record of best shots in
# every category, the dingo at his side.
login "Ann" ""
start
set Flags(17) 5
set Flags(207) 1
set Flags(236) 1
set Flags(186) 23
set Flags(187) 17
set Flags(188) 41
set Flags(189) 30
set Flags(190) 38
set Flags(191) 26
set Flags(192) 64
set Flags(193) 49
set Flags(194) 112
set Flags(195) 27
set Flags(196) 55
set Flags(23) -1
set Flags(222) 19
set Flags(226) 33
