// The About box: the program's title and version, and a way to the system
// information tool, which this platform does not have.
#include "app/app.h"
#include "core/core.h"
#include "core/version.h"

namespace zorv {

namespace {

void StartSysInfo(Game& g) {
    // There is no system information tool to look up or start here, so the button
    // always ends where a missing tool has always ended.
    g.MsgBox(kAppTitle, "System Information Is Unavailable At This Time");
}

AboutModel frmAbout_Load(Game& g) {
    AboutModel m;
    m.title = "About zorv600";
    m.appTitle = kAppTitle;
    m.version = "Version " + Str(kVersionMajor) + "." + Str(kVersionMinor) + "." + Str(kVersionRevision);
    m.description = "App Description";
    m.disclaimer = "Warning: ...";
    m.onSysInfo = [&g](AboutModel&) { StartSysInfo(g); };
    return m;
}

}  // namespace

void ShowAbout(Game& g) {
    AboutModel about = frmAbout_Load(g);
    g.Modal([&] { g.ui.runAbout(about); });
}

}  // namespace zorv
