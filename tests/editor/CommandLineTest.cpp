/*
 * Runs editor command lines through ParseEditorCommandLine and compares the action, path, width
 * and height it returns, case by case. The second test gives a path longer than MaxPathBytes()
 * allows and checks that the out-flag reports it.
 */
#include "editor/CommandLine.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

using Action = EditorCommandLine::Action;

// One expected outcome. Width and height are 0 whenever no new logo is made.
struct CommandLineCase {
    const char* text;
    Action action;
    const char* path;
    int width;
    int height;
};

TEST(EditorCommandLine, FormsOfTheCommandLine)
{
    // Traces: for "-w512" the height is 512 / 3 = 170, × 2 = 340. For "-h90" the width falls back
    // to 512. 4096 is accepted while 0 and 5000 are refused. A path that does not end in ".QLF",
    // in any case, gives no action even with a valid width after it.
    const CommandLineCase cases[] = {
        {"", Action::None, "", 0, 0},
        {"-sub", Action::None, "", 0, 0},
        // What the tool's "New" passes: the height is two thirds, the division first.
        {"-w512 -sub", Action::New, "", 512, 340},
        {"-w300 -h100", Action::New, "", 300, 100},
        {"-h90", Action::New, "", 512, 90},
        {"-w4096 -h1", Action::New, "", 4096, 1},
        {"-w0", Action::None, "", 0, 0},
        {"-w5000", Action::None, "", 0, 0},
        {"-wide", Action::None, "", 0, 0},
        {"-w1", Action::None, "", 0, 0},  // height 1 / 3 * 2 = 0
        // The blank inside the path stays; what follows ".QLF" goes; the path keeps its case.
        {"-fC:\\Logos\\My Logo.qlf extra", Action::Open, "C:\\Logos\\My Logo.qlf", 0, 0},
        {"-f /home/user/Shop.QLF -sub", Action::Open, "/home/user/Shop.QLF", 0, 0},
        {"-f/tmp/a.Qlf -w300", Action::Open, "/tmp/a.Qlf", 0, 0},
        {"-f C:\\a.bmp", Action::None, "", 0, 0},
        {"-f C:\\a.bmp -w300", Action::None, "", 0, 0},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A null out-flag is the default; the second test passes one.
        const EditorCommandLine parsed = ParseEditorCommandLine(QString::fromUtf8(c.text));
        EXPECT_EQ(parsed.action, c.action);
        EXPECT_EQ(parsed.path.toStdString(), c.path);
        EXPECT_EQ(parsed.width, c.width);
        EXPECT_EQ(parsed.height, c.height);
    }
}

TEST(EditorCommandLine, APathLongerThanThePlatformAllowsIsRefusedAndSaidSo)
{
    const QString longPath = QStringLiteral("/") + QString(MaxPathBytes(), QLatin1Char('a')) + QStringLiteral(".qlf");
    bool tooLong = false;
    // The path is MaxPathBytes() letters plus "/" and ".qlf", so it exceeds the limit.
    EXPECT_EQ(ParseEditorCommandLine(QStringLiteral("-f") + longPath, &tooLong).action, Action::None);
    EXPECT_TRUE(tooLong);

    const QString fitting = QStringLiteral("/") + QString(100, QLatin1Char('a')) + QStringLiteral(".qlf");
    EXPECT_EQ(ParseEditorCommandLine(QStringLiteral("-f") + fitting, &tooLong).action, Action::Open);
    // The flag that was true before is written back to false, so the parser sets it on every call.
    EXPECT_FALSE(tooLong);
}

}  // namespace
}  // namespace vrn
