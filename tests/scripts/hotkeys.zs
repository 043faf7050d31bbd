# Every letter hotkey, pressed in turn in the start room (lower case, as the window
# types it), then the shortcut key of a menu command: what each shows and plays. The
# letters of commands not built yet do nothing; the D and U cards are carried, so those
# two show the floor below and the floor above.
login "Ann" ""
start
set ItemLoc(42) 99
set ItemLoc(43) 99
print dialogs
print sounds
key A
print dialogs
print sounds
key B
print dialogs
print sounds
key C
print dialogs
print sounds
key D
print dialogs
print sounds
key E
print dialogs
print sounds
key F
print dialogs
print sounds
key G
print dialogs
print sounds
key H
print dialogs
print sounds
key I
print dialogs
print sounds
key J
print dialogs
print sounds
key K
print dialogs
print sounds
key L
print dialogs
print sounds
key M
print dialogs
print sounds
key N
print dialogs
print sounds
key O
print dialogs
print sounds
key P
print dialogs
print sounds
key Q
print dialogs
print sounds
key R
print dialogs
print sounds
key S
print dialogs
print sounds
key T
print dialogs
print sounds
key U
print dialogs
print sounds
key V
print dialogs
print sounds
key W
print dialogs
print sounds
key X
print dialogs
print sounds
key Y
print dialogs
print sounds
key Z
print dialogs
print sounds
print ZoomView
print messages 30
print CurrentFloor
print HeroRow
print HeroCol
# A menu command's shortcut key runs it, as the menu bar does; a function key that no
# menu item claims and the control key with a letter do nothing.
key F1
print dialogs
key F3
key Ctrl+A
print dialogs
print sounds
print messages 1
