#pragma once
// The routes of the list dialog: where a double-click on a line goes, by the dialog's
// caption, and what its buttons lead to beyond closing it. To route a new list, add
// its line to the table in dialog_routes.cpp; its procedure (taking the game and the
// chosen line) is declared in its subsystem's public header.
#include <string>
#include <vector>

#include "core/routes.h"

namespace zorv {

struct DialogRoute {
    int length;  // compared with the caption's first 3 or 11 characters
    const char* key;
    const char* procedure;  // the procedure's name, for tests
    LineProcedure call;
};

// Every route, in the order they are tried: the first match wins.
const std::vector<DialogRoute>& DialogRoutes();
// The route a caption selects, or nullptr when a double-click there calls nothing.
const DialogRoute* FindDialogRoute(const std::string& caption);
// What the "Auxilliary Ports" list hands on: the line from its 3rd character, at
// most 60 characters, leading blanks removed.
std::string AuxLine(const std::string& line);

// The list dialog's hooks for the game's routes (registered by WireGame).
void RouteDialogOk(Game& g, const ListDialogModel& d);
void RouteDialogCancel(Game& g, const std::string& caption);

}  // namespace zorv
