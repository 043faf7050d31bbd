#pragma once
// The list dialog on the screen: a small modal window that shows one show of the
// game's list dialog and reports what the player does with it to the game.
#include <QDialog>

#include "core/ui.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace zorv {

class ListDialogWindow : public QDialog {
    Q_OBJECT
public:
    // Places and sizes come in twips; the game's own screens use 15 to a pixel.
    explicit ListDialogWindow(ListDialogModel& model, QWidget* parent = nullptr, int twipsPerPixel = 15);
    ~ListDialogWindow() override;

    // Shows the dialog modally and returns when the game has closed it.
    static void Run(ListDialogModel& model, QWidget* parent, int twipsPerPixel = 15);

    ListDialogModel& model() const { return model_; }
    QLabel* header() const { return header_; }
    QListWidget* list() const { return list_; }
    QPushButton* button(DialogAction action) const;

    // Escape and the close box both arrive here: to the game they are Cancel.
    void reject() override;
    // Moves the dialog to the place the game gave, beside the main window `parent`.
    void place(QWidget* parent);

private:
    void report(DialogAction action, int line);

    ListDialogModel& model_;
    int tpp_;
    QLabel* header_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* chipHelp_ = nullptr;
    QPushButton* yourChips_ = nullptr;
};

}  // namespace zorv
