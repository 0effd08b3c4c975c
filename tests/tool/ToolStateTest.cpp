/*
 * Checks the tool's starting parameters, how ApplyInkSetting derives ink count, depth and ink
 * colour from monochrome and the second colour, and how messages get their caption and arguments
 * through a recording sink.
 */
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <gtest/gtest.h>

namespace vrn {
namespace {

TEST(ToolStateTest, DefaultsAreTheToolsStartingParameters)
{
    ToolState state;
    SetToolDefaults(state);
    EXPECT_EQ(state.params.inkCount, 1);
    EXPECT_EQ(state.params.method, 0);
    EXPECT_EQ(state.params.redLevel, 3);
    EXPECT_EQ(state.params.greenLevel, 3);
    EXPECT_EQ(state.params.blueLevel, 3);
    EXPECT_EQ(state.params.depth, 256);
    EXPECT_EQ(state.params.attachMode, 0);
    const std::uint16_t expected[8] = {0x0000, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, 0x0102};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(state.params.levelTable[i], expected[i]) << i;
    // params.colours points at the state's own colours array.
    EXPECT_EQ(state.params.colours, &state.colours[0]);
    EXPECT_EQ(state.sourceType, -1);
}

struct InkCase {
    const char* name;
    std::uint32_t second;
    int monochrome;
    int monochromeIndex;
    int inkCount;
    int depth;
    int colourIndex;
};

class InkSettingTest : public testing::TestWithParam<InkCase> {};

TEST_P(InkSettingTest, FollowsMonochromeAndSecondColour)
{
    const InkCase& c = GetParam();
    ToolState state;
    SetToolDefaults(state);
    state.colours[0] = 0x000000FF;
    state.colours[1] = c.second;
    state.monochrome = c.monochrome;
    ApplyInkSetting(state, c.monochromeIndex);
    EXPECT_EQ(state.params.inkCount, c.inkCount);
    EXPECT_EQ(state.params.depth, c.depth);
    EXPECT_EQ(state.params.colours, &state.colours[c.colourIndex]);
}

// A real second colour without monochrome gives two inks at depth 256. No second colour, or
// monochrome, gives one ink at depth 2 using the monochrome index, falling back to the first ink
// when that second colour is kNoColour.
INSTANTIATE_TEST_SUITE_P(
    Cases, InkSettingTest,
    testing::Values(InkCase{"TwoInks", 0x00000000, 0, 0, 2, 256, 0},
                    InkCase{"NoSecondColour", kNoColour, 0, 0, 1, 2, 0},
                    InkCase{"MonochromeFirst", 0x00000000, 1, 0, 1, 2, 0},
                    InkCase{"MonochromeSecond", 0x00000000, 1, 1, 1, 2, 1},
                    InkCase{"MonochromeSecondMissing", kNoColour, 1, 1, 1, 2, 0}),
    [](const testing::TestParamInfo<InkCase>& info) { return info.param.name; });

TEST(ToolStringsTest, MessagesCarryTheToolCaptionAndTheirArgument)
{
    RecordingMessageSink sink;
    ScopedMessageSink guard(sink);
    ShowMessage(IDS_NO_DEFINITION);
    // The string argument goes inside the quotes and the number inside the brackets, as the
    // expected texts below show.
    ShowMessage(IDS_CONFIRM_DELETE, std::string("A%"), MessageButtons::YesNo);
    ShowMessage(IDS_NV_SIZE_LIMIT, 2304);
    ASSERT_EQ(sink.messages().size(), 3u);
    EXPECT_EQ(sink.messages()[0].caption, "VARNO QX Color LOGO Tool");
    EXPECT_EQ(sink.messages()[0].text, "Printer information file(*.DEF) is missing.");
    EXPECT_EQ(sink.messages()[1].text, "Do you want to delete NV graphics \"A%\" ?");
    EXPECT_EQ(sink.messages()[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(sink.messages()[2].text,
              "The registrable image data size for NV graphics is up to [2304]dot.");
    // An id with no string gives the empty text.
    EXPECT_EQ(ToolString(3), "");
}

}  // namespace
}  // namespace vrn
