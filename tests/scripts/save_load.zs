# A quick save, a walk on, and the quick load back to the saved room.
clock "2026-03-12 10:00:00"
login "Ann" ""
start
key Down
settle
print HeroRow
print HeroCol
menu mnuFileNew
print dialogs
print messages 3
print Flags(231)
key Up
settle
key Up
settle
print HeroRow
print HeroCol
menu mnuFileLoad
print dialogs
print messages 16
print HeroRow
print HeroCol
print Flags(17)
print label Label8
print ZoomView
print timers
