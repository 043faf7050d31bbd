// The list dialog window on an offscreen screen: it shows the model as the game set
// it, reports the player's actions, and closes only when the game says so.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "characters/conversations.h"
#include "chips/chips.h"
#include "core/core.h"
#include "core/flags.h"
#include "core/game.h"
#include "core/headless/scripted_ui.h"
#include "core/tables.h"
#include "newgame/newgame.h"
#include "qt/list_dialog_window.h"
#include "support/script_driver.h"
#include "support/temp_folder.h"

namespace zorv {
namespace {

void DoubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

struct Reported {
    DialogAction action;
    int line;
};

// A model that records each action and closes on the ones the test names.
struct RecordingModel {
    ListDialogModel model;
    std::vector<Reported> reported;
    explicit RecordingModel(std::vector<DialogAction> closing) {
        model.lines = {"first line", "second line", "third line"};
        model.onAction = [this, closing](DialogAction a, int line) {
            reported.push_back({a, line});
            for (DialogAction c : closing)
                if (c == a) model.closed = true;
        };
    }
};

TEST(ListDialogWindow, ShowsTheDesignStateInPixels) {
    ListDialogModel m;
    m.caption = "Trap Alert!";
    m.header = " You're in a Trap!";
    m.lines = {" Ouch!!!"};
    ListDialogWindow w(m);
    EXPECT_EQ(w.windowTitle(), "Trap Alert!");
    EXPECT_EQ(w.header()->text(), " You're in a Trap!");
    EXPECT_TRUE(w.header()->font().bold());
    EXPECT_DOUBLE_EQ(w.header()->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.header()->geometry(), QRect(16, 8, 289, 73));
    EXPECT_EQ(w.list()->geometry(), QRect(16, 96, 457, 225));
    EXPECT_EQ(w.list()->count(), 1);
    EXPECT_EQ(w.list()->item(0)->text(), " Ouch!!!");
    EXPECT_FALSE(w.list()->font().bold());
    EXPECT_DOUBLE_EQ(w.list()->font().pointSizeF(), 8);
    EXPECT_EQ(w.list()->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(w.list()->palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(w.size(), QSize(486, 331));
    EXPECT_EQ(w.button(DialogAction::Ok)->text(), "OK");
    EXPECT_EQ(w.button(DialogAction::Ok)->geometry(), QRect(312, 8, 81, 25));
    EXPECT_FALSE(w.button(DialogAction::Ok)->isHidden());
    EXPECT_TRUE(w.button(DialogAction::Cancel)->isHidden());
    EXPECT_TRUE(w.button(DialogAction::ChipHelp)->isHidden());
    EXPECT_TRUE(w.button(DialogAction::YourChips)->isHidden());
    EXPECT_EQ(w.button(DialogAction::ChipHelp)->text(), "Chip Help");
    EXPECT_EQ(w.button(DialogAction::YourChips)->text(), "Your Chips");
}

TEST(ListDialogWindow, ShowsARestyledDialog) {
    ListDialogModel m;
    m.styled = true;
    m.listFontSize = 12;
    m.listBold = true;
    m.width = 10200;
    m.height = 8300;
    m.listWidth = 9500;
    m.listHeight = 6360;
    m.listFore = 0x000000;
    m.listBack = 0xFFFF00;
    m.ok.visible = false;
    m.cancel.visible = true;
    m.cancel.caption = "No";
    ListDialogWindow w(m);
    EXPECT_TRUE(w.list()->font().bold());
    EXPECT_DOUBLE_EQ(w.list()->font().pointSizeF(), 12);
    EXPECT_EQ(w.list()->geometry(), QRect(16, 96, 633, 424));
    EXPECT_EQ(w.list()->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(w.size(), QSize(680, 553));
    EXPECT_TRUE(w.button(DialogAction::Ok)->isHidden());
    EXPECT_FALSE(w.button(DialogAction::Cancel)->isHidden());
    EXPECT_EQ(w.button(DialogAction::Cancel)->text(), "No");
}

TEST(ListDialogWindow, AListTallerThanItsDialogIsNotCutOff) {
    ListDialogModel m;
    m.top = 2100;
    m.height = 7800;
    m.listHeight = 6360;
    ListDialogWindow w(m);
    EXPECT_GE(w.height(), w.list()->geometry().bottom() + 1);
}

// A hint dialog as the game styles it: black on light yellow, 12 point bold.
ListDialogModel HintDialog(std::vector<std::string> lines) {
    ListDialogModel m;
    m.caption = "Attention";
    m.header = " Take Notice !!!";
    m.lines = std::move(lines);
    m.styled = true;
    m.listFontSize = 12;
    m.listBold = true;
    m.left = m.top = 500;
    m.width = 10200;
    m.height = 8300;
    m.listWidth = 9500;
    m.listHeight = 6360;
    m.listBack = 0xFFFF00;
    return m;
}

TEST(ListDialogWindow, GrowsToShowItsLongestLineWhole) {
    const std::string hint = " You can access the Quest information again from the Essential toolbar menu.";
    ListDialogModel m = HintDialog({"", hint});
    ListDialogWindow w(m);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const int text = QFontMetrics(w.list()->font()).horizontalAdvance(QString::fromStdString(hint));
    EXPECT_GE(w.list()->viewport()->width(), text);
    EXPECT_EQ(w.list()->horizontalScrollBar()->maximum(), 0) << "nothing is left to scroll to";
    EXPECT_FALSE(w.list()->horizontalScrollBar()->isVisible());
    EXPECT_GT(w.width(), w.list()->geometry().right());

    // Short lines keep the list at its designed width.
    ListDialogModel shortLines = HintDialog({" Ouch!!!"});
    EXPECT_EQ(ListDialogWindow(shortLines).list()->width(), 633);

    // A line longer than the screen is wide: the dialog stops at the screen's width
    // (and the scroll bar shows the rest).
    ListDialogModel endless = HintDialog({std::string(400, 'W')});
    ListDialogWindow wide(endless);
    EXPECT_LE(wide.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_GT(wide.width(), 900);
}

// A place the game gives is measured from the main window's corner, wherever that
// window stands; a place that would leave the screen is drawn back onto it.
TEST(ListDialogWindow, OpensWhereTheGamePlacesItBesideTheMainWindow) {
    QScreen* wide = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == "Screen1280") wide = s;
    ASSERT_TRUE(wide);
    const QRect work = wide->availableGeometry();
    QWidget main;
    main.setScreen(wide);
    main.setGeometry(work.left() + 300, work.top() + 200, 700, 600);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    const QPoint corner = main.frameGeometry().topLeft();

    ListDialogModel m = HintDialog({" Ouch!!!"});  // 500 twips from the left and the top
    ListDialogWindow w(m, &main);
    w.place(&main);
    EXPECT_EQ(w.frameGeometry().topLeft(), corner + QPoint(500 / 15, 500 / 15));

    // Far to the right of a window near the screen's right edge: kept on the screen.
    main.move(work.right() - 400, work.top() + 10);
    ListDialogModel far = HintDialog({" Ouch!!!"});
    ListDialogWindow farWindow(far, &main);
    farWindow.place(&main);
    EXPECT_TRUE(work.contains(farWindow.frameGeometry()));
}

// A page drawn in characters is shown in a font of fixed pitch, so its rows line up.
TEST(ListDialogWindow, APageDrawnInCharactersLinesUpItsRows) {
    ListDialogModel m;
    m.lines = {"#  #", "####"};
    m.listFixedPitch = true;
    ListDialogWindow w(m);
    const QFontMetrics metrics(w.list()->font());
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("#  #")), metrics.horizontalAdvance(QStringLiteral("####")));
    ListDialogModel plain;
    EXPECT_FALSE(QFontInfo(ListDialogWindow(plain).list()->font()).fixedPitch());
}

TEST(ListDialogWindow, ReportsEveryWayOfLeaving) {
    struct Case {
        const char* what;
        std::function<void(ListDialogWindow&)> act;
        DialogAction expected;
    } cases[] = {
        {"OK", [](ListDialogWindow& w) { QTest::mouseClick(w.button(DialogAction::Ok), Qt::LeftButton); },
         DialogAction::Ok},
        {"Cancel", [](ListDialogWindow& w) { QTest::mouseClick(w.button(DialogAction::Cancel), Qt::LeftButton); },
         DialogAction::Cancel},
        {"Chip Help", [](ListDialogWindow& w) { QTest::mouseClick(w.button(DialogAction::ChipHelp), Qt::LeftButton); },
         DialogAction::ChipHelp},
        {"Your Chips",
         [](ListDialogWindow& w) { QTest::mouseClick(w.button(DialogAction::YourChips), Qt::LeftButton); },
         DialogAction::YourChips},
        {"Escape", [](ListDialogWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }, DialogAction::Close},
        {"close box", [](ListDialogWindow& w) { w.close(); }, DialogAction::Close},
    };
    for (const auto& c : cases) {
        RecordingModel r({c.expected});
        r.model.cancel.visible = r.model.chipHelp.visible = r.model.yourChips.visible = true;
        ListDialogWindow w(r.model);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w)) << c.what;
        c.act(w);
        ASSERT_EQ(r.reported.size(), 1u) << c.what;
        EXPECT_EQ(r.reported[0].action, c.expected) << c.what;
        EXPECT_EQ(r.reported[0].line, -1) << c.what;
        EXPECT_FALSE(w.isVisible()) << c.what;
    }
}

TEST(ListDialogWindow, StaysOpenUntilTheGameClosesIt) {
    // The game keeps this one open on OK (as it would for a refused answer).
    RecordingModel r({DialogAction::Cancel});
    ListDialogWindow w(r.model);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.button(DialogAction::Ok), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible());
    w.close();  // the close box asks the game, which keeps it open too
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(r.reported.size(), 2u);
    EXPECT_EQ(r.reported[1].action, DialogAction::Close);
}

