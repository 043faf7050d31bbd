# A load with no save of its kind in the folder.
login "Ann" ""
start
print sounds
menu mnuFileRein
print dialogs
print messages 3
print sounds
print HeroRow
