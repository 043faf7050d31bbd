// Qt tests run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The sanitizer build's leak check reads this: the sound system's client library keeps
// what it allocated when it finds no sound server, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