TEST(ListDialogWindow, DoubleClickReportsTheLineAndNothingBesideTheLines) {
    RecordingModel r({DialogAction::DoubleClick});
    ListDialogWindow w(r.model);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint below(10, w.list()->viewport()->height() - 3);
    ASSERT_EQ(w.list()->itemAt(below), nullptr);
    QTest::mouseClick(w.list()->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(w.list()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_TRUE(r.reported.empty());
    EXPECT_TRUE(w.isVisible());
    DoubleClickRow(w.list(), 1);
    ASSERT_EQ(r.reported.size(), 1u);
    EXPECT_EQ(r.reported[0].action, DialogAction::DoubleClick);
    EXPECT_EQ(r.reported[0].line, 1);
    EXPECT_FALSE(w.isVisible());
}

// ---------------------------------------------------------------------------
// Headers longer than their box

QScreen* ScreenNamed(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name) return s;
    return nullptr;
}

// The page as the list dialog shows it in a layout of `twips` to a pixel, on a 1024x768
// screen of that layout (12 is large fonts): its header is read whole, nothing covers
// it, and the page stays on the screen. A header that fits the design's box leaves the
// page exactly as designed; a longer one moves the list down and the page grows by as
// much as its box.
void ExpectHeaderReadWhole(ListDialogModel page, int twips) {
    page.onAction = nullptr;
    const std::string what = "\"" + page.header + "\" at " + std::to_string(twips) + " twips a pixel";
    QWidget main;
    QScreen* screen = ScreenNamed(twips == 12 ? "Screen1024LargeFonts" : "Screen1024");
    main.setScreen(screen);
    main.setGeometry(screen->geometry().adjusted(0, 0, -100, -100));
    main.winId();  // its window, on that screen, which the dialog follows
    ASSERT_EQ(main.screen()->logicalDotsPerInchY(), 1440 / twips);
    ListDialogWindow w(page, &main, twips);
    const QLabel* header = w.header();
    const QRect box = header->contentsRect();
    const int needed = header->fontMetrics()
                           .boundingRect(QRect(0, 0, box.width(), 10000),
                                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, header->text())
                           .height();
    EXPECT_GE(box.height(), needed) << what;
    for (DialogAction a : {DialogAction::Ok, DialogAction::Cancel, DialogAction::ChipHelp, DialogAction::YourChips})
        if (!w.button(a)->isHidden()) EXPECT_FALSE(w.button(a)->geometry().intersects(header->geometry())) << what;
    EXPECT_FALSE(w.list()->geometry().intersects(header->geometry())) << what;
    EXPECT_TRUE(w.rect().contains(w.list()->geometry())) << what;
    EXPECT_LE(w.width(), 1024) << what;
    EXPECT_LE(w.height(), 768) << what;

    page.header = "Label1";
    ListDialogWindow design(page, &main, twips);
    const int grown =
        needed > design.header()->contentsRect().height() ? header->height() - design.header()->height() : 0;
    EXPECT_EQ(header->geometry(), design.header()->geometry().adjusted(0, 0, 0, grown)) << what;
    EXPECT_EQ(w.list()->geometry(), design.list()->geometry().translated(0, grown)) << what;
    EXPECT_EQ(w.size(), design.size() + QSize(0, grown)) << what;
}

// Every header of the golden transcripts, each a game played headless.
std::vector<std::string> TranscriptHeaders() {
    const std::filesystem::path scripts = std::filesystem::path(__FILE__).parent_path().parent_path() / "scripts";
    std::set<std::string> headers;
    for (const auto& entry : std::filesystem::directory_iterator(scripts)) {
        if (entry.path().extension() != ".out") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("dialog ", 0) != 0) continue;
            const std::vector<std::string> words = test::SplitWords(line);
            if (words.size() == 3) headers.insert(words[2].substr(1));  // a text word begins with its quote
        }
    }
    return {headers.begin(), headers.end()};
}

