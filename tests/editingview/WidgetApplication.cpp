// One widget application on the offscreen platform for the whole test program.
#include "platform/WidgetTestSupport.h"

namespace {
const testing::Environment* const kWidgets = testing::AddGlobalTestEnvironment(new vrn::test::WidgetEnvironment);
}  // namespace
