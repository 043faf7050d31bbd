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

void ScriptedUi::runListDialog(ListDialogModel& d) {
    // A window that keeps itself open after an answer takes the next one; a runaway
    // loop is cut off so a broken handler cannot hang a test.
    for (int guard = 0; !d.closed && guard < 64; ++guard) {
        std::size_t index = windows.size();
        windows.push_back(ShownWindow{false, d.caption, d.header, d.lines, ButtonsOf(d), ""});
        DialogAnswer a;
        if (!dialogAnswers.empty()) {
            a = dialogAnswers.front();
            dialogAnswers.pop_front();
        }
        DialogAction action = DialogAction::Ok;
        int line = -1;
        std::string answered = "ok";
        switch (a.kind) {
            case DialogAnswer::Ok: action = DialogAction::Ok; break;
            case DialogAnswer::Cancel:
                action = DialogAction::Cancel;
                answered = "cancel";
                break;
            case DialogAnswer::Close:
                action = DialogAction::Close;
                answered = "close";
                break;
            case DialogAnswer::DoubleClick:
                action = DialogAction::DoubleClick;
                answered = "dbl \"" + a.text + "\"";
                for (std::size_t i = 0; i < d.lines.size(); ++i)
                    if (d.lines[i].find(a.text) != std::string::npos) {
                        line = static_cast<int>(i);
                        break;
                    }
                break;
            case DialogAnswer::Button:
                answered = "button \"" + a.text + "\"";
                if (d.ok.visible && d.ok.caption == a.text)
                    action = DialogAction::Ok;
                else if (d.cancel.visible && d.cancel.caption == a.text)
                    action = DialogAction::Cancel;
                else if (d.chipHelp.visible && d.chipHelp.caption == a.text)
                    action = DialogAction::ChipHelp;
                else if (d.yourChips.visible && d.yourChips.caption == a.text)
                    action = DialogAction::YourChips;
                else
                    action = DialogAction::Close;
                break;
        }
        windows[index].answered = answered;
        if (d.onAction)
            d.onAction(action, line);
        else
            d.closed = true;
    }
    d.closed = true;
}

void ScriptedUi::messageBox(const std::string& title, const std::string& text) {
    std::string answered = "ok";
    if (!dialogAnswers.empty()) dialogAnswers.pop_front();
    windows.push_back(ShownWindow{true, title, text, {}, {"OK"}, answered});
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
    windows.push_back(ShownWindow{false, about.title, about.description, {}, {"OK"}, "ok"});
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
