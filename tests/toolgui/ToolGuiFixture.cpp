/*
 * Builds test input on disk and gives each window test its own surroundings. SetUp points the
 * tool's temporary folder and both QSettings scopes into the test's folder, writes one printer
 * definition, and installs the recording message sink until TearDown. makeState must follow SetUp
 * because it reads that definition. makeDialog then wraps the state in a shown dialog whose file
 * chooser answers from the fixture's fields instead of opening a window.
 */
#include "ToolGuiFixture.h"

#include "../logo/LogoTestFiles.h"
#include "imaging/ImgFile.h"
#include "tool/gui/LogoToolApp.h"

#include <QSettings>

#include <fstream>

namespace vrn::test {
namespace {

// Registers the widget environment for the whole test program during static initialisation. The
// pointer is kept only so that the call runs.
const testing::Environment* const kWidgets = testing::AddGlobalTestEnvironment(new WidgetEnvironment);

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string TwoColourDefinition(const std::string& name)
{
    return "[Spec]\n"
           "PrnName=" + name + "\n"
           "PaperWidth=58mm,80mm,0\n"
           "PaperDot=360,512\n"
           "1stColor=Black,Red,0\n"
           "2ndColor=Red,Black,None,0\n"
           "Resolution=180,360,0\n"
           "Port=NET,COM1,LPT1:,Veltrodriver,0\n"
           "BaudRate=9600,19200,1\n"
           "BitLength=7,8,1\n"
           "Parity=None,Odd,Even,0\n"
           "Flow=DTR/DSR,XON/XOFF,0\n";
}

// Writes pixels in blue, green, red order, one row at a time from each row's start, with rows
// BitmapRowSize apart. For w = 90: x 0–29 is black, x 30–59 is red (only the red byte at 255), and
// x 60–89 is white.
std::string WriteTwoColourPicture(const std::string& path, int w, int h)
{
    const std::uint64_t row = BitmapRowSize(24, w);
    Bitmap bitmap = ByteBlock::allocate(kHeaderSize + row * static_cast<std::uint64_t>(h));
    ImgInitHeader24(bitmap.data(), w, h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* p = bitmap.data() + kHeaderSize + row * static_cast<std::uint64_t>(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const bool black = x < w / 3;
            const bool red = !black && x < 2 * w / 3;
            p[0] = black || red ? 0 : 255;  // blue
            p[1] = black || red ? 0 : 255;  // green
            p[2] = black ? 0 : 255;         // red
        }
    }
    ImgWriteFile(path.c_str(), bitmap.size(), bitmap.data());
    return path;
}

// The two size arguments are the combined bytes of the two text records and the bytes of the image
// record. The logo is `width` by 100 dots.
std::string WriteTextImageTextLogo(const std::string& path, int width)
{
    const auto first = TextRecordBytes("AB", {10, 10, 120, 50});
    const auto image = ImageRecordBytes(PictureBytes(8, 8), {130, 10, 200, 80});
    const auto third = TextRecordBytes("CD", {10, 55, 120, 95});
    const auto bytes = LogoFileBytes({first, image, third}, static_cast<std::uint32_t>(first.size() + third.size()),
                                     static_cast<std::uint32_t>(image.size()), static_cast<std::uint16_t>(width), 100);
    writeFile(path, bytes);
    return path;
}

void ToolGuiTest::SetUp()
{
    ::setenv("VRN_TEMP_DIR", folder_.path().c_str(), 1);
    const QString settings = QString::fromStdString(folder_.file("settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settings + QStringLiteral("-system"));
    // The file name is the one the definitions folder is searched by when makeState builds a
    // state.
    definitions_.write("QXR5000.DEF", TwoColourDefinition());
    sinkGuard_ = std::make_unique<ScopedMessageSink>(messages_);
}

void ToolGuiTest::TearDown()
{
    // Uninstalls the recording sink before the next test installs its own.
    sinkGuard_.reset();
    ::unsetenv("VRN_TEMP_DIR");
}

std::unique_ptr<ToolState> ToolGuiTest::makeState(const std::string& commandLine)
{
    ToolStartup startup;
    startup.commandLine = commandLine;
    startup.definitionsFolder = definitions_.path();
    return CreateToolState(startup);
}

std::unique_ptr<MainDialog> ToolGuiTest::makeDialog(ToolState& state, const std::string& editorPath)
{
    auto dialog = std::make_unique<MainDialog>(state, editorPath);
    // Records every request. It answers Cancel when chosenPath_ is empty; otherwise it fills in
    // the path and the 1-based filter and reports OK.
    dialog->setFileChooser([this](QWidget*, ImgFileDialog& request, const std::string&) {
        lastFileDialog_ = request;
        if (chosenPath_.empty())
            return false;
        request.path = chosenPath_;
        request.filterIndex = chosenFilter_;
        return true;
    });
    // Shown so that the tests' visibility checks reflect the layout.
    dialog->show();
    return dialog;
}

std::vector<std::string> ToolGuiTest::messageTexts() const
{
    std::vector<std::string> texts;
    for (const Message& message : messages_.messages())
        texts.push_back(message.text);
    return texts;
}

}  // namespace vrn::test
