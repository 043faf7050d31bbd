// The hero's possessions: every item he carries, read afresh from the items' places.
#include "characters/characters.h"
#include "core/core.h"

namespace zorv {

namespace {

// Above this many lines the list is made tall enough to hold them.
constexpr int LongList = 19;

}  // namespace

void CheckPossessions(Game& g, int) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Precious Possessions";
    d.header =
        " Each Item has a use. Some can be Activated, Read or Launched. "
        "Click on the 'Interactions' pulldown menu.";
    int count = 0;
    for (int i = 0; i <= 200; ++i) {
        // A carried entry past the last item (a bad save) has no name to list.
        if (!Carried(g, i) || i >= g.ItemNames.size()) continue;
        ++count;
        d.lines.push_back(g.ItemNames(i));
    }
    if (count > LongList) {
        d.top = 500;
        d.height = 9800;
        d.listHeight = 8360;
    } else if (count == 0) {
        d.lines.push_back(" You have not picked any Items up yet !!!");
    }
    g.ShowDlg();
}

}  // namespace zorv
