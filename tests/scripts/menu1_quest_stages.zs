# The quest page at every stage of the quest, and past the last: F9 and Q alike.
login "Ann" ""
start
print dialogs
set Flags(0) 0
key F9
set Flags(0) 1
key Q
set Flags(0) 2
key F9
set Flags(0) 3
key Q
set Flags(0) 4
key F9
set Flags(0) 5
key Q
set Flags(0) 6
key F9
set Flags(0) 7
key Q
set Flags(0) 8
key F9
set Flags(0) 9
key Q
set Flags(0) 10
key F9
set Flags(0) 11
key Q
set Flags(0) 12
key F9
set Flags(0) 13
key Q
set Flags(0) 14
key F9
set Flags(0) 15
key Q
set Flags(0) 16
key F9
set Flags(0) 17
key Q
set Flags(0) 18
key F9
set Flags(0) 19
key Q
set Flags(0) 20
key F9
set Flags(0) 21
key Q
set Flags(0) 22
key F9
set Flags(0) 23
key Q
set Flags(0) 24
key F9
set Flags(0) 25
key Q
set Flags(0) -1
key F9
print dialogs
print Flags(0)
