# A new game: the splash's three sounds, the login with a name, the welcome lines.
login "  Ann  " "secret"
start
print sounds
print ZorvName
print label Label5
print label Label6
print messages
print dialogs
print CurrentFloor
print HeroRow
print HeroCol
print HeroX
print HeroY
print ZoomView
print timers
