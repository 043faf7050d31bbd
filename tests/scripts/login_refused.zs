# A password without a name is refused; then the player cancels and the game ends.
login "" "pw"
login cancel
start
print dialogs
