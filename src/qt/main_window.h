#pragma once
// The main window frmZorv: renders the game's form model (labels, menu items, the
// message log) and picture boxes, and hands keys, clicks and menu commands to the game.
#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "qt/qt_canvas.h"

class QAction;
class QScrollArea;

namespace zorv {

class Game;
class MessageView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    void attach(Game& game);
    // Shows the game's models: captions, colours, places, the message log, pictures.
    void sync();
    QtCanvas& canvas(const std::string& name);
    PictureBox* pictureBox(const std::string& name);
    int twips() const { return twips_; }
    void setTwips(int t) { twips_ = t > 0 ? t : 15; }
    // Sizes the window to show all its content, as far as the screen's work area
    // allows; a maximised or full-screen window keeps its size.
    void fitToContent();
    // The content: every control the game shows, in pixels, with its margin.
    QSize contentSize() const;

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The mouse on the message window and the display lines: a control set to be
    // dragged follows the mouse about the window; otherwise the exits and VIPs lines
    // answer their double-clicks.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The menu bar's keys and focus: true when the event was the game's.
    bool menuBarFilter(QEvent* e);
    void buildMenus();
    void buildControls();
    // Runs one event of the game and shows its result.
    void runEvent(const std::function<void()>& handler);
    // The work area of the screen the window is on.
    QRect workArea() const;

    Game* game_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    std::map<std::string, std::unique_ptr<QtCanvas>> canvases_;
    std::map<std::string, PictureBox*> boxes_;
    std::map<std::string, QLabel*> labels_;
    std::map<std::string, QAction*> actions_;
    MessageView* messages_ = nullptr;
    int twips_ = 15;
    std::map<QObject*, std::string> mouseParts_;  // the parts of the controls, by control
    std::string dragged_;                         // the control being dragged, if any
    QSize fitted_;                                // the content size the window was last fitted to
};

}  // namespace zorv
