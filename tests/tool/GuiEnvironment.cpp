// Drawing text needs Qt's GUI side; the tests run it without a screen.
#include "../platform/GuiTestApp.h"

namespace {
const testing::Environment* const kGui = testing::AddGlobalTestEnvironment(new vrn::test::GuiEnvironment);
}  // namespace