TEST(ListDialogWindow, EveryHeaderOfThePlayedGamesIsReadWhole) {
    const std::vector<std::string> headers = TranscriptHeaders();
    ASSERT_GT(headers.size(), 100u);
    for (int twips : {15, 12})
        for (const std::string& h : headers) {
            ListDialogModel page;
            page.header = h;
            ExpectHeaderReadWhole(page, twips);
        }
}

// The scripted window layer, keeping a copy of every page the game shows.
struct PageCatcher : ScriptedUi {
    std::vector<ListDialogModel> pages;
    void runListDialog(ListDialogModel& d) override {
        pages.push_back(d);
        ScriptedUi::runListDialog(d);
    }
};

// The longest headers, on the pages that show them: the Gnome's offer of each of his
// eight trades (the Level 1 Beam Upgrade the longest name) and the Virtual Robot's
// remark as a chip goes in, over the long list of a hero with every type of chip.
TEST(ListDialogWindow, TheLongestHeadersAreReadWholeOnTheirPages) {
    test::TempFolder folder{"zorv-dialog-test"};
    PageCatcher ui;
    Game g(ui, folder);
    WireGame(g);
    BuildNumberTables(g);
    BuildNameTables(g);
    for (int trade = 0; trade <= 9; ++trade) {
        g.Flags(fl::GnomeTrade) = static_cast<i16>(trade);
        Converse(g, vip::Gnome);
    }
    for (int c = 1; c <= chip::Types; ++c) g.ChipLevels(c) = 1;
    g.ChipLevels(chip::Total) = chip::Types;
    CheckChips(g, 1);

    ASSERT_EQ(ui.pages.size(), 11u);
    EXPECT_NE(ui.pages[3].header.find(">>>   Level 1 Beam Upgrade"), std::string::npos);
    EXPECT_NE(ui.pages[10].header.find("Virtual Robot"), std::string::npos);
    for (int twips : {15, 12})
        for (const ListDialogModel& page : ui.pages) ExpectHeaderReadWhole(page, twips);
}

