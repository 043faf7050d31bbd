#include "qt/list_dialog_window.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace zorv {

namespace {

// The windows of the list dialog now open, innermost last.
std::vector<ListDialogWindow*>& OpenWindows() {
    static std::vector<ListDialogWindow*> open;
    return open;
}

// The dialog was drawn in MS Sans Serif; any plain sans face of the desktop will do.
QFont SansFont(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QColor ToQColor(Rgb c) {
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ListDialogWindow::ListDialogWindow(ListDialogModel& model, QWidget* parent, int twipsPerPixel)
    : QDialog(parent), model_(model), tpp_(twipsPerPixel > 0 ? twipsPerPixel : 15) {
    OpenWindows().push_back(this);
    auto px = [this](int twips) { return (twips + tpp_ / 2) / tpp_; };

    setWindowTitle(ToQString(model_.caption));
    setFont(SansFont(8, false));

    header_ = new QLabel(ToQString(model_.header), this);
    header_->setFont(SansFont(9.75, true));
    header_->setWordWrap(true);
    header_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    header_->setGeometry(px(240), px(120), px(4335), px(1095));

    list_ = new QListWidget(this);
    list_->setGeometry(px(model_.listLeft), px(model_.listTop), px(model_.listWidth), px(model_.listHeight));
    QFont listFont = SansFont(model_.listFontSize, model_.listBold);
    if (model_.listFixedPitch) {
        listFont.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                              QStringLiteral("Courier New"), QStringLiteral("Monospace")});
        listFont.setStyleHint(QFont::Monospace);
        listFont.setFixedPitch(true);
    }
    list_->setFont(listFont);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    QPalette pal = list_->palette();
    pal.setColor(QPalette::Base, ToQColor(model_.listBack));
    pal.setColor(QPalette::Text, ToQColor(model_.listFore));
    list_->setPalette(pal);
    for (const std::string& line : model_.lines) list_->addItem(ToQString(line));
    // Only a double-click on a line reaches the game; one beside the lines does nothing.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { report(DialogAction::DoubleClick, list_->row(item)); });

    auto makeButton = [&](const DialogButton& b, DialogAction action) {
        auto* button = new QPushButton(ToQString(b.caption), this);
        button->setGeometry(px(b.left), px(b.top), px(b.width), px(b.height));
        button->setVisible(b.visible);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, action] { report(action, -1); });
        return button;
    };
    ok_ = makeButton(model_.ok, DialogAction::Ok);
    cancel_ = makeButton(model_.cancel, DialogAction::Cancel);
    chipHelp_ = makeButton(model_.chipHelp, DialogAction::ChipHelp);
    yourChips_ = makeButton(model_.yourChips, DialogAction::YourChips);
    ok_->setDefault(model_.ok.visible);

    // Mended: the header's box was sized for MS Sans Serif, and in a desktop's sans face
    // the longest headers wrap to more lines than it holds: the Gnome's offer lost the
    // item's name, the Virtual Robot's remark its last words, cut at the box's bottom
    // edge. A header that needs more height gets it, and what lies below the box (the
    // list) moves down by as much, the page growing with it. A header that fits keeps
    // the design's layout to the pixel.
    const int headerBottom = header_->geometry().bottom();
    const int grow = std::max(0, header_->heightForWidth(header_->width()) - header_->height());
    if (grow > 0) {
        header_->resize(header_->width(), header_->height() + grow);
        QWidget* const others[] = {list_, ok_, cancel_, chipHelp_, yourChips_};
        for (QWidget* c : others)
            if (c->y() > headerBottom) c->move(c->x(), c->y() + grow);
    }

    // Mended: a line wider than the list was cut, behind a horizontal scroll bar (a
    // hint ended "...from the Essential toolba"). The list grows to show its longest
    // line whole, as far as the screen's width allows, and the dialog with it.
    const QFontMetrics metrics(list_->font());
    int longest = 0;
    for (const std::string& line : model_.lines)
        longest = std::max(longest, metrics.horizontalAdvance(ToQString(line)));
    QStyle* style = list_->style();
    const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) + 4;
    const int needed = longest + textMargins + 2 * list_->frameWidth() +
                       style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() - list_->x() - px(195) : needed;
    if (needed > list_->width()) list_->resize(std::max(list_->width(), std::min(needed, widest)), list_->height());

    // Mended: the inside area is the size the game asks for, but never smaller than
    // what it holds; at the asked size a long list (the Xtcy Chips) was cut off.
    int w = px(model_.width), h = px(model_.height) + grow;
    auto holds = [&](QWidget* c) {
        if (c == header_ || c == list_ || !c->isHidden()) {
            w = std::max(w, c->geometry().right() + 1 + px(195));
            h = std::max(h, c->geometry().bottom() + 1 + px(150));
        }
    };
    for (QWidget* c :
         {static_cast<QWidget*>(header_), static_cast<QWidget*>(list_), static_cast<QWidget*>(ok_),
          static_cast<QWidget*>(cancel_), static_cast<QWidget*>(chipHelp_), static_cast<QWidget*>(yourChips_)})
        holds(c);
    setFixedSize(w, h);
}

ListDialogWindow::~ListDialogWindow() {
    auto& open = OpenWindows();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

QPushButton* ListDialogWindow::button(DialogAction action) const {
    switch (action) {
        case DialogAction::Ok: return ok_;
        case DialogAction::Cancel: return cancel_;
        case DialogAction::ChipHelp: return chipHelp_;
        case DialogAction::YourChips: return yourChips_;
        default: return nullptr;
    }
}

void ListDialogWindow::reject() { report(DialogAction::Close, -1); }

void ListDialogWindow::report(DialogAction action, int line) {
    if (!model_.closed) {
        if (model_.onAction)
            model_.onAction(action, line);
        else
            model_.closed = true;
    }
    if (model_.closed) QDialog::done(action == DialogAction::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void ListDialogWindow::place(QWidget* parent) {
    // Mended: the places the game gives were made for a main window standing at the
    // screen's corner, and measured from the screen's corner they put every page far
    // from a main window in the middle of a large screen. A place is measured from the
    // main window's corner; an axis the game left at zero is centred over the window.
    QRect around;
    if (parent)
        around = parent->window()->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        around = s->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(this->size());
    int x = around.center().x() - size.width() / 2;
    int y = around.center().y() - size.height() / 2;
    if (model_.left != 0) x = around.left() + model_.left / tpp_;
    if (model_.top != 0) y = around.top() + model_.top / tpp_;
    // Whatever the place, the whole dialog is on the screen.
    if (QScreen* s = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect work = s->availableGeometry();
        x = std::max(work.left(), std::min(x, work.right() + 1 - size.width()));
        y = std::max(work.top(), std::min(y, work.bottom() + 1 - size.height()));
    }
    move(x, y);
}

void ListDialogWindow::Run(ListDialogModel& model, QWidget* parent, int twipsPerPixel) {
    if (model.closed) return;
    // A list that a procedure closed before opening the next one leaves the screen
    // now, as the next appears, not when that procedure has finished.
    for (ListDialogWindow* w : OpenWindows())
        if (w->model_.closed && w->isVisible()) w->hide();
    ListDialogWindow window(model, parent, twipsPerPixel);
    window.place(parent);
    window.exec();
    model.closed = true;
}

}  // namespace zorv
