#include "core/headless/scripted_ui.h"

#include <filesystem>

namespace zorv {

ScriptedUi::ScriptedUi() {
    canvases_["Level"] = std::make_unique<RecordingCanvas>(600, 500, 20);
    canvases_["Compass4"] = std::make_unique<RecordingCanvas>(199, 99, 33);
    canvases_["OverallMap"] = std::make_unique<RecordingCanvas>(450, 450, 25);
}

Canvas& ScriptedUi::canvas(const std::string& name) { return recording(name); }

RecordingCanvas& ScriptedUi::recording(const std::string& name) {
    auto& c = canvases_[name];
    if (!c) c = std::make_unique<RecordingCanvas>(600, 500, 20);
    return *c;
}

static std::vector<std::string> ButtonsOf(const ListDialogModel& d) {
    std::vector<std::string> b;
    for (const DialogButton* btn : {&d.ok, &d.cancel, &d.chipHelp, &d.yourChips})
        if (btn->visible) b.push_back(btn->caption);
    return b;
}

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The words of `answer` that name an answer, as the script driver prints them.
std::string AnswerWords(const DialogAnswer& a) {
    switch (a.kind) {
        case DialogAnswer::Ok: return "ok";
        case DialogAnswer::Cancel: return "cancel";
        case DialogAnswer::Close: return "close";
        case DialogAnswer::DoubleClick: return "dbl " + Quoted(a.text);
        case DialogAnswer::Button: return "button " + Quoted(a.text);
    }
    return "ok";
}

}  // namespace

std::optional<DialogAnswer> ScriptedUi::takeAnswer() {
    if (dialogAnswers.empty()) return std::nullopt;
    DialogAnswer a = dialogAnswers.front();
    dialogAnswers.pop_front();
    return a;
}

void ScriptedUi::refuse(const DialogAnswer& a, const std::string& window) {
    refusedAnswers.push_back(RefusedAnswer{"the " + window + " cannot take the answer " + AnswerWords(a), a.source});
}

namespace {
// Far more windows than any play answers by Enter alone.
constexpr int kRunawayWindows = 500;
}  // namespace

void ScriptedUi::runListDialog(ListDialogModel& d) {
    // A window that keeps itself open after an answer takes the next one; a runaway
    // loop is cut off so a broken handler cannot hang a test.
    for (int guard = 0; !d.closed && guard < 64; ++guard) {
        std::size_t index = windows.size();
        windows.push_back(ShownWindow{false, d.caption, d.header, d.lines, ButtonsOf(d), ""});
        // With no answer queued the window is answered OK, as Enter would. A window
        // that leads to another such window over and over (a list whose OK reopens the
        // list before it) would never end: after a long run of them, the close box.
        const std::optional<DialogAnswer> queued = takeAnswer();
        unanswered_ = queued ? 0 : unanswered_ + 1;
        DialogAnswer a = queued.value_or(DialogAnswer{});
        if (unanswered_ > kRunawayWindows) a = DialogAnswer{DialogAnswer::Close, ""};
        DialogAction action = DialogAction::Close;
        int line = -1;
        bool taken = true;
        switch (a.kind) {
            case DialogAnswer::Ok:
                action = DialogAction::Ok;
                taken = !queued || d.ok.visible;
                break;
            case DialogAnswer::Cancel:
                action = DialogAction::Cancel;
                taken = d.cancel.visible;
                break;
            case DialogAnswer::Close: action = DialogAction::Close; break;
            case DialogAnswer::DoubleClick:
                // A text no line holds is a double-click beside the lines.
                action = DialogAction::DoubleClick;
                for (std::size_t i = 0; i < d.lines.size(); ++i)
                    if (d.lines[i].find(a.text) != std::string::npos) {
                        line = static_cast<int>(i);
                        break;
                    }
                break;
            case DialogAnswer::Button:
                if (d.ok.visible && d.ok.caption == a.text)
                    action = DialogAction::Ok;
                else if (d.cancel.visible && d.cancel.caption == a.text)
                    action = DialogAction::Cancel;
                else if (d.chipHelp.visible && d.chipHelp.caption == a.text)
                    action = DialogAction::ChipHelp;
                else if (d.yourChips.visible && d.yourChips.caption == a.text)
                    action = DialogAction::YourChips;
                else
                    taken = false;
                break;
        }
        if (!taken) {
            refuse(a, "dialog " + Quoted(d.caption));
            action = DialogAction::Close;
            a = DialogAnswer{DialogAnswer::Close, ""};
        }
        windows[index].answered = AnswerWords(a);
        if (d.onAction)
            d.onAction(action, line);
        else
            d.closed = true;
    }
    d.closed = true;
}

