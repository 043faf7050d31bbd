// A rules file that reaches into another folder's private header: the layering check
// must refuse it (world/world.h alone is open to other folders).
#include "movement/movement.h"
#include "world/animations.h"
#include "world/world.h"
