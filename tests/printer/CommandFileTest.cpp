// Command files and test prints written through a file port, checked byte for byte.

#include "printer/CommandDecoder.h"
#include "printer/NvGraphics.h"
#include "tool/ToolStrings.h"

#include "PrinterTestSupport.h"

#include "../FileSizeLimit.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrn {
namespace {

using namespace vrn::test;
using Bytes = std::vector<std::uint8_t>;

// Decodes back to back, moving forward by each command's own length. Bytes that do not form one
// complete command record a test failure and stop the loop, returning the commands decoded so far.
std::vector<DecodedCommand> DecodeAll(const Bytes& bytes)
{
    std::vector<DecodedCommand> commands;
    std::size_t at = 0;
    while (at < bytes.size()) {
        DecodedCommand command;
        if (DecodeCommand(bytes.data() + at, bytes.size() - at, command) != DecodeStatus::Complete) {
            ADD_FAILURE() << "undecodable bytes at " << at;
            break;
        }
        commands.push_back(command);
        at += command.length;
    }
    return commands;
}

// Builds a job aimed at a file, with black as the first colour; resolution defaults to 180.
NvJob JobFor(CommandVariant variant, std::uint32_t second, int resolution = 180)
{
    NvJob job;
    job.variant = variant;
    job.resolution = resolution;
    job.printToFile = true;
    job.colours.firstColour = kBlackRgb;
    job.colours.secondColour = second;
    return job;
}

// Black where (x + y) % 3 == 0, red where it is 1, white elsewhere.
Bitmap TwoInkPicture(int width, int height)
{
    // At 8 bits a pixel the value is a palette index: 0 is black, 1 is red and 2 is white.
    return MakePrinterPicture(width, height, 8, {kBlackRgb, kRedRgb, kWhiteRgb},
                              [](int x, int y) { return (x + y) % 3; });
}

class CommandFileTest : public ::testing::Test {
protected:
    // Registers into a command file and returns its bytes.
    Bytes Register(Bitmap picture, const NvJob& job, const char* key, int expectedResult = 1)
    {
        // The bytes are read back even when registration is expected to fail, so callers can check
        // that the file stayed empty or unchanged.
        FilePort port;
        port.path = path_.string();
        EXPECT_TRUE(port.Open());
        NvKey nvKey;
        // EXPECT rather than ASSERT keeps the helper returning bytes after a failure.
        EXPECT_TRUE(ParseNvKey(key, nvKey));
        EXPECT_EQ(RegisterNvGraphicsPicture(port, std::move(picture), job, nvKey), expectedResult);
        port.Close();
        return ReadFileBytes(path_);
    }

    Bytes TestPrintToFile(Bitmap picture, const NvJob& job)
    {
        PortRequest request;
        request.printToFile = true;
        request.filePath = path_.string();
        // A test print opens its own port from the request, so only the path is passed.
        EXPECT_EQ(TestPrintPicture(std::move(picture), job, request), 1);
        return ReadFileBytes(path_);
    }

    // Members are built in declaration order: path_ needs dir_ first, and scope_ needs messages_,
    // which it is given.
    ScratchDir dir_;
    std::filesystem::path path_ = dir_ / "LOGO.BIN";
    RecordingMessageSink messages_;
    ScopedMessageSink scope_{messages_};
};

TEST_F(CommandFileTest, RasterFileOfKey01IsExact)
{
    // 10 x 3, ink in the top row and the left column; one ink, stored as bit 0 (palette black
    // first) as the processing library writes it.
    Bitmap picture = MakePrinterPicture(10, 3, 1, {kBlackRgb, kWhiteRgb},
                                        [](int x, int y) { return (x == 0 || y == 0) ? 0 : 1; });
    const Bytes file = Register(std::move(picture), JobFor(CommandVariant::Raster, kNoColour), "01");
    // Ten dots pad to 16, so each row takes two bytes. The top row has ten ink bits, 0xFF 0xC0,
    // and the lower rows only the left bit, 0x80 0x00.
    const Bytes expected = {
        0x1D, 0x38, 0x4C, 0x11, 0x00, 0x00, 0x00,  // p = 1 + 2 * 3 + 10
        0x30, 0x43, 0x30, 0x30, 0x31,              // raster define, key "01"
        0x01, 0x10, 0x00, 0x03, 0x00,              // one plane, 16 x 3 dots
        0x31, 0xFF, 0xC0, 0x80, 0x00, 0x80, 0x00,  // first colour, rows top down
    };
    EXPECT_EQ(file, expected);
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(CommandFileTest, ColumnFileWithTwoPlanes)
{
    const int width = 5, height = 11;
    // Resolution 360 selects density byte 0x33 in the first nine bytes, just as
    // MakeDensityCommand(360) does.
    const Bytes file = Register(TwoInkPicture(width, height), JobFor(CommandVariant::Column, kRedRgb, 360), "AB");
    // In the column variant, 11 rows round up to 16 dots, which is two bytes a column; five
    // columns give 10 bytes, plus 1 for the colour byte.
    const std::size_t planeSize = 1 + width * 2;  // two bytes a column for 11 rows
    // 9 density bytes, plus a 17-byte define header, plus two planes of 11 bytes, make 48.
    ASSERT_EQ(file.size(), 9 + 17 + 2 * planeSize);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 9), (Bytes{0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x31, 0x33, 0x33}));
    const Bytes header(file.begin() + 9, file.begin() + 26);
    // Header bytes: p = 0x20 = 32 = 10 + 2 * 11, 0x44 for a column define, key 'A' 'B', two
    // planes, x = 5 and y = 16, rounded up to whole bytes.
    EXPECT_EQ(header, (Bytes{0x1D, 0x38, 0x4C, 0x20, 0x00, 0x00, 0x00, 0x30, 0x44, 0x30, 'A', 'B', 0x02,
                             0x05, 0x00, 0x10, 0x00}));
    // Column 0 of the first plane: black at rows 0, 3, 6, 9.
    EXPECT_EQ(file[26], 0x31);
    EXPECT_EQ(file[27], 0x92);  // rows 0, 3, 6 -> bits 0x80, 0x10, 0x02
    EXPECT_EQ(file[28], 0x40);  // row 9
    EXPECT_EQ(file[26 + planeSize], 0x32);
    // Rows 1, 4 and 7 are bits 0x40, 0x08 and 0x01, which together make 0x49.
    EXPECT_EQ(file[27 + planeSize], 0x49);  // red at rows 1, 4, 7
}

