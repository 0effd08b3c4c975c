#pragma once
// Fonts need a QGuiApplication; tests make one on first use, on the offscreen platform.

#include <QGuiApplication>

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

}  // namespace vrn::test
