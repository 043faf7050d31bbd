# The two lists of the player's saves in a folder that holds his saves and strangers
# of his name; a quest save that is no save is refused.
clock "2026-03-12 10:00:00"
login "Wanderer" ""
start
menu mnuFileNew
clock "2026-03-13 08:30:00"
menu mnuFileSave
file "Wanderer.txt" "some notes"
file "Wanderer.0"
file "Wanderer.misuse"
file "Wanderer.use.tmp"
file "Wanderer.9" "not a save"
file "Wanderer12.use"
print dialogs
key F
print dialogs
answer dbl "Quest save game 9"
answer ok
menu mnuFileFail
print dialogs
print messages 4
print sounds
