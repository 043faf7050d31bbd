// The login on an offscreen screen.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "qt/small_windows.h"

namespace zorv {
namespace {

TEST(LoginWindow, ThePasswordShowsAStarForEveryCharacter) {
    LoginModel model;
    model.userName = "ann";
    LoginWindow w(model, nullptr);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The typed text has a space in it; all six characters show as stars in displayText, while
    // text() keeps the real password and the user name shows plainly.
    QTest::keyClicks(w.password(), "s3cr t");
    EXPECT_EQ(w.password()->text(), "s3cr t");
    EXPECT_EQ(w.password()->displayText(), "******");
    EXPECT_EQ(w.userName()->displayText(), "ann");
}

}  // namespace
}  // namespace zorv
