#include "qt/message_view.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

namespace zorv {

MessageView::MessageView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);  // the log grows all game: keep no undo copies of it
    setLineWrapMode(QTextEdit::WidgetWidth);
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    setFont(f);
    // The game writes in light colours (light yellow is its usual line).
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(255, 255, 0));
    setPalette(pal);
}

void MessageView::sync(const std::vector<MessageLine>& lines) {
    if (lines.size() < shown_) {
        clear();
        shown_ = 0;
    }
    if (lines.size() == shown_) return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (std::size_t i = shown_; i < lines.size(); ++i) {
        const MessageLine& m = lines[i];
        QTextCharFormat fmt;
        fmt.setFontPointSize(m.size > 0 ? m.size : 8);
        fmt.setForeground(QColor(static_cast<int>((m.colour >> 16) & 0xFF), static_cast<int>((m.colour >> 8) & 0xFF),
                                 static_cast<int>(m.colour & 0xFF)));
        // One block per line; the block keeps the line's size so an empty line is as
        // high as its size says.
        if (i == 0)
            cursor.setBlockCharFormat(fmt);
        else
            cursor.insertBlock(QTextBlockFormat(), fmt);
        cursor.insertText(QString::fromStdString(m.text), fmt);
    }
    cursor.endEditBlock();
    shown_ = lines.size();
    setTextCursor(cursor);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void MessageView::resizeEvent(QResizeEvent* e) {
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    QTextEdit::resizeEvent(e);
    if (atEnd) bar->setValue(bar->maximum());
}

}  // namespace zorv
