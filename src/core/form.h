#pragma once
// The model of the main window's controls: the game writes captions, colours, places
// and visibility here; the Qt view renders them after each event, tests read them.
#include <map>
#include <string>
#include <vector>

#include "core/colour.h"

namespace zorv {

struct Control {
    std::string caption;
    Rgb fore = 0x000000;
    Rgb back = ButtonFace;
    std::string fontName = "MS Sans Serif";
    double fontSize = 8.25;  // points
    bool bold = false;
    bool autoSize = false;  // the label grows with its caption
    // Place and size in twips, as the window designer gave them.
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    bool checked = false;  // menu items
    // 1: a press on the control drags it about the window (the main window's
    // Form_DragOver moves it), and the control itself answers no mouse; 0: it does.
    int dragMode = 0;
};

struct MessageLine {
    std::string text;
    int size = 8;
    Rgb colour = 0;
};

enum class Pointer { Default, SizeAll };

class Form {
public:
    // Creates the control on first use, so the game can address any control by name.
    Control& operator[](const std::string& name) { return controls_[name]; }
    const Control* find(const std::string& name) const {
        auto it = controls_.find(name);
        return it == controls_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Control>& controls() const { return controls_; }

    std::vector<MessageLine> messages;  // the message window, every line of the run
    Pointer pointer = Pointer::Default;
    bool shown = false;

private:
    std::map<std::string, Control> controls_;
};

}  // namespace zorv
