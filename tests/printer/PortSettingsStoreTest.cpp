// Where the port items lead, read from the tool's settings file.
#include "printer/PortSettings.h"
#include "tool/ToolSettings.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace vrn {
namespace {

class PortSettingsStore : public ::testing::Test {
protected:
    // QSettings INI files for both scopes are sent to two temporary folders, so the tests never
    // touch the real settings; the folders last as long as the fixture.
    void SetUp() override
    {
        ASSERT_TRUE(user_.isValid() && system_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system_.path());
    }

    // Writes a printer name plus the given keys under the Ports group, then syncs so the values
    // are on disk before RestorePortSettings reads them.
    static void store(const QList<std::pair<QString, QString>>& values)
    {
        QSettings settings = ToolSettingsStore();
        settings.setValue(QStringLiteral("PrnName"), QStringLiteral("QX-R5000"));
        settings.beginGroup(QStringLiteral("Ports"));
        for (const auto& [key, value] : values)
            settings.setValue(key, value);
        settings.endGroup();
        settings.sync();
    }

    QTemporaryDir user_, system_;
};

TEST_F(PortSettingsStore, EveryKeyOfThePortsSectionIsRestored)
{
    // Every kind of key the Ports group can hold is written at once: two serial ports, the
    // parallel port, the network host, the network port and the monitor library.
    store({{"COM1", "/dev/ttyUSB0"}, {"COM3", "/tmp/qx-link"}, {"LPT1", "/dev/usb/lp1"},
           {"NetHost", "printer.local"}, {"NetPort", "9101"}, {"MonitorLibrary", "/opt/qx/libVrnStmApi.so"}});
    PortSettings settings;
    RestorePortSettings(settings);
    EXPECT_EQ(settings.serialDevicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(settings.serialDevicePath(2), "/dev/ttyS1") << "a port without a key keeps its default";
    EXPECT_EQ(settings.serialDevicePath(3), "/tmp/qx-link");
    EXPECT_EQ(settings.parallelDevicePath(), "/dev/usb/lp1");
    EXPECT_EQ(settings.networkHost, "printer.local");
    EXPECT_EQ(settings.networkPort, 9101);
    EXPECT_EQ(settings.monitorLibrary, "/opt/qx/libVrnStmApi.so");
}

// Each case stores one unusable value: a network port of 0, a port above 65535 or one that is not
// a number, a blank host, a serial key without a valid number, or an empty path. Every case must
// leave the preset COM2 and LPT paths and the defaults unchanged, including network port 9100.
TEST_F(PortSettingsStore, MissingEmptyOrUnusableValuesKeepWhatWasSet)
{
    const struct {
        QString key, value;
    } cases[] = {
        {"NetPort", "0"}, {"NetPort", "65536"}, {"NetPort", "http"}, {"NetHost", "  "},
        {"COM0", "/dev/ttyUSB9"}, {"COMx", "/dev/ttyUSB9"}, {"COM2", ""}, {"LPT1", ""}, {"MonitorLibrary", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.key + "=" + c.value).toStdString());
        store({{c.key, c.value}});
        PortSettings settings;
        settings.serialDevices[2] = "/dev/ttyACM0";
        settings.parallelDevice = "/dev/lp3";
        RestorePortSettings(settings);
        EXPECT_EQ(settings.serialDevices, (std::map<int, std::string>{{2, "/dev/ttyACM0"}}));
        EXPECT_EQ(settings.parallelDevice, "/dev/lp3");
        EXPECT_EQ(settings.networkHost, PortSettings().networkHost);
        EXPECT_EQ(settings.networkPort, 9100);
        EXPECT_EQ(settings.monitorLibrary, PortSettings().monitorLibrary);
        // The Ports group is removed after each case, so the next case reads only its own key.
        ToolSettingsStore().remove(QStringLiteral("Ports"));
    }
}

TEST_F(PortSettingsStore, NoSettingsFileChangesNothing)
{
    PortSettings settings;
    settings.networkHost = "printer.example";
    // Nothing was stored, so the host set beforehand survives and no serial device is added.
    RestorePortSettings(settings);
    EXPECT_EQ(settings.networkHost, "printer.example");
    EXPECT_TRUE(settings.serialDevices.empty());
}

}  // namespace
}  // namespace vrn
