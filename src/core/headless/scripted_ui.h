#pragma once
// The window layer of tests and of the script driver: modal windows take their
// answers from a queue, everything shown or played is recorded.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/headless/recording_canvas.h"
#include "core/ui.h"

namespace zorv {

struct DialogAnswer {
    enum Kind { Ok, Cancel, Close, DoubleClick, Button } kind = Ok;
    std::string text;  // DoubleClick: a text the line contains; Button: its caption
    int source = 0;    // the script line that queued it, for the driver's messages
};

// A queued answer that its window could not take: a button the window does not show,
// a double-click where it has no list. The window was closed by its close box instead.
struct RefusedAnswer {
    std::string why;
    int source = 0;
};

struct LoginAnswer {
    bool cancel = false;
    std::string name, password;
};

// One modal window as it was shown, for `print dialogs`.
struct ShownWindow {
    bool messageBox = false;
    std::string caption;  // or the message box's title
    std::string header;   // or the message box's text
    std::vector<std::string> lines;
    std::vector<std::string> buttons;
    std::string answered;
};

struct PlayedSound {
    std::string file;  // the file name, without the folder
    bool wait = false;
};

class ScriptedUi : public Ui {
public:
    ScriptedUi();

    void runListDialog(ListDialogModel& dialog) override;
    void messageBox(const std::string& title, const std::string& text) override;
    void runLogin(LoginModel& login) override;
    void runAbout(AboutModel& about) override;
    void showSplash(const SplashModel& splash) override;
    void closeSplash() override { splashShown = false; }
    void showMainWindow() override { mainWindowShown = true; }
    void endProgram() override { programEnded = true; }
    void playWave(const std::string& path, bool wait) override;
    void stopSounds() override { ++soundStops; }
    int mediaCommand(const std::string& command) override;
    int screenWidthTwips() override { return screenWidthPixels * twips; }
    int screenHeightTwips() override { return screenHeightPixels * twips; }
    int twipsPerPixel() override { return twips; }
    std::string userName() override { return logonName; }
    bool startProgram(const std::string& path) override {
        startedPrograms.push_back(path);
        return programsStart;
    }
    Canvas& canvas(const std::string& name) override;

    // Answers queued by a test.
    std::deque<DialogAnswer> dialogAnswers;
    std::deque<LoginAnswer> loginAnswers;
    bool loginQueued = false;  // once anything was queued, an empty queue means Cancel
    // Answers refused since a test last looked; the script driver stops on them.
    std::vector<RefusedAnswer> refusedAnswers;

    // What was shown and played.
    std::vector<ShownWindow> windows;
    std::vector<PlayedSound> sounds;
    std::vector<std::string> mediaCommands;
    std::vector<int> mediaAnswers;  // what each media command answered
    bool tuneOpen = false, tunePlaying = false;
    std::vector<std::string> startedPrograms;
    std::vector<std::string> events;  // start-up steps in order ("splash", "sound watchout.wav" ...)
    std::optional<SplashModel> splash;
    bool splashShown = false;
    bool mainWindowShown = false;
    bool programEnded = false;
    int soundStops = 0;

    // The screen and the system, as a test sets them.
    int screenWidthPixels = 1152;
    int screenHeightPixels = 864;
    int twips = 15;
    std::string logonName;
    bool programsStart = false;

    RecordingCanvas& recording(const std::string& name);

private:
    std::optional<DialogAnswer> takeAnswer();
    void refuse(const DialogAnswer& a, const std::string& window);

    std::map<std::string, std::unique_ptr<RecordingCanvas>> canvases_;
    // Windows answered OK for want of a queued answer since one was last taken.
    int unanswered_ = 0;
};

}  // namespace zorv
