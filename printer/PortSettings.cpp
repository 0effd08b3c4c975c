/*
 * Maps the tool's port names to device paths and network addresses, filled from the "Ports" group
 * of the tool's settings store. RestorePortSettings and SetNetworkAddress write into a
 * PortSettings. The path methods resolve each port at open time, falling back to built-in
 * defaults. CurrentPortSettings hands every caller the same process-wide object, so whatever last
 * wrote into it decides where later ports lead.
 */
#include "printer/PortSettings.h"

#include "tool/ToolSettings.h"

#include <QSettings>

#include <charconv>
#include <filesystem>

namespace vrn {
namespace {

constexpr int kMaxComNumber = 256;

// The value is trimmed first; a missing key or one holding only blanks leaves `value` untouched,
// so defaults survive.
void restoreText(const QSettings& store, const QString& key, std::string& value)
{
    const QString text = store.value(key).toString().trimmed();
    if (!text.isEmpty())
        value = text.toStdString();
}

void restoreSerialDevices(const QSettings& store, std::map<int, std::string>& devices)
{
    for (const QString& key : store.childKeys()) {
        if (!key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        // "COM3" yields 3 from the text after the prefix; "COMX" fails the conversion and numbers
        // outside 1..256 are skipped too.
        const int number = key.mid(3).toInt(&ok);
        if (!ok || number < 1 || number > kMaxComNumber)
            continue;
        std::string device;
        restoreText(store, key, device);
        if (!device.empty())
            devices[number] = device;
    }
}

}  // namespace

std::string PortSettings::serialDevicePath(int comNumber) const
{
    const auto found = serialDevices.find(comNumber);
    if (found != serialDevices.end())
        return found->second;
    // COM numbers count from 1 and ttyS devices from 0, so COM1 falls back to /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(comNumber - 1);
}

std::string PortSettings::parallelDevicePath() const
{
    if (!parallelDevice.empty())
        return parallelDevice;
    // The error_code overload returns false instead of throwing when the path cannot be checked,
    // so an unreadable /dev/usb leads to /dev/lp0.
    std::error_code error;
    if (std::filesystem::exists("/dev/usb/lp0", error))
        return "/dev/usb/lp0";
    return "/dev/lp0";
}

PortSettings& CurrentPortSettings()
{
    // Built once on first call; every caller shares and may change this one object.
    static PortSettings settings;
    return settings;
}

void RestorePortSettings(PortSettings& settings)
{
    QSettings store = ToolSettingsStore();
    store.beginGroup(QStringLiteral("Ports"));
    restoreSerialDevices(store, settings.serialDevices);
    restoreText(store, QStringLiteral("LPT1"), settings.parallelDevice);
    restoreText(store, QStringLiteral("NetHost"), settings.networkHost);
    bool ok = false;
    // A missing or non-numeric NetPort gives ok false and keeps the default port.
    const int port = store.value(QStringLiteral("NetPort")).toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        settings.networkPort = port;
    restoreText(store, QStringLiteral("MonitorLibrary"), settings.monitorLibrary);
    store.endGroup();
}

bool SetNetworkAddress(PortSettings& settings, const std::string& address)
{
    // The last colon splits host from port: "printer:9100" gives host "printer", port 9100.
    const auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        if (address.empty())
            return false;
        settings.networkHost = address;
        return true;
    }
    int port = 0;
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    const auto [end, error] = std::from_chars(first, last, port);
    // end != last rejects trailing text such as "9100x"; "host:" fails on the empty number, and
    // ":9100" fails because the host would be empty.
    if (error != std::errc() || end != last || port < 1 || port > 65535 || colon == 0)
        return false;
    settings.networkHost = address.substr(0, colon);
    settings.networkPort = port;
    return true;
}

}  // namespace vrn
