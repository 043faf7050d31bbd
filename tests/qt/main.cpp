// Qt tests run without a display, on four offscreen screens: 1024 by 768 (the
// primary), 1280 by 1024 beside it, 1024 by 738, what a 1024 by 768 screen leaves a
// window under a title bar of 30 pixels, and 1024 by 768 with large fonts (120 dots to
// the inch, 12 twips to a pixel, its base as large so that Qt scales nothing and the
// text is drawn larger, as on such a desktop). Every test works in a temporary folder
// of its own; the run checks that none was left behind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The sanitizer build's leak check reads this: the sound system's client library keeps
// what it allocated when it finds no sound server, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libpulse.so\n"; }

int main(int argc, char** argv) {
    // A temporary folder for this run alone, so that what a test leaves in it is
    // seen (other programs share the real one).
    std::string pattern = (fs::temp_directory_path() / "zorv-qt-tests-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "cannot make a temporary folder\n";
        return 1;
    }
    const fs::path temp = pattern;
    setenv("TMPDIR", temp.c_str(), 1);
    // Qt's own runtime folder (made where TMPDIR says when no other is named) is not
    // the tests' doing: it gets a private folder beside.
    std::string runtimePattern = temp.string() + "-runtime-XXXXXX";
    if (!mkdtemp(runtimePattern.data())) {
        std::cerr << "cannot make a runtime folder\n";
        return 1;
    }
    const fs::path runtime = runtimePattern;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);

    const fs::path config = temp.parent_path() / (temp.filename().string() + ".screens.json");
    std::ofstream(config) << R"({"windowFrameMargins": false, "screens": [
        {"name": "Screen1024", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Screen1280", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Screen1024Titled", "x": 2304, "y": 0, "width": 1024, "height": 738, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Screen1024LargeFonts", "x": 3328, "y": 0, "width": 1024, "height": 768, "logicalDpi": 120, "logicalBaseDpi": 120, "dpr": 1}
    ]})";
    const std::string platform = "offscreen:configfile=" + config.string();
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);

    int status;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }

    std::error_code ec;
    fs::remove(config, ec);
    fs::remove_all(runtime, ec);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(temp, ec)) left.push_back(entry.path().filename().string());
    fs::remove_all(temp, ec);
    if (!left.empty()) {
        std::cerr << "the tests left " << left.size() << " file(s) in the temporary folder, " << left.front()
                  << " first\n";
        return 1;
    }
    return status;
}
