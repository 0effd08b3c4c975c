#pragma once
// Fonts and images need a QGuiApplication: tests make one on first use, or register
// GuiEnvironment to have one for the whole test program, on the offscreen platform.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

namespace vrn::test {

inline void EnsureGuiApp()
{
    if (QGuiApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vrn-tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// Registered once per test program: testing::AddGlobalTestEnvironment(new GuiEnvironment).
class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "vrn-gui-tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QGuiApplication> app_;
};

}  // namespace vrn::test
