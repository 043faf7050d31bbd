// A file of the ground that reaches up to the top: the layering check must refuse it.
#include "app/app.h"
#include "core/game.h"
