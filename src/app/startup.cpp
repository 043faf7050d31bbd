// The program's way in: the splash, the main window built behind it, the three
// warnings, the login and the welcome.
#include <string>

#include "app/app.h"
#include "core/core.h"
#include "core/version.h"

namespace zorv {

namespace {

std::string VersionText() {
    return "Version " + Str(kVersionMajor) + "." + Str(kVersionMinor) + "." + Str(kVersionRevision);
}

SplashModel frmSplash_Load() {
    SplashModel s;
    s.productName = "ZorVAnNE";
    s.companyProduct = "Pexta  proudly presents:";
    s.version = VersionText();
    return s;
}

// Blanks only, as the name box's own trimming has always done.
std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

void WelcomeLines(Game& g) {
    constexpr long long Gold = 2139610;  // red 218, green 165, blue 32
    IPrompt(g, 14, 0, "");
    IPrompt(g, 14, 0, "");
    IPrompt(g, 20, Gold, "            Welcome to ZorVAnNE!");
    IPrompt(g, 14, 0, "");
    IPrompt(g, 14, 0, "");
    IPrompt(g, 12, 11, "            Please click on the Compass above to move ...");
    IPrompt(g, 12, 0, "");
    IPrompt(g, 12, 15, "                                             Or");
    IPrompt(g, 12, 0, "");
    IPrompt(g, 12, 11, "            Click on an adjacent room on the map itself.");
    IPrompt(g, 12, 0, "");
}

// The login's state: OK is set only by an accepted OK press.
struct frmLogin {
    LoginModel box;
    bool OK = false;
};

void frmLogin_Load(Game& g, frmLogin& login) {
    // The name of whoever runs the game; the box stays empty when there is none.
    login.box.userName = g.ui.userName();
    login.box.password.clear();
}

void cmdOK_Click(Game& g, frmLogin& login) {
    LoginModel& box = login.box;
    if (!box.userName.empty()) {
        // Kept: the test is made on the untrimmed text, so a name of blanks gets in, as
        // nothing.
        g.ZorvName = TrimBlanks(box.userName);
        g.form["Label5"].caption = " " + g.ZorvName + " ";
        login.OK = true;
        box.hidden = true;
        WelcomeLines(g);
    } else if (box.password.empty()) {
        login.OK = true;
        box.hidden = true;
    } else {
        g.MsgBox("Login", "Invalid Password, try again!");
        box.focusPassword = true;
    }
}

void cmdCancel_Click(frmLogin& login) {
    login.OK = false;
    login.box.hidden = true;
}

}  // namespace

void Main(Game& g) {
    // The splash stays up while the main window builds a world behind it.
    g.ui.showSplash(frmSplash_Load());

    CreateMainForm(g);
    Form_Load(g);

    for (int i = 0; i < 3; ++i) PlaySound(g, 1, 8);

    g.ui.closeSplash();

    frmLogin login;
    frmLogin_Load(g, login);
    login.box.onOk = [&g, &login](LoginModel&) { cmdOK_Click(g, login); };
    login.box.onCancel = [&login](LoginModel&) { cmdCancel_Click(login); };
    g.Modal([&] { g.ui.runLogin(login.box); });

    if (!login.OK) {
        // Nothing is written: the player never got into the game.
        g.ended = true;
        g.ui.endProgram();
        return;
    }

    g.form.shown = true;
    g.ui.showMainWindow();
}

}  // namespace zorv
