// The main window's controls as the window designer left them: places and sizes in
// twips, captions, fonts and colours. The game changes them from here on.
#include "app/app.h"

namespace zorv {

namespace {

void Place(Control& c, int left, int top, int width, int height) {
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
}

}  // namespace

void CreateMainForm(Game& g) {
    Form& f = g.form;
    f["frmZorv"].caption = "Zorvanne 6.20a";
    Place(f["frmZorv"], 0, 0, 29910, 14700);

    Place(f["Level"], 0, 0, 9060, 7560);
    Place(f["Rtb1"], 9120, 1680, 7935, 9255);
    // The message window is dragged about when pressed, until the Settings menu's
    // Scrolling Text Box lets it scroll (and the exits and VIPs lines below, which
    // start out dragged too, answer their double-clicks).
    f["Rtb1"].dragMode = 1;
    Place(f["Compass4"], 9120, 120, 2985, 1485);
    Control& overall = f["OverallMap"];
    Place(overall, 9120, 2040, 6750, 6750);
    overall.visible = false;

    // The status area: name, stamina, floor and area, right of the compass.
    struct Status {
        const char* name;
        int left, top, width, height;
        const char* caption;
        bool bold;
        double size;
    };
    const Status status[] = {
        {"Label3", 12240, 120, 795, 300, " Name:  ", false, 9.75},
        {"Label5", 13320, 120, 135, 300, "", true, 9.75},
        {"Label4", 12240, 600, 975, 300, " Stamina:  ", false, 9.75},
        {"Label6", 13320, 600, 495, 300, " 15  ", true, 9.75},
        {"Label7", 12240, 1080, 705, 300, " Floor:  ", false, 9.75},
        {"Label8", 13320, 1080, 375, 300, " 0  ", true, 9.75},
        {"Label16", 13920, 1080, 1635, 300, " Zorvanne Tower ", false, 9.75},
    };
    for (const auto& s : status) {
        Control& c = f[s.name];
        Place(c, s.left, s.top, s.width, s.height);
        c.caption = s.caption;
        c.bold = s.bold;
        c.fontSize = s.size;
        c.fore = 0x000000;
        c.back = ButtonFace;
        c.autoSize = true;
    }

    // The detection displays under the map: the exits line and the ten VIP lines.
    const char* detection[] = {"Label1",  "Label2",  "Label9",  "Label10", "Label11", "Label12",
                               "Label13", "Label14", "Label15", "Label17", "Label18"};
    int top = 7620;
    for (const char* name : detection) {
        Control& c = f[name];
        Place(c, 0, top, 9060, 285);
        c.fore = 0x00FFFF;
        c.back = 0x000000;
        c.fontSize = 8.25;
        c.bold = true;
        top += 285;
    }
    f["Label1"].dragMode = f["Label2"].dragMode = 1;
    f["Label1"].caption = " Exits: This display requires 201xtcy chips from Bocko ...";
    f["Label2"].caption = " Vips: This display requires 202xtcy chips from Bocko ...";
    f["Label9"].caption = "Vip Detection Chip 2: None ...";
    f["Label10"].caption = "Vip Detection L3: None ...";
    f["Label11"].caption = "Vip Detection chip 4:  None ...";
    f["Label12"].caption = "Vip Detection chip 5: nill ...";
    f["Label13"].caption = "Vip Detection chip 6: bogs ...";
    f["Label14"].caption = "Vip Detection chip 7: Yo Yo Yo ...";
    f["Label15"].caption = "Vip Detection chip 8: Big Gay Bexor ...";
    f["Label17"].caption = "Vip Detection Chip 9: none.";
    f["Label18"].caption = "Vip Detection Chip 10: none.";
}

}  // namespace zorv
