/*
 * Builds the three small windows of the Qt layer from their core models: a fixed-size frameless
 * splash with the logo and three text lines laid over it, a modal login dialog and an About box.
 * The login and About boxes read their model when built, and their static Run functions show them
 * with exec, then mark the model hidden or closed once exec returns. The login hands OK and Cancel
 * to the model's callbacks and closes only when the model ends up hidden.
 */
#include "qt/small_windows.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "assets/art.h"

namespace zorv {

namespace {

// Makes a label in a Sans Serif font of the given point size and weight, with its text drawn in
// the given colour; the parent owns it through Qt's parenting.
QLabel* Text(QWidget* parent, const std::string& text, double points, bool bold, const QColor& colour) {
    auto* l = new QLabel(QString::fromStdString(text), parent);
    QFont f("Sans Serif");
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

}  // namespace

SplashWindow::SplashWindow(const SplashModel& model) {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setWindowTitle("ZorVAnNE");
    auto* logo = new QLabel(this);
    logo->setPixmap(QPixmap::fromImage(art::Picture("picLogo")));
    // The logo fills the whole 850 by 650 window, and the labels made after it are drawn above it.
    logo->setGeometry(0, 0, 850, 650);
    auto* product = Text(this, model.productName, 24, true, QColor(0xDA, 0xA5, 0x20));
    product->setGeometry(40, 30, 600, 60);
    auto* maker = Text(this, model.companyProduct, 18, true, QColor(0xE0, 0xE0, 0xF0));
    maker->setGeometry(40, 0, 600, 36);
    // Moving keeps each label's size: the maker line spans rows 8 to 44 and the product line
    // starts at 44, so the two stack with no gap.
    maker->move(40, 8);
    product->move(40, 44);
    auto* version = Text(this, model.version, 12, true, QColor(0xC0, 0xC0, 0xC0));
    version->setGeometry(40, 600, 400, 30);
    setFixedSize(850, 650);
}

LoginWindow::LoginWindow(LoginModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setWindowTitle("Login");
    setModal(true);
    auto* grid = new QGridLayout;
    user_ = new QLineEdit(QString::fromStdString(model.userName));
    password_ = new QLineEdit(QString::fromStdString(model.password));
    // The password shows a "*" for every character typed, not the desktop's dot.
    password_->setEchoMode(QLineEdit::Password);
    password_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    auto* userLabel = new QLabel("&User Name:");
    userLabel->setBuddy(user_);
    auto* passLabel = new QLabel("&Password:");
    passLabel->setBuddy(password_);
    grid->addWidget(userLabel, 0, 0);
    grid->addWidget(user_, 0, 1);
    grid->addWidget(passLabel, 1, 0);
    grid->addWidget(password_, 1, 1);
    auto* okButton = new QPushButton("OK");
    auto* cancelButton = new QPushButton("Cancel");
    okButton->setObjectName("cmdOK");
    cancelButton->setObjectName("cmdCancel");
    // As the default button, OK takes Enter from either field; Cancel gets no auto-default, so
    // focusing it does not take Enter over.
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    cancelButton->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* box = new QVBoxLayout(this);
    box->addLayout(grid);
    box->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &LoginWindow::ok);
    connect(cancelButton, &QPushButton::clicked, this, &LoginWindow::cancel);
    setMinimumWidth(340);
    // Typing replaces the offered logon name.
    user_->selectAll();
    user_->setFocus();
}

// Both fields go into the model before the callback, so the callback sees what was typed. With no
// callback the model is simply hidden and the dialog accepts.
void LoginWindow::ok() {
    model_.userName = user_->text().toStdString();
    model_.password = password_->text().toStdString();
    if (model_.onOk)
        model_.onOk(model_);
    else
        model_.hidden = true;
    if (model_.hidden) {
        accept();
    } else if (model_.focusPassword) {
        password_->setFocus();
        password_->selectAll();
        model_.focusPassword = false;
    }
}

// Reached from the Cancel button and, through the reject override, from Escape and the close box;
// the dialog stays open unless the model ends up hidden.
void LoginWindow::cancel() {
    if (model_.onCancel)
        model_.onCancel(model_);
    else
        model_.hidden = true;
    if (model_.hidden) QDialog::reject();
}

void LoginWindow::Run(LoginModel& model, QWidget* parent) {
    LoginWindow w(model, parent);
    w.exec();
    // Marks the model hidden however exec ended.
    model.hidden = true;
}

AboutWindow::AboutWindow(AboutModel& model, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString(model.title));
    auto* box = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(QPixmap::fromImage(art::Picture("picIcon")));
    top->addWidget(icon);
    auto* texts = new QVBoxLayout;
    texts->addWidget(Text(this, model.appTitle, 12, true, Qt::black));
    texts->addWidget(Text(this, model.version, 9, false, Qt::black));
    auto* desc = Text(this, model.description, 9, false, Qt::black);
    desc->setWordWrap(true);
    texts->addWidget(desc);
    top->addLayout(texts);
    box->addLayout(top);
    // The box's two decorative lines, a dark one over a light one: an etched rule
    // between the title and the disclaimer.
    auto* rule = new QFrame(this);
    rule->setObjectName("lineRule");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    box->addWidget(rule);
    auto* disclaimer = Text(this, model.disclaimer, 8, false, Qt::darkGray);
    disclaimer->setWordWrap(true);
    box->addWidget(disclaimer);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("OK");
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    auto* sys = new QPushButton("&System Info...");
    sys->setObjectName("cmdSysInfo");
    buttons->addWidget(ok);
    buttons->addWidget(sys);
    box->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The lambda holds the model by reference, so the model must outlive the dialog; Run keeps it
    // alive across exec.
    connect(sys, &QPushButton::clicked, this, [&model] {
        if (model.onSysInfo) model.onSysInfo(model);
    });
    setMinimumWidth(420);
}

void AboutWindow::Run(AboutModel& model, QWidget* parent) {
    AboutWindow w(model, parent);
    w.exec();
    // Marks the model closed however exec ended.
    model.closed = true;
}

}  // namespace zorv
