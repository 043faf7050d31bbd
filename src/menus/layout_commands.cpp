// Moving the panels around the map: the bottom panel (exits, VIPs and detection
// lines) and the right panel (compass, status labels, messages, overall map).
#include "menus/menus.h"

namespace zorv {

namespace {

const char* const BottomPanel[] = {"Label1",  "Label2",  "Label9",  "Label10", "Label11", "Label12",
                                   "Label13", "Label14", "Label15", "Label17", "Label18"};
const char* const RightPanel[] = {"Label3", "Label4",  "Label5", "Label6",   "Label7",
                                  "Label8", "Label16", "Rtb1",   "Compass4", "OverallMap"};

}  // namespace

void MoveVertical(Game& g, int n) {
    for (const char* name : BottomPanel) g.form[name].top += n;
}

void MoveHorizontal(Game& g, int n) {
    for (const char* name : RightPanel) g.form[name].left += n;
}

void MoveLabels(Game& g, int n) {
    MoveVertical(g, n);
    MoveHorizontal(g, n);
}

namespace {

int TwipsPerPixel(Game& g) {
    const int t = g.ui.twipsPerPixel();
    return t > 0 ? t : 15;
}

// Shrink and Stretch: both panels shift by so many pixels, already while their page
// (the screen's twips per pixel) is open.
void ShiftPanels(Game& g, const char* caption, int pixels) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = " Ok.";
    const int t = TwipsPerPixel(g);
    g.TempText2 = Str(t);
    g.TempText3 = Str(t);
    d.lines.push_back("Twips per pixel X = " + g.TempText2);
    d.lines.push_back("Twips per pixel Y = " + g.TempText3);
    // The window keeps its places in twips; nothing holds the panels inside it.
    MoveLabels(g, pixels * t);
    g.ShowDlg();
}

}  // namespace

void mnuSetShrink_Click(Game& g) { ShiftPanels(g, "Shrink", -25); }

void mnuSetStretch_Click(Game& g) { ShiftPanels(g, "Stretch", 25); }

void mnuSetScroll_Click(Game& g) {
    // The message window and the two display lines under the map start out dragged
    // about when pressed; from now on the message window scrolls with the mouse and
    // the two lines answer their double-clicks.
    g.form["Rtb1"].dragMode = 0;
    g.form["Label1"].dragMode = 0;
    g.form["Label2"].dragMode = 0;
}

void mnuSetResize_Click(Game& g) {
    // The gaps are screen pixels; the window keeps its places in twips. Only sizes
    // and places set here are read, never the window's or the screen's size, so a
    // second Resize changes nothing and any Shrink or Stretch before it is undone.
    const int t = TwipsPerPixel(g);
    const int px2 = 2 * t, px5 = 5 * t;
    Form& f = g.form;
    Control& level = f["Level"];
    Control& rtb = f["Rtb1"];
    Control& compass = f["Compass4"];
    Control& overall = f["OverallMap"];
    Control& l3 = f["Label3"];
    Control& l4 = f["Label4"];
    Control& l5 = f["Label5"];
    Control& l6 = f["Label6"];
    Control& l7 = f["Label7"];
    Control& l8 = f["Label8"];
    Control& l16 = f["Label16"];

    // The right panel: compass and messages beside the map, the status column
    // beside the compass. Each line sees the places the lines before it set.
    rtb.left = level.width + px2;
    compass.left = level.width + px2;
    rtb.top = compass.top + compass.height + px5;
    overall.left = level.width + px5;
    l3.left = compass.left + compass.width + px5;
    l3.top = px5;
    l4.left = compass.left + compass.width + px5;
    l4.top = l3.top + l3.height + px5;
    l7.left = compass.left + compass.width + px5;
    l7.top = l4.top + l4.height + px5;
    l5.left = l3.left + l3.width + px5;
    l6.left = l4.left + l4.width + px5;
    l5.top = px5;
    l6.top = l5.top + l5.height + px5;
    l8.left = l7.left + l7.width + px5;
    l16.left = l8.left + l8.width + px5;
    l8.top = l6.top + l6.height + px5;
    l16.top = l6.top + l6.height + px5;

    // The bottom panel: the exits and VIPs lines under the map, the detection lines
    // stacked under them, the last two beside the VIPs line.
    Control& l1 = f["Label1"];
    Control& l2 = f["Label2"];
    l1.left = px2;
    l2.left = px2;
    l1.top = level.height + px2;
    l2.top = l1.top + l1.height + px2;
    Control& l9 = f["Label9"];
    l9.left = px2;
    f["Label10"].left = px2;
    l9.top = l2.top + l2.height + px2;
    const char* const stack[] = {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15"};
    for (int i = 1; i < 7; ++i) {
        const Control& above = f[stack[i - 1]];
        Control& c = f[stack[i]];
        c.top = above.top + above.height + px2;
        if (i >= 2) c.left = px2;
    }
    Control& l17 = f["Label17"];
    Control& l18 = f["Label18"];
    l17.left = l2.left + l2.width + px2;
    l17.top = l1.top + l1.height + px2;
    l18.left = l2.left + l2.width + px2;
    l18.top = l17.top + l17.height + px2;
}

}  // namespace zorv
