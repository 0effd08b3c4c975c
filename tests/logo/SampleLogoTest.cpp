// The bundled sample logo must stay readable by both programs' readers: it is what a new user
// opens first.
#include "logo/LogoFile.h"
#include "logo/LogoFileIo.h"
#include "logo/ObText.h"

#include "../platform/GuiTestApp.h"

#include <gtest/gtest.h>

using namespace vrn;

TEST(SampleLogo, ReadsThroughTheToolAndTheEditorReaders)
{
    test::EnsureGuiApp();
    const std::string path = std::string(VRN_SOURCE_DIR) + "/data/samples/logo.qlf";

    std::uint8_t header[kLogoHeaderSize] = {};
    EXPECT_EQ(CountLogoObjects(path.c_str(), header), 3);

    LogoReadResult read = ReadLogoFile(QString::fromStdString(path));
    ASSERT_EQ(read.status, LogoReadStatus::Opened);
    EXPECT_EQ(read.header.width, 512);
    EXPECT_EQ(read.header.height, 200);
    ASSERT_EQ(read.objects.size(), 3u);
    const auto* front = dynamic_cast<const CObText*>(read.objects[0].get());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->text(), "QX Color LOGO");
}