TEST_F(CommandFileTest, SecondColourNoneDefinesOnePlane)
{
    // Width 20 at 1 bit a pixel, with ink in the even columns only.
    Bitmap picture = MakePrinterPicture(20, 7, 1, {kBlackRgb, kWhiteRgb}, [](int x, int) { return x % 2; });
    const Bytes file = Register(std::move(picture), JobFor(CommandVariant::Raster, kNoColour), "zz");
    const std::vector<DecodedCommand> commands = DecodeAll(file);
    // A raster job with no second colour yields just one define command: no density command and no
    // second plane.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, CommandKind::DefineNv);
    EXPECT_EQ(commands[0].planeCount, 1);
    // 20 dots pad to 24, which is 3 bytes a row; 7 rows give 21 bytes, plus the colour byte, for
    // 22.
    EXPECT_EQ(commands[0].payloadSize, 3u * 7 + 1) << "p = rowbytes x height + 1 + 10";
    EXPECT_EQ(commands[0].x, 24);
    EXPECT_EQ(commands[0].y, 7);
}

TEST_F(CommandFileTest, RasterRegistrationSizeLimit)
{
    struct Case {
        int width, height;
        bool accepted;
    } cases[] = {{8, 2305, false}, {8193, 1, false}, {8192, 2304, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        messages_.clear();
        // Every pixel is index 1 (white), so the picture has no ink, yet it is still registered
        // when its size fits.
        Bitmap picture = MakePrinterPicture(c.width, c.height, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 1; });
        const Bytes file = Register(std::move(picture), JobFor(CommandVariant::Raster, kNoColour), "01",
                                    c.accepted ? 1 : 0);
        if (c.accepted) {
            // 8192 dots are 1024 bytes a row, times 2304 rows, plus the colour byte and the
            // 17-byte header.
            EXPECT_EQ(file.size(), 17 + 1 + 1024u * 2304);
            EXPECT_TRUE(messages_.messages().empty());
        } else {
            // The size is refused before anything is written to the port.
            EXPECT_TRUE(file.empty()) << "a refused command file stays empty";
            ASSERT_EQ(messages_.messages().size(), 1u);
            EXPECT_EQ(messages_.messages()[0].text,
                      "The registrable image data size for NV graphics is up to [2304]dot.");
        }
    }
}

TEST_F(CommandFileTest, MissingInkIsReportedAndLeavesTheFileEmpty)
{
    Bitmap picture = MakePrinterPicture(8, 2, 1, {kBlackRgb, kWhiteRgb}, [](int, int) { return 0; });
    // The job asks for red as the second colour, which is not in the picture's palette, so
    // registration returns 0.
    const Bytes file = Register(std::move(picture), JobFor(CommandVariant::Raster, kRedRgb), "01", 0);
    EXPECT_TRUE(file.empty());
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, FormatToolString(IDS_NO_MEMORY));
}

