# For the screenshots: a new hero one step before the move that brings the quest text
# and the long hint about the Essential menu.
login "Ann" ""
start
set Flags(17) 24
