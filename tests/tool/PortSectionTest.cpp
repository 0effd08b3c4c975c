// The tool's "Exit" writes its selections into the settings file and leaves the section of
// port devices, which only the user edits, as it was.
#include "TempFolder.h"

#include "tool/ToolSettings.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace vrn {
namespace {

TEST(PortSection, SavingTheSelectionsKeepsThePortDevices)
{
    test::TempFolder user, system;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(user.path()));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, QString::fromStdString(system.path()));
    {
        QSettings store = ToolSettingsStore();
        store.setValue(QStringLiteral("Ports/COM1"), QStringLiteral("/dev/ttyUSB0"));
        store.setValue(QStringLiteral("Ports/NetHost"), QStringLiteral("qx-printer.local"));
    }
    PrinterDefinition definition;
    definition.name = "QX-R5000";
    definition.paperWidthItems = {"80mm"};
    definition.portItems = {"COM1"};
    ASSERT_TRUE(SaveSettings(definition, "/home/user/logos/logo.bmp"));

    const QSettings store = ToolSettingsStore();
    EXPECT_EQ(store.value(QStringLiteral("PrnName")).toString(), QStringLiteral("QX-R5000"));
    EXPECT_EQ(store.value(QStringLiteral("Ports/COM1")).toString(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(store.value(QStringLiteral("Ports/NetHost")).toString(), QStringLiteral("qx-printer.local"));
}

}  // namespace
}  // namespace vrn
