# The Settings menu's character list: a double-click on "Wizard" picks his figure.
login "Ann" ""
start
answer dbl "Wizard"
menu mnuSetChar
print dialogs
print Flags(235)
