#pragma once
// The fixture of the dialog tests: messages recorded instead of shown, and finding and
// pressing a dialog's controls by name.

#include "platform/MessageSink.h"

#include "../platform/WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include <memory>
#include <string>

namespace vrn::test {

class DialogTest : public testing::Test {
protected:
    void SetUp() override { sinkGuard_ = std::make_unique<ScopedMessageSink>(messages_); }
    void TearDown() override { sinkGuard_.reset(); }

    template <typename T>
    static T* child(const QWidget* parent, const char* name)
    {
        T* widget = parent->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void click(const QWidget* dialog, const char* button) { child<QAbstractButton>(dialog, button)->click(); }
    static void type(const QWidget* dialog, const char* edit, const QString& text)
    {
        child<QLineEdit>(dialog, edit)->setText(text);
    }

    // The one message shown since the last call, checked for the editor's caption and the
    // exclamation icon; "" (and a failure) when there was not exactly one.
    std::string takeWarning();

    // Whether `edit` has the dialog's focus with its whole text selected.
    static bool focusedAndSelected(const QWidget* dialog, const char* edit);

    RecordingMessageSink messages_;
    std::unique_ptr<ScopedMessageSink> sinkGuard_;
};

}  // namespace vrn::test
