# Thirty counted moves end the first day.
login "Ann" ""
start
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
key Down
settle
key Up
settle
print Flags(17)
print Flags(3)
print HeroRow
print HeroCol