// A command file that cannot be written whole (a full disk) keeps the one from before, and
// the user is told; a test print into a file fails the same way.
TEST_F(CommandFileTest, AFailedWriteKeepsThePreviousCommandFile)
{
    // The baseline file has to be larger than the 100-byte limit below, so a rewrite of it cannot
    // fit.
    const Bytes previous = Register(TwoInkPicture(64, 32), JobFor(CommandVariant::Raster, kRedRgb), "01");
    ASSERT_GT(previous.size(), 200u);
    messages_.clear();
    {
        const test::ScopedFileSizeLimit limit(100);
        // A refused rewrite returns the file's bytes, which are still those of the earlier
        // registration.
        EXPECT_EQ(Register(TwoInkPicture(64, 32), JobFor(CommandVariant::Raster, kRedRgb), "02", 0), previous);
        PortRequest request;
        request.printToFile = true;
        request.filePath = path_.string();
        // The test print into the same path runs into the same limit and returns 0.
        EXPECT_EQ(TestPrintPicture(TwoInkPicture(64, 32), JobFor(CommandVariant::Raster, kRedRgb), request), 0);
    }
    EXPECT_EQ(ReadFileBytes(path_), previous);
    ASSERT_EQ(messages_.messages().size(), 2u);
    // One message per failed call, in call order: the registration first, then the test print.
    EXPECT_EQ(messages_.messages()[0].text, FormatToolString(IDS_REGISTER_FAILED));
    EXPECT_EQ(messages_.messages()[1].text, FormatToolString(IDS_TEST_PRINT_FAILED));
    // Only LOGO.BIN remains in the scratch folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path_.parent_path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";
}

// One stored band as decoded: its colour code, its x and y in dots, and its payload size.
struct Band {
    std::uint8_t colour;
    int x, y;
    std::size_t dataSize;
};

// The bands of a test print, each group ended by a print-buffer command.
std::vector<std::vector<Band>> PrintedBands(const std::vector<DecodedCommand>& commands)
{
    // Starts with one open group. Each print-buffer command closes the current group and opens the
    // next. A trailing group that is empty shows the last band was printed; it is then dropped.
    std::vector<std::vector<Band>> printed(1);
    for (const DecodedCommand& c : commands) {
        if (c.kind == CommandKind::StoreBand)
            printed.back().push_back({c.colourCode, c.x, c.y, c.payloadSize});
        else if (c.kind == CommandKind::PrintBuffer)
            printed.emplace_back();
    }
    EXPECT_TRUE(printed.back().empty()) << "every band is printed";
    printed.pop_back();
    return printed;
}

TEST_F(CommandFileTest, ColumnTestPrintBandsOf128)
{
    const std::vector<DecodedCommand> commands =
        DecodeAll(TestPrintToFile(TwoInkPicture(40, 300), JobFor(CommandVariant::Column, kRedRgb)));
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].kind, CommandKind::Density);
    // Resolution 180 gives density byte 0x32.
    EXPECT_EQ(commands[0].density, 0x32);
    const auto printed = PrintedBands(commands);
    ASSERT_EQ(printed.size(), 3u);
    // 300 rows in bands of 128 leave 44 rows, which the column variant rounds up to 48.
    const int heights[] = {128, 128, 48};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(printed[i].size(), 2u);
        for (int plane = 0; plane < 2; ++plane) {
            EXPECT_EQ(printed[i][plane].colour, plane == 0 ? 0x31 : 0x32);
            EXPECT_EQ(printed[i][plane].x, 40);
            EXPECT_EQ(printed[i][plane].y, heights[i]);
            // For example, the last band holds 40 * 48 / 8 = 240 bytes.
            EXPECT_EQ(printed[i][plane].dataSize, 40u * heights[i] / 8);
        }
    }
}

TEST_F(CommandFileTest, RasterTestPrintBandsOf831)
{
    // 1000 rows in raster bands of 831 leave 169 rows for the second band.
    Bitmap picture = MakePrinterPicture(30, 1000, 1, {kBlackRgb, kWhiteRgb}, [](int x, int y) { return (x + y) % 2; });
    const std::vector<DecodedCommand> commands =
        DecodeAll(TestPrintToFile(std::move(picture), JobFor(CommandVariant::Raster, kNoColour)));
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0].kind, CommandKind::StoreBand) << "no density command on the raster variant";
    const auto printed = PrintedBands(commands);
    ASSERT_EQ(printed.size(), 2u);
    const int heights[] = {831, 169};
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(printed[i].size(), 1u);
        EXPECT_EQ(printed[i][0].colour, 0x31);
        // 30 dots pad to 32, so each row is 4 bytes, and a band's data is 4 times its rows.
        EXPECT_EQ(printed[i][0].x, 32);
        EXPECT_EQ(printed[i][0].y, heights[i]);
        EXPECT_EQ(printed[i][0].dataSize, 4u * heights[i]);
    }
}

TEST_F(CommandFileTest, TestPrintWithoutPictureSaysInsufficientMemory)
{
    PortRequest request;
    request.printToFile = true;
    request.filePath = path_.string();
    // An empty Bitmap stands for a picture that is not there.
    EXPECT_EQ(TestPrintPicture(Bitmap(), JobFor(CommandVariant::Raster, kNoColour), request), 0);
    ASSERT_EQ(messages_.messages().size(), 1u);
    EXPECT_EQ(messages_.messages()[0].text, "Insufficient Memory.  Please increase Virtual Memory.");
}

}  // namespace
}  // namespace vrn
