#pragma once
// The splash, the login and the About box.
#include <QDialog>
#include <QWidget>

#include "core/ui.h"

class QLabel;
class QLineEdit;

namespace zorv {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const SplashModel& model);
};

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    LoginWindow(LoginModel& model, QWidget* parent);
    // Shows the login modally until the game hides it.
    static void Run(LoginModel& model, QWidget* parent);
    QLineEdit* userName() const { return user_; }
    QLineEdit* password() const { return password_; }

private:
    void ok();
    void cancel();
    void reject() override { cancel(); }

    LoginModel& model_;
    QLineEdit* user_;
    QLineEdit* password_;
};

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(AboutModel& model, QWidget* parent);
    static void Run(AboutModel& model, QWidget* parent);
};

}  // namespace zorv
