#pragma once
// The message window on the screen: every line of the run, each in its own size
// and colour, scrolled to the newest.
#include <QTextEdit>
#include <cstddef>
#include <vector>

#include "core/form.h"

namespace zorv {

class MessageView : public QTextEdit {
    Q_OBJECT
public:
    explicit MessageView(QWidget* parent = nullptr);

    // Appends the lines of the log not shown yet; the log only ever grows, so a
    // shorter one means a new log and is shown afresh.
    void sync(const std::vector<MessageLine>& lines);
    std::size_t shownLines() const { return shown_; }

protected:
    // Drawn shorter or longer, the window keeps the newest line in sight if it showed it.
    void resizeEvent(QResizeEvent* e) override;

private:
    std::size_t shown_ = 0;
};

}  // namespace zorv
