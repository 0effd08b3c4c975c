#pragma once
// Fixtures of the window tests: a private settings store and temporary folder per test,
// printer definitions written by the test, pictures and logo files built in memory, the
// recording message sink, and a way to answer the modal dialog a command opens.

#include "imaging/Bitmap.h"
#include "platform/MessageSink.h"
#include "tool/ToolState.h"
#include "tool/gui/MainDialog.h"

#include "tool/TempFolder.h"
#include "../platform/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vrn::test {

// A two-ink model on port "NET" (the virtual printer) with 360 dots at 180 dpi on its
// selected paper, and 512 dots on the other.
std::string TwoColourDefinition(const std::string& name = "QX-R5000");

// A 24-bit BMP file of w x h: a black bar on the left third, a red bar in the middle third,
// white elsewhere.
std::string WriteTwoColourPicture(const std::string& path, int w, int h);

// A logo file of `width` x 100 dots with a text, an image and a text object.
std::string WriteTextImageTextLogo(const std::string& path, int width = 300);

class ToolGuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The state as vrnltool builds it from the definitions in `definitions_`.
    std::unique_ptr<ToolState> makeState(const std::string& commandLine = std::string());
    // The main dialog over `state`, shown; its file dialogs answer from `chosenPath_`.
    std::unique_ptr<MainDialog> makeDialog(ToolState& state, const std::string& editorPath = std::string());

    template <typename T>
    T* child(QWidget* parent, const char* name)
    {
        T* widget = parent->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // The texts of the messages shown so far.
    std::vector<std::string> messageTexts() const;

    TempFolder folder_;
    TempFolder definitions_;
    RecordingMessageSink messages_;
    std::unique_ptr<ScopedMessageSink> sinkGuard_;

    // What the scripted file chooser answers: the path and the filter (1-based); empty: Cancel.
    std::string chosenPath_;
    int chosenFilter_ = 1;
    ImgFileDialog lastFileDialog_;
};

}  // namespace vrn::test
