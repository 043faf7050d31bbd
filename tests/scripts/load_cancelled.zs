# The load question closed by its close box loads nothing.
clock "2026-03-12 10:00:00"
login "Ann" ""
start
menu mnuFileNew
key Down
settle
answer close
menu mnuFileLoad
print dialogs
print messages 2
print HeroRow
print HeroCol
print Cancel
