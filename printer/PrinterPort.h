#pragma once
// A connection to a printer with the nine operations every flow uses. The base class talks to
// a device file; the derived kinds add line settings (serial), a plain file (command files),
// a TCP connection (network printers) or the print spooler plus the status-monitor library
// (driver). OpenPrinterPort builds, opens and initialises the right kind.

#include "platform/ReplacingFile.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vrn {

struct ToolState;

class PrinterPort {
public:
    explicit PrinterPort(std::string name);
    virtual ~PrinterPort();
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    virtual bool Open();
    virtual void Close();
    virtual bool BeginDocument();
    // False when the document could not be finished (its bytes may not have arrived).
    virtual bool EndDocument();
    virtual bool IsReady();
    // 0 done, -2 failed, -3 not supported.
    virtual int Reset();
    // One read of up to n bytes; true only when all n arrived.
    virtual bool Read(std::uint8_t* buffer, std::size_t n, std::size_t& count);
    // Reads until n bytes arrived or the total read time-out passed.
    virtual bool ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count);
    // Writes all n bytes (asking the user while the printer stays busy); `error` receives the
    // system error of a failed write.
    virtual bool Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error);

    bool Write(const std::uint8_t* data, std::size_t n);
    template <typename Bytes>
    bool WriteBytes(const Bytes& bytes)
    {
        return Write(bytes.data(), bytes.size());
    }

    const std::string& name() const { return name_; }
    virtual bool isOpen() const { return fd_ >= 0; }
    // Errors of the last failed read (errno values here).
    int lastLineErrors() const { return lastLineErrors_; }
    // Why the last Open failed (an errno value, 0 when not known) and what it tried to open.
    int openError() const { return openError_; }
    const std::string& openedPath() const { return openedPath_; }
    virtual bool isFilePort() const { return false; }

    // Line time-outs, in milliseconds.
    int totalReadTimeout = 3000;
    int readIntervalTimeout = 1;
    int readTotalMultiplier = 0;
    int readTotalConstant = 1;
    int writeTotalMultiplier = 1;
    int writeTotalConstant = 2000;
    // How long writes may stay busy before the user is asked whether to go on.
    int busyPromptAfter = 15000;

protected:
    // Opens the device behind the port's name into fd_; false with openError_ set.
    virtual bool openDevice();
    bool openPath(const std::string& path, int flags);
    bool applyTimeouts();
    void discardUnreadInput();
    void collectLineErrors(int error);
    void closeDevice();

    std::string name_;
    int fd_ = -1;
    int lastLineErrors_ = 0;
    int openError_ = 0;
    std::string openedPath_;

private:
    enum class PieceResult { Written, Busy, Failed };
    PieceResult writePiece(const std::uint8_t* data, std::size_t n, std::size_t& accepted,
                           int& error);
    bool askWhetherToRetry();
};

// The read time-out constant shared by all ports: it grows while a reply is slow in coming
// and falls back to 1 when a read gives up.
int ReadTimeoutConstant();
void SetReadTimeoutConstant(int milliseconds);

// Serial flow flags.
constexpr std::uint8_t kFlowDtrDsr = 1;
constexpr std::uint8_t kFlowRtsCts = 2;
constexpr std::uint8_t kFlowXonXoff = 4;

enum class Parity : std::uint8_t { None = 0, Odd = 1, Even = 2 };

class SerialPort : public PrinterPort {
public:
    explicit SerialPort(std::string name = "COM1:");
    bool Open() override;
    bool EndDocument() override;
    bool IsReady() override;
    int Reset() override;

    std::uint8_t dataBits = 8;
    std::uint8_t flowFlags = kFlowDtrDsr;
    Parity parity = Parity::None;
    std::uint8_t stopBits = 0;  // 0: one stop bit
    std::int32_t baudRate = 19200;
    std::uint8_t dtrLevel = 0;

    // The COM number in the name ("COM3:" gives 3); 0 when there is none.
    int comNumber() const;

protected:
    bool openDevice() override;

private:
    bool applyLineSettings();
};

class ParallelPort : public PrinterPort {
public:
    ParallelPort() : PrinterPort("LPT1:") {}
    bool IsReady() override;
    int Reset() override;

protected:
    bool openDevice() override;
};

// A printer on the network, reached over TCP; otherwise it behaves like a device.
class NetworkPort : public PrinterPort {
public:
    NetworkPort(std::string name, std::string host, int port)
        : PrinterPort(std::move(name)), host_(std::move(host)), port_(port)
    {
    }
    // False when the printer has closed or reset the connection by the end of the document.
    bool EndDocument() override;

protected:
    bool openDevice() override;

private:
    std::string host_;
    int port_;
};

// Writes the command bytes into a file instead of a printer. The file is replaced as a whole
// when the document ends or the port closes, and only when every byte was written: a write
// that fails part-way (a full disk) leaves the previous command file as it was.
class FilePort : public PrinterPort {
public:
    FilePort() : PrinterPort("FILE:") {}
    ~FilePort() override;
    bool Open() override;
    void Close() override;
    // Puts the file in place; false when a write failed or the file cannot be finished.
    bool EndDocument() override;
    bool Read(std::uint8_t* buffer, std::size_t n, std::size_t& count) override;
    bool ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count) override;
    bool Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error) override;
    using PrinterPort::Write;
    bool isOpen() const override { return file_.isOpen(); }
    bool isFilePort() const override { return true; }
    // Empties the file written so far (a refused registration leaves no half command file).
    void discardContent();

    std::string path;

private:
    ReplacingFile file_;
};

// What OpenPrinterPort reads of the tool's selections.
struct PortRequest {
    bool printToFile = false;
    std::string filePath;
    std::string portItem;    // "COM3", "LPT1:", "Veltrodriver", "NET..."
    int baudRate = 19200;
    int bitLength = 8;
    std::string parityItem;  // "Even", "Odd", anything else none
    std::string flowItem;    // "DTR/DSR", anything else XON/XOFF
    std::string driverName;  // print queue of a driver port
    // The printer of a "NET..." item; an empty host means the address of the port settings.
    // A rollout gives every printer its own here.
    std::string networkHost;
    int networkPort = 0;
};

PortRequest PortRequestFromToolState(const ToolState& state);

// Builds the port for `request` without opening it.
std::unique_ptr<PrinterPort> MakePrinterPort(const PortRequest& request);

// Builds, opens and (but for a file port) initialises the port: 1B 40 and a 100 ms pause.
// Null when it cannot be opened or initialised; then LastPortOpenFailure tells why (of the
// last port this thread tried).
std::unique_ptr<PrinterPort> OpenPrinterPort(const PortRequest& request);
std::unique_ptr<PrinterPort> OpenPrinterPort(const ToolState& state);

struct PortOpenFailure {
    int error = 0;     // errno of the failed open, 0 when not known
    std::string path;  // device that was tried
    bool serial = false;
};
const PortOpenFailure& LastPortOpenFailure();

// After an operation's own message: when the last port could not be opened for lack of
// permission, says so and names the fix. Nothing otherwise.
void ShowPortPermissionHint();

}  // namespace vrn