void ScriptedUi::messageBox(const std::string& title, const std::string& text) {
    // A message box has its OK button and its close box, and nothing else.
    const DialogAnswer a = takeAnswer().value_or(DialogAnswer{});
    const bool ok = a.kind == DialogAnswer::Ok || (a.kind == DialogAnswer::Button && a.text == "OK");
    if (!ok && a.kind != DialogAnswer::Close) refuse(a, "message box " + Quoted(title));
    windows.push_back(ShownWindow{true, title, text, {}, {"OK"}, ok ? "ok" : "close"});
}

void ScriptedUi::runLogin(LoginModel& login) {
    for (int guard = 0; !login.hidden && guard < 64; ++guard) {
        LoginAnswer a;
        if (!loginAnswers.empty()) {
            a = loginAnswers.front();
            loginAnswers.pop_front();
        } else if (loginQueued) {
            a.cancel = true;
        } else {
            a = LoginAnswer{false, "", ""};
        }
        events.push_back(a.cancel ? "login cancel" : "login ok");
        if (a.cancel) {
            if (login.onCancel)
                login.onCancel(login);
            else
                login.hidden = true;
        } else {
            login.userName = a.name;
            login.password = a.password;
            if (login.onOk)
                login.onOk(login);
            else
                login.hidden = true;
        }
    }
    login.hidden = true;
}

void ScriptedUi::runAbout(AboutModel& about) {
    // The About box takes its answers as the list dialog does: OK or the close box
    // closes it, the system information button leaves it open for the next answer.
    static const std::string kSysInfo = "System Info...";
    for (int guard = 0; !about.closed && guard < 64; ++guard) {
        std::size_t index = windows.size();
        windows.push_back(ShownWindow{false, about.title, about.description, {}, {"OK", kSysInfo}, ""});
        DialogAnswer a = takeAnswer().value_or(DialogAnswer{});
        const bool ok = a.kind == DialogAnswer::Ok || (a.kind == DialogAnswer::Button && a.text == "OK");
        const bool sysInfo = a.kind == DialogAnswer::Button && a.text == kSysInfo;
        if (!ok && !sysInfo && a.kind != DialogAnswer::Close) {
            refuse(a, "About box " + Quoted(about.title));
            a = DialogAnswer{DialogAnswer::Close, ""};
        }
        windows[index].answered = AnswerWords(a);
        if (sysInfo) {
            if (about.onSysInfo) about.onSysInfo(about);
        } else {
            about.closed = true;
        }
    }
    about.closed = true;
}

void ScriptedUi::showSplash(const SplashModel& s) {
    splash = s;
    splashShown = true;
    events.push_back("splash");
}

int ScriptedUi::mediaCommand(const std::string& command) {
    // As the real player answers: a tune opens only from a file that is there, and
    // plays only once opened; nothing is heard here.
    int answer = 0;
    const std::string open = "Open ", alias = " Alias MM";
    if (command == "Close MM") {
        tuneOpen = tunePlaying = false;
    } else if (command == "Play MM") {
        if (tuneOpen)
            tunePlaying = true;
        else
            answer = MediaNotOpen;
    } else if (command.size() > open.size() + alias.size() && command.rfind(open, 0) == 0 &&
               command.compare(command.size() - alias.size(), alias.size(), alias) == 0) {
        const std::string path = command.substr(open.size(), command.size() - open.size() - alias.size());
        std::error_code ec;
        tuneOpen = std::filesystem::is_regular_file(path, ec);
        tunePlaying = false;
        if (!tuneOpen) answer = MediaFileNotFound;
    } else {
        answer = MediaUnknownCommand;
    }
    mediaCommands.push_back(command);
    mediaAnswers.push_back(answer);
    return answer;
}

void ScriptedUi::playWave(const std::string& path, bool wait) {
    std::string file = std::filesystem::path(path).filename().string();
    sounds.push_back(PlayedSound{file, wait});
    events.push_back("sound " + file + (wait ? " wait" : " nowait"));
}

}  // namespace zorv
