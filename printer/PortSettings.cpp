#include "printer/PortSettings.h"

#include <charconv>
#include <filesystem>

namespace vrn {

std::string PortSettings::serialDevicePath(int comNumber) const
{
    const auto found = serialDevices.find(comNumber);
    if (found != serialDevices.end())
        return found->second;
    return "/dev/ttyS" + std::to_string(comNumber - 1);
}

std::string PortSettings::parallelDevicePath() const
{
    if (!parallelDevice.empty())
        return parallelDevice;
    std::error_code error;
    if (std::filesystem::exists("/dev/usb/lp0", error))
        return "/dev/usb/lp0";
    return "/dev/lp0";
}

PortSettings& CurrentPortSettings()
{
    static PortSettings settings;
    return settings;
}

bool SetNetworkAddress(PortSettings& settings, const std::string& address)
{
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
    if (error != std::errc() || end != last || port < 1 || port > 65535 || colon == 0)
        return false;
    settings.networkHost = address.substr(0, colon);
    settings.networkPort = port;
    return true;
}

}  // namespace vrn
