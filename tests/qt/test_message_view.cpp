// The message window on an offscreen screen: each line in its own size and colour,
// every line kept, the newest in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <string>
#include <vector>

#include "qt/message_view.h"

namespace zorv {
namespace {

// Unpacks a 0xRRGGBB value into a QColor: red from bits 16 up, green from bits 8 to 15, blue from
// the low byte, so 0xFF0000 gives (255, 0, 0).
QColor Colour(Rgb c) {
    return QColor(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

// Checks the block's own format and then every fragment in it, so a run inside the line with
// another size or colour also fails; the quoted text tags each failure.
void ExpectBlock(const QTextBlock& b, const MessageLine& m) {
    const std::string what = "\"" + m.text + "\"";
    EXPECT_EQ(b.text().toStdString(), m.text) << what;
    EXPECT_DOUBLE_EQ(b.charFormat().fontPointSize(), m.size) << what;
    EXPECT_EQ(b.charFormat().foreground().color(), Colour(m.colour)) << what;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        EXPECT_DOUBLE_EQ(f.fontPointSize(), m.size) << what;
        EXPECT_EQ(f.foreground().color(), Colour(m.colour)) << what;
    }
}

TEST(MessageView, AppendsEachLineInItsSizeAndColour) {
    MessageView view;
    EXPECT_TRUE(view.isReadOnly());
    // The empty second line still counts as a block with its own size and colour.
    std::vector<MessageLine> log = {
        {"Welcome to Zorvanne", 12, 0xDAA520},
        {"", 20, 0xFFFF00},
        {" ~  You feel sick", 8, 0xFFFF00},
        {" ~  Ouch", 8, 0xFF0000},
    };
    view.sync(log);
    ASSERT_EQ(view.document()->blockCount(), 4);
    for (int i = 0; i < 4; ++i) ExpectBlock(view.document()->findBlockByNumber(i), log[static_cast<std::size_t>(i)]);

    // Only the new lines are added; the old ones keep their own look.
    log.push_back({" ~  North", 8, 0xFFFFFF});
    log.push_back({"Big", 24, 0x00FF00});
    view.sync(log);
    // A second sync of the same log must add nothing, so the count stays at 6.
    view.sync(log);
    ASSERT_EQ(view.document()->blockCount(), 6);
    EXPECT_EQ(view.shownLines(), 6u);
    for (int i = 0; i < 6; ++i) ExpectBlock(view.document()->findBlockByNumber(i), log[static_cast<std::size_t>(i)]);

    // A new, shorter log is shown afresh.
    view.sync({{"again", 10, 0x00FFFF}});
    ASSERT_EQ(view.document()->blockCount(), 1);
    ExpectBlock(view.document()->firstBlock(), {"again", 10, 0x00FFFF});
}

TEST(MessageView, KeepsEveryLineAndShowsTheNewest) {
    MessageView view;
    // The small height makes 150 lines overflow, so the scroll bar has a range to check.
    view.resize(300, 120);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    std::vector<MessageLine> log;
    for (int round = 0; round < 3; ++round) {
        // Sizes cycle 8, 12, 16, and each line is numbered by the log's length, so the lines run
        // from 0 to 449 across the three rounds.
        for (int i = 0; i < 150; ++i)
            log.push_back({" ~  line " + std::to_string(log.size()), 8 + (i % 3) * 4, 0xFFFF00});
        view.sync(log);
        // Lets pending layout run so the scroll bar's maximum covers the new lines before it is
        // read.
        QApplication::processEvents();
        QScrollBar* bar = view.verticalScrollBar();
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), bar->maximum()) << "round " << round;
    }
    EXPECT_EQ(view.document()->blockCount(), 450);
    EXPECT_EQ(view.document()->firstBlock().text(), " ~  line 0");
    EXPECT_EQ(view.document()->lastBlock().text(), " ~  line 449");
}

}  // namespace
}  // namespace zorv
