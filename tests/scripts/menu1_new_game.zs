# The Essential, Interactions and Statistical menus in a new game: each command once
# from the menu bar, then each shortcut once.
login "Ann" ""
start
print dialogs
print Flags(0)
menu mnuEssXtcy
menu mnuEssType
menu mnuEssAux
menu mnuEssQuest
menu mnuEssWisdom
menu mnuEssMedicine
menu mnuEssPossess
menu mnuEssItems
menu mnuEssJewel
print dialogs
# The hero carries nothing to use and his room on floor zero holds nothing to work.
menu mnuCompMap
menu mnuCompActC
menu mnuCompActI
menu mnuCompObject
menu mnuCompJewel
menu mnuCompExch
menu mnuCompPut
menu mnuCompRead
menu mnuCompSpeak
menu mnuCompTake
print dialogs
# The halls of fame draw their colours: 7 on 1, then 3 on 3 (drawn again) on 10.
rnd 0.5 0.1
menu mnuStatGuns
rnd 0.2 0.2 0.7
menu mnuStatAll
menu mnuStatLogo
print dialogs
# The shortcuts: F4 the chipset, F9 the quest, F1 the Wisdom, F2 the items, Ctrl+J the jewels.
key F4
key F9
key F1
key F2
key Ctrl+J
print dialogs
print sounds
print messages 3
