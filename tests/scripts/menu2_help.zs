# The Help menu: every page once, and the two topic lists going from topic to topic.
login "Ann" ""
clock "2024-03-05 21:15:00"
start
print dialogs
menu mnuHelpDay
menu mnuHelpStory
menu mnuHelpGreet
menu mnuHelpBocko
menu mnuHelpZandu
print dialogs
# Character attributes: two pages, each back to the list, then Cancel.
answer dbl " Defence ..."
answer ok
answer dbl " Initiative ..."
answer close
answer cancel
menu mnuHelpChar
print dialogs
# Chip help: the hero holds three 301xtcy chips, so his level is marked; then the
# 704xtcy page, which marks nothing; leaving the list from the menu starts no talk.
set ChipLevels(20) 3
answer dbl "301xtcy"
answer ok
answer dbl "704xtcy"
answer ok
answer cancel
menu mnuHelpChips
print dialogs
print messages 2
# The items carried and the entities killed.
set ItemLoc(16) 99
set ItemLoc(11) 99
set KillsByType(2) 1
set KillsByType(10) 4
menu mnuHelpItems
menu mnuHelpEntities
print dialogs
menu mnuHelpTime
menu mnuHelpAbout
menu mnuHelpRelease
print dialogs