// ---------------------------------------------------------------------------
// With the game behind it

// The scripted window layer, but list dialogs are real windows.
struct QtDialogsUi : ScriptedUi {
    void runListDialog(ListDialogModel& d) override { ListDialogWindow::Run(d, nullptr); }
};

// Plays the player: each step acts on the next list dialog window that opens.
class Player {
public:
    using Step = std::function<void(ListDialogWindow&)>;
    explicit Player(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        clock_.start();
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    std::vector<std::string> seen;  // window titles, in the order they were acted on
    std::vector<bool> belowHidden;  // for each, whether every window below it was hidden

private:
    void poll() {
        auto* w = dynamic_cast<ListDialogWindow*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        if (clock_.elapsed() > 20000) {  // a broken flow must not hang the test
            w->reject();
            return;
        }
        if (w->property("played").toBool() || steps_.empty()) return;
        w->setProperty("played", true);
        seen.push_back(w->windowTitle().toStdString());
        bool hidden = true;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && dynamic_cast<ListDialogWindow*>(top) && top->isVisible()) hidden = false;
        belowHidden.push_back(hidden);
        auto step = std::make_shared<Step>(std::move(steps_.front()));
        steps_.pop_front();
        // Acted on from a timer of its own: a step that opens the next window waits
        // inside it, and Qt does not fire this polling timer again while it runs.
        QPointer<ListDialogWindow> target(w);
        QTimer::singleShot(0, [step, target] {
            if (target) (*step)(*target);
        });
    }
    std::deque<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
};

