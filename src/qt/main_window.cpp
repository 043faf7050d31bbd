#include "qt/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "app/commands.h"
#include "core/game.h"
#include "movement/movement.h"
#include "qt/message_view.h"

namespace zorv {

namespace {

QColor ToQColor(Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// The dark ground around the controls, pixels of it right of and below the last one,
// and the narrowest the message window and the mini map are ever drawn.
const QColor kGround(0x20, 0x1c, 0x24);
constexpr int kMargin = 8;
constexpr int kLeastPanel = 160;

// The old window font, on this system's nearest sans face.
QFont GameFont(double points, bool bold) {
    QFont f("Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points > 0 ? points : 8.25);
    f.setBold(bold);
    return f;
}

}  // namespace

MainWindow::MainWindow() {
    setWindowTitle("Zorvanne 6.20a");
    scroll_ = new QScrollArea(this);
    area_ = new QWidget;
    area_->setAutoFillBackground(true);
    QPalette pal = area_->palette();
    pal.setColor(QPalette::Window, kGround);
    area_->setPalette(pal);
    scroll_->setWidget(area_);
    scroll_->setWidgetResizable(false);
    // A window larger than its content (maximised) shows it in the middle, on the
    // same dark ground.
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->viewport()->setAutoFillBackground(true);
    scroll_->viewport()->setPalette(pal);
    setCentralWidget(scroll_);
    buildControls();
    buildMenus();
    // The window itself takes the keys: the arrows move the hero, not a scroll bar.
    setFocusPolicy(Qt::StrongFocus);
    scroll_->setFocusPolicy(Qt::NoFocus);
    messages_->setFocusPolicy(Qt::NoFocus);
    for (auto* w : area_->findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
    // The menu bar takes the keyboard only while the player walks its menus by keys;
    // see menuBarFilter.
    menuBar()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildControls() {
    canvases_["Level"] = std::make_unique<QtCanvas>(600, 500);
    canvases_["Compass4"] = std::make_unique<QtCanvas>(199, 99);
    canvases_["OverallMap"] = std::make_unique<QtCanvas>(450, 450);
    // The compass is a fixed picture; the game only reads clicks on it.
    canvases_["Compass4"]->drawPicture("Compass4", 0, 0);
    for (auto& [name, c] : canvases_) {
        auto* box = new PictureBox(*c, area_);
        box->setObjectName(QString::fromStdString(name));
        boxes_[name] = box;
    }
    messages_ = new MessageView(area_);
    messages_->setObjectName("Rtb1");
    const char* labels[] = {"Label1",  "Label2",  "Label3",  "Label4",  "Label5",  "Label6",
                            "Label7",  "Label8",  "Label9",  "Label10", "Label11", "Label12",
                            "Label13", "Label14", "Label15", "Label16", "Label17", "Label18"};
    for (const char* name : labels) {
        auto* l = new QLabel(area_);
        l->setObjectName(name);
        l->setAutoFillBackground(true);
        l->setTextFormat(Qt::PlainText);
        labels_[name] = l;
    }
    // The controls that may be dragged or double-clicked: the message window (its
    // page and its scroll bars) and the display lines.
    for (QObject* part :
         {static_cast<QObject*>(messages_->viewport()), static_cast<QObject*>(messages_->verticalScrollBar()),
          static_cast<QObject*>(messages_->horizontalScrollBar())})
        mouseParts_[part] = "Rtb1";
    for (const char* name : {"Label1", "Label2"}) mouseParts_[labels_[name]] = name;
    for (auto& [part, name] : mouseParts_) part->installEventFilter(this);
}

bool MainWindow::menuBarFilter(QEvent* e) {
    // A menu left with Escape leaves its title lit and the keyboard with the menu bar,
    // and a page closing hands the keyboard back to it: from then on the plain letters
    // opened menus by their underlined letters instead of running the game's commands.
    // The menu bar keeps the keyboard only when the player asked for it (Alt, or a
    // menu's arrows); a plain letter always goes to the game, Alt and a letter still
    // opens its menu.
    if (e->type() == QEvent::FocusIn) {
        if (static_cast<QFocusEvent*>(e)->reason() != Qt::MenuBarFocusReason && !QApplication::activePopupWidget())
            setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (e->type() != QEvent::KeyPress || QApplication::activePopupWidget()) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const bool letter = key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (!letter || (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) return false;
    setFocus(Qt::OtherFocusReason);  // the menu bar leaves its keyboard mode
    keyPressEvent(key);
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == menuBar()) return menuBarFilter(e) || QMainWindow::eventFilter(watched, e);
    auto part = mouseParts_.find(watched);
    if (!game_ || part == mouseParts_.end()) return QMainWindow::eventFilter(watched, e);
    const std::string& name = part->second;
    const Control* c = game_->form.find(name);
    const bool draggable = c && c->dragMode == 1;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (!draggable) break;
            dragged_ = name;
            return true;
        case QEvent::MouseMove:
            if (dragged_.empty()) break;
            {
                // The control's corner goes to the mouse, in the window's twips.
                const QPoint at = area_->mapFromGlobal(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
                const std::string source = dragged_;
                runEvent([&] { Form_DragOver(*game_, source, at.x() * twips_, at.y() * twips_, 2); });
            }
            return true;
        case QEvent::MouseButtonRelease:
            if (dragged_.empty()) break;
            dragged_.clear();
            return true;
        case QEvent::MouseButtonDblClick:
            if (draggable) return true;
            if (name == "Label1") runEvent([this] { Label1_DblClick(*game_); });
            if (name == "Label2") runEvent([this] { Label2_DblClick(*game_); });
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::buildMenus() {
    // The menu bar is the command table's (app/commands.cpp).
    std::map<Menu, QMenu*> menus;
    for (Menu title : MenuBar()) menus[title] = menuBar()->addMenu(QString::fromUtf8(MenuTitle(title)));
    for (const Command* item : MenuItems()) {
        const Command& c = *item;
        QMenu* m = menus[c.menu];
        if (std::string(c.name) == "-" || std::string(c.caption) == "-") {
            m->addSeparator();
            continue;
        }
        QAction* a = m->addAction(QString::fromUtf8(c.caption));
        a->setObjectName(c.name);
        if (*c.shortcut) a->setShortcut(QKeySequence(QString::fromUtf8(c.shortcut)));
        const std::string name = c.name;
        connect(a, &QAction::triggered, this, [this, name] {
            if (game_) runEvent([this, name] { RunMenuCommand(*game_, name); });
        });
        actions_[name] = a;
    }
}

void MainWindow::attach(Game& game) {
    game_ = &game;
    boxes_["Level"]->onMouse = [this](int kind, int button, int shift, int x, int y) {
        runEvent([=, this] {
            if (kind == 0)
                Level_MouseDown(*game_, button, shift, x, y);
            else if (kind == 1)
                Level_MouseMove(*game_, button, shift, x, y);
            else
                Level_MouseUp(*game_, button, shift, x, y);
        });
    };
    boxes_["Compass4"]->onMouse = [this](int kind, int button, int shift, int x, int y) {
        runEvent([=, this] {
            if (kind == 0)
                Compass4_MouseDown(*game_, button, shift, x, y);
            else if (kind == 1)
                Compass4_MouseMove(*game_, button, shift, x, y);
            else
                Compass4_MouseUp(*game_, button, shift, x, y);
        });
    };
}

void MainWindow::runEvent(const std::function<void()>& handler) {
    if (!game_) return;
    game_->RunEvent(handler);
    sync();
}

QtCanvas& MainWindow::canvas(const std::string& name) {
    auto& c = canvases_[name];
    if (!c) c = std::make_unique<QtCanvas>(600, 500);
    return *c;
}

PictureBox* MainWindow::pictureBox(const std::string& name) {
    auto it = boxes_.find(name);
    return it == boxes_.end() ? nullptr : it->second;
}

QRect MainWindow::workArea() const {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1152, 864);
}

QSize MainWindow::contentSize() const { return area_->size(); }

void MainWindow::sync() {
    if (!game_) return;
    const Form& form = game_->form;
    auto px = [this](int tw) { return (tw + twips_ / 2) / twips_; };
    // Mended: the window is laid out for a screen 1152 pixels wide, and on a narrower
    // one it ran past the screen's edge (at 1024 the message window was cut off). A
    // control that would pass the edge is drawn narrower to end at it: the message
    // window wraps its lines, the mini map is drawn smaller. The map box and the
    // compass, which take clicks by the pixel, stand at the left and are never
    // narrowed (least 0).
    // Mended: the same holds for the screen's height. Under a title bar a 768-pixel
    // screen has less room than the layout's height, and the window grew scroll bars
    // of its own with the newest message line below its edge: the message window and
    // the mini map are drawn shorter, a line under the map box no higher than its
    // text, and the margin below goes.
    const QRect work = workArea();
    const QSize frame = frameGeometry().size() - geometry().size();
    const int limit = work.width() - frame.width() - kMargin;
    const int room = work.height() - frame.height() - menuBar()->sizeHint().height();
    const int limitY = room - kMargin;
    int right = 0, bottom = 0;
    auto placeWidget = [&](QWidget* w, const Control& c, QSize least) {
        const int left = px(c.left), top = px(c.top);
        int width = std::max(1, px(c.width));
        int height = std::max(1, px(c.height));
        if (least.width() > 0 && left + width > limit) width = std::max(least.width(), limit - left);
        if (least.height() > 0 && top + height > limitY) height = std::max(least.height(), limitY - top);
        w->setGeometry(left, top, width, height);
        w->setVisible(c.visible);
        if (c.visible) {
            right = std::max(right, left + width);
            bottom = std::max(bottom, top + height);
        }
    };
    // Mended: a status label that grows with its caption (the player's name) grew
    // the window with it: a name of 300 characters stretched the window across the
    // screen. A label grows only within the width the other controls give the
    // window, and a longer caption is cut at its edge.
    std::vector<QLabel*> growing;
    for (auto& [name, label] : labels_) {
        const Control* c = form.find(name);
        if (!c) {
            label->hide();
            continue;
        }
        label->setText(QString::fromStdString(c->caption));
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, ToQColor(c->fore));
        pal.setColor(QPalette::Window, ToQColor(c->back));
        label->setPalette(pal);
        label->setFont(GameFont(c->fontSize, c->bold));
        const QSize text = label->sizeHint() + QSize(2, 0);
        placeWidget(label, *c, text);
        if (c->autoSize && label->width() < text.width()) growing.push_back(label);
    }
    for (auto& [name, box] : boxes_) {
        const Control* c = form.find(name);
        if (!c) continue;
        placeWidget(box, *c, name == "OverallMap" ? QSize(kLeastPanel, kLeastPanel) : QSize());
        QtCanvas& cv = *canvases_[name];
        // The map box draws in pixels on a picture the size of the box.
        if (name == "Level") cv.resize(std::max(600, box->width()), std::max(500, box->height()));
        if (cv.dirty) box->update();
    }
    if (const Control* c = form.find("Rtb1")) placeWidget(messages_, *c, QSize(kLeastPanel, kLeastPanel));
    const int edge = std::min(right, limit);
    for (QLabel* label : growing) {
        const int width = std::max(label->width(), std::min(label->sizeHint().width() + 2, edge - label->x()));
        label->resize(width, label->height());
    }
    messages_->sync(form.messages);
    if (const Control* c = form.find("frmZorv"); c && !c->caption.empty())
        setWindowTitle(QString::fromStdString(c->caption));
    for (auto& [name, action] : actions_) {
        if (const Control* c = form.find(name)) {
            action->setEnabled(c->enabled);
            action->setVisible(c->visible);
            action->setCheckable(c->checked);
            action->setChecked(c->checked);
        }
    }
    area_->resize(right + kMargin, std::min(bottom + kMargin, std::max(bottom, room)));
    // The window follows its content when the content grows or shrinks (a change of
    // layout, the mini map shown).
    if (isVisible() && area_->size() != fitted_) fitToContent();
    setCursor(form.pointer == Pointer::SizeAll ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

void MainWindow::fitToContent() {
    fitted_ = area_->size();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QRect work = workArea();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize want(area_->width(), area_->height() + menuBar()->sizeHint().height());
    resize(want.boundedTo(work.size() - frame));
    // Kept within the work area, the frame too.
    QRect r = frameGeometry();
    r.moveTo(std::min(r.left(), work.right() + 1 - r.width()), std::min(r.top(), work.bottom() + 1 - r.height()));
    r.moveTo(std::max(r.left(), work.left()), std::max(r.top(), work.top()));
    if (r.topLeft() != frameGeometry().topLeft()) move(r.topLeft());
}

bool MainWindow::event(QEvent* e) {
    // A modal window taking over, or another window taken to the front, takes the
    // mouse: the release of a button held on the compass or the map never comes here.
    if ((e->type() == QEvent::WindowBlocked || e->type() == QEvent::WindowDeactivate) && game_)
        runEvent([this] { MouseLost(*game_); });
    return QMainWindow::event(e);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    if (!game_) return;
    int code = 0;
    switch (e->key()) {
        case Qt::Key_Left: code = KeyLeft; break;
        case Qt::Key_Right: code = KeyRight; break;
        case Qt::Key_Up: code = KeyUp; break;
        case Qt::Key_Down: code = KeyDown; break;
        case Qt::Key_Escape: code = KeyEscape; break;
        default:
            if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) code = 'A' + (e->key() - Qt::Key_A);
    }
    if (!code) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    runEvent([&] { Form_KeyDown(*game_, code, shift); });
    if (code >= 'A' && code <= 'Z') {
        const QString text = e->text();
        const int ascii = text.size() == 1 ? text.at(0).unicode() : code - 'A' + 'a';
        runEvent([&] { Form_KeyPress(*game_, ascii); });
    } else if (code == KeyEscape) {
        runEvent([&] { Form_KeyPress(*game_, KeyEscape); });
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    QCoreApplication::quit();
}

}  // namespace zorv
