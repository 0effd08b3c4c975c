#pragma once
// Where the tool's port names lead on this machine: "COM3:" to a serial device (a USB adapter,
// or the virtual printer's pseudo-terminal), "LPT1:" to a printer device, a "NET" item to a
// host and TCP port, and the driver port to its status-monitor library. The tool's settings,
// vrnl's --device/--host options and the tests all set this one object.

#include <map>
#include <string>

namespace vrn {

struct PortSettings {
    std::map<int, std::string> serialDevices;  // COM number -> device path
    std::string parallelDevice;                // empty: /dev/usb/lp0 when present, else /dev/lp0
    std::string networkHost = "127.0.0.1";
    int networkPort = 9100;
    std::string monitorLibrary = "libVrnStmApi.so";

    // Default /dev/ttyS<n-1>.
    std::string serialDevicePath(int comNumber) const;
    std::string parallelDevicePath() const;
};

PortSettings& CurrentPortSettings();

// Fills `settings` from the section "Ports" of the tool's settings file: "COM1", "COM2", ...
// (device paths), "LPT1", "NetHost", "NetPort" and "MonitorLibrary". A key that is missing,
// empty or out of range keeps what `settings` held. The window offers no way to change them,
// so the tool only reads them: the file is the user's to edit.
void RestorePortSettings(PortSettings& settings);

// Splits "HOST:PORT" (or "HOST", keeping the port) into `settings`; false when the port part
// is not a number from 1 to 65535.
bool SetNetworkAddress(PortSettings& settings, const std::string& address);

}  // namespace vrn