struct GameDialogs : ::testing::Test {
    test::TempFolder folder{"zorv-dialog-test"};
    QtDialogsUi ui;
    std::unique_ptr<Game> game = std::make_unique<Game>(ui, folder);
    Game& g = *game;
    void SetUp() override {
        WireGame(g);
        BuildNumberTables(g);
        BuildNameTables(g);
        BuildChipHelp(g);
        g.Flags(fl::PromptColour) = 14;
    }
};

TEST_F(GameDialogs, DoubleClickRunsTheGamesDispatch) {
    Player player({[](ListDialogWindow& w) { DoubleClickRow(w.list(), 1); }});
    ListDialogModel& d = g.Dlg();
    d.caption = "Item Information";
    d.lines = {"Shield", "Sword of Doom"};
    g.ShowDlg();
    ASSERT_FALSE(g.form.messages.empty());
    EXPECT_EQ(g.form.messages.back().text, " ~  Help: Sword of Doom");
    EXPECT_EQ(player.seen, std::vector<std::string>{"Item Information"});
    EXPECT_TRUE(g.shownDialogs().empty());
}

TEST_F(GameDialogs, AChipListLeadsToItsPageAndBack) {
    g.ChipLevels(20) = 2;
    std::vector<std::string> pageLines;
    Player player({
        [](ListDialogWindow& w) {
            // "301xtcy" in the catalogue: the list runs from 704xtcy down.
            DoubleClickRow(w.list(), 31 - 19);
        },
        [&](ListDialogWindow& w) {
            for (int i = 0; i < w.list()->count(); ++i) pageLines.push_back(w.list()->item(i)->text().toStdString());
            w.close();  // the close box of the page
        },
        [](ListDialogWindow&) { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); },
    });
    ListDialogModel& d = g.Dlg();
    d.caption = "Xtcy Chips";
    for (int i = 31; i >= 0; --i) d.lines.push_back(g.ChipNames(i) + ": " + g.ChipTitles(i));
    g.ShowDlg();
    EXPECT_EQ(player.seen, (std::vector<std::string>{"Xtcy Chips", "301xtcy", "Chip Help"}));
    // The list closed before its page opened: it is not left behind on the screen.
    EXPECT_EQ(player.belowHidden, (std::vector<bool>{true, true, true}));
    ASSERT_EQ(pageLines.size(), 17u);
    EXPECT_EQ(pageLines[1], "You >> " + g.ChipHelp301(2));
    EXPECT_EQ(g.form.messages.back().text, " ~  Help: 301xtcy: " + g.ChipTitles(19));
    EXPECT_EQ(g.Cancel, 1);  // Escape on the chip list counts as its Cancel
    EXPECT_TRUE(g.shownDialogs().empty());
}

}  // namespace
}  // namespace zorv
