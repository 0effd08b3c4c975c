#pragma once
// A printer installed through a print queue: print jobs go to the spooler as raw documents,
// two-way talk (key lists, capacity, direct commands) goes through the status-monitor library.

#include "printer/PrinterPort.h"
#include "printer/StatusMonitorApi.h"

#include <QtGlobal>

namespace vrn {

class DriverPort : public PrinterPort {
public:
    explicit DriverPort(std::string printerName);
    ~DriverPort() override;

    bool Open() override;
    void Close() override;
    bool BeginDocument() override;
    bool EndDocument() override;
    bool Read(std::uint8_t* buffer, std::size_t n, std::size_t& count) override;
    bool ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count) override;
    bool Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error) override;
    using PrinterPort::Write;
    bool isOpen() const override { return monitorHandle_ >= 0; }

    // One exchange through the library: writes the command, then reads one reply of at most
    // replyLength bytes (in: capacity, out: received), ending at a zero byte with stopAtZero.
    bool Transact(const std::uint8_t* command, std::size_t commandLength, std::uint8_t* reply,
                  std::size_t& replyLength, bool stopAtZero);

private:
    void unloadLibrary();

    std::int32_t monitorHandle_ = -1;
    void* library_ = nullptr;
    BiOpenMonPrinterFn openMonPrinter_ = nullptr;
    BiCloseMonPrinterFn closeMonPrinter_ = nullptr;
    BiDirectIOExFn directIO_ = nullptr;
    int spoolJob_ = 0;  // the open raw document's job, 0 when none
};

// The text shown when the status-monitor library cannot be loaded.
inline constexpr const char* kMonitorMissingText =
    QT_TRANSLATE_NOOP("DriverPort", "PrnMonAPI is already used or not installed.");

}  // namespace vrn
