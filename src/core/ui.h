#pragma once
// The port through which the game talks to its windows: modal dialogs, message
// boxes, sound, the screen, the user's name and outside programs. The Qt layer
// implements it for the real window; the scripted Ui answers from a queue in tests.
#include <functional>
#include <string>
#include <vector>

#include "core/canvas.h"
#include "core/colour.h"
#include "core/form.h"

namespace zorv {

struct DialogButton {
    std::string caption;
    bool visible = true;
    int left = 0, top = 0, width = 0, height = 0;  // twips
};

// What the player did in a list dialog.
enum class DialogAction { Ok, Cancel, Close, ChipHelp, YourChips, DoubleClick };

// One show of the list dialog. The game fills it, the Ui shows it modally and reports
// each action through onAction until the game marks it closed.
struct ListDialogModel {
    std::string caption = "Dialog Caption";
    std::string header = "Label1";
    std::vector<std::string> lines;
    // Window place and size (twips); zero left/top means centred on the main window.
    int left = 0, top = 0, width = 7290, height = 4965;
    int listLeft = 240, listTop = 1440, listWidth = 6855, listHeight = 3375;
    bool styled = false;  // SetDialog was called
    Rgb listFore = 0x000000;
    Rgb listBack = 0xFFFFFF;
    int listFontSize = 8;
    bool listBold = false;
    bool listFixedPitch = false;  // a page drawn in characters (the logo) lines up its rows
    DialogButton ok{"OK", true, 4680, 120, 1215, 375};
    DialogButton cancel{"Cancel", false, 4680, 720, 1212, 372};
    DialogButton chipHelp{"Chip Help", false, 6000, 120, 1215, 375};
    DialogButton yourChips{"Your Chips", false, 6000, 720, 1215, 375};
    bool closed = false;
    // How the player left it: the button, the close box or a double-click on a line.
    // A page that reopens after each choice (a list of help topics) reads it.
    DialogAction closedBy = DialogAction::Close;
    // line: index of the chosen line for DoubleClick (-1 when none is chosen).
    std::function<void(DialogAction, int line)> onAction;
};

struct LoginModel {
    std::string userName;
    std::string password;
    bool hidden = false;
    bool focusPassword = false;  // set after a refused password: select its text
    std::function<void(LoginModel&)> onOk;
    std::function<void(LoginModel&)> onCancel;
};

struct SplashModel {
    std::string productName;
    std::string companyProduct;
    std::string version;
};

struct AboutModel {
    std::string title;
    std::string version;
    std::string description;
    std::string disclaimer;
    std::string appTitle;
    std::function<void(AboutModel&)> onSysInfo;
    bool closed = false;
};

// The error numbers of mediaCommand.
inline constexpr int MediaFileNotFound = 275;
inline constexpr int MediaCannotPlay = 266;
inline constexpr int MediaNotOpen = 263;
inline constexpr int MediaUnknownCommand = 261;

class Ui {
public:
    virtual ~Ui() = default;

    // Modal windows: each returns when the window has closed.
    virtual void runListDialog(ListDialogModel& dialog) = 0;
    virtual void messageBox(const std::string& title, const std::string& text) = 0;
    virtual void runLogin(LoginModel& login) = 0;
    virtual void runAbout(AboutModel& about) = 0;

    virtual void showSplash(const SplashModel& splash) = 0;
    virtual void closeSplash() = 0;
    virtual void showMainWindow() = 0;
    virtual void endProgram() = 0;

    // Sound: plays a wave file; with wait the call returns when it has ended (input
    // is blocked meanwhile). A missing or unreadable file plays nothing.
    virtual void playWave(const std::string& path, bool wait) = 0;
    virtual void stopSounds() = 0;
    // The media command string interface (the mp3 tune): "Open PATH Alias MM",
    // "Play MM" (plays once, in the background) and "Close MM". Returns 0 when done,
    // else an error number (MediaFileNotFound, MediaCannotPlay, MediaNotOpen...).
    virtual int mediaCommand(const std::string& command) = 0;

    // The screen: work-area width and height in twips and twips per pixel.
    virtual int screenWidthTwips() = 0;
    virtual int screenHeightTwips() = 0;
    virtual int twipsPerPixel() = 0;
    // The login name of the user running the game, empty when none can be had.
    virtual std::string userName() = 0;
    // Starts an outside program; false when it could not be started.
    virtual bool startProgram(const std::string& path) = 0;

    // The picture boxes of the main window ("Level", "Compass4", "OverallMap").
    virtual Canvas& canvas(const std::string& name) = 0;
    // Asks the view to show the models now (inside a long action).
    virtual void refresh() {}
};

}  // namespace zorv
