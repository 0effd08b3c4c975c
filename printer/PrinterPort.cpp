#include "printer/PrinterPort.h"

#include "platform/MessageSink.h"
#include "printer/DriverPort.h"
#include "printer/NvCommands.h"
#include "printer/PortSettings.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <linux/lp.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace vrn {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kWritePieceSize = 4096;
constexpr int kReadTimeoutStep = 10;
constexpr int kAttemptsPerStep = 12;
constexpr auto kInitialisePause = std::chrono::milliseconds(100);

// One for the process, kept between operations as it always was, though the window's
// operations now run on worker threads of their own; atomic, since a rollout's threads read
// and adapt it at once.
std::atomic<int> g_readTimeoutConstant{1};
// Per thread: it tells the operation that just failed to open its port why, and another
// thread's failure must not overwrite it.
thread_local PortOpenFailure g_lastOpenFailure;

long long MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool EqualsIgnoringCase(const std::string& a, std::string_view b)
{
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

// The number that follows "COM" in a port item, read like atoi.
int ComNumberOf(const std::string& text, std::size_t from)
{
    int number = 0;
    for (std::size_t i = from; i < text.size() && number < 10000; ++i) {
        if (text[i] < '0' || text[i] > '9')
            break;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

speed_t SpeedOfBaudRate(int baudRate)
{
    switch (baudRate) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
    }
}

bool SetModemLines(int fd, int lines, bool on)
{
    return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &lines) == 0;
}

}  // namespace

int ReadTimeoutConstant() { return g_readTimeoutConstant; }
void SetReadTimeoutConstant(int milliseconds) { g_readTimeoutConstant = milliseconds; }

// --- PrinterPort: a device file ----------------------------------------------------------

PrinterPort::PrinterPort(std::string name) : name_(std::move(name)) {}

PrinterPort::~PrinterPort()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool PrinterPort::openDevice() { return openPath(name_, O_RDWR); }

bool PrinterPort::openPath(const std::string& path, int flags)
{
    openedPath_ = path;
    openError_ = 0;
    const int fd = ::open(path.c_str(), flags | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        openError_ = errno;
        return false;
    }
    // A printer is not shared: a second port on the same device must not interleave bytes.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        openError_ = EBUSY;
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool PrinterPort::Open()
{
    if (isOpen() || !openDevice())
        return false;
    discardUnreadInput();
    if (!applyTimeouts()) {
        closeDevice();
        return false;
    }
    return true;
}

bool PrinterPort::applyTimeouts()
{
    readTotalConstant = g_readTimeoutConstant;
    return fd_ >= 0;
}

void PrinterPort::discardUnreadInput()
{
    // Output is never discarded: bytes written by an earlier port may still be on their way
    // (a pseudo-terminal holds them until the other side reads), and they are commands.
    if (fd_ >= 0 && ::isatty(fd_))
        ::tcflush(fd_, TCIFLUSH);
}

void PrinterPort::collectLineErrors(int error) { lastLineErrors_ = error; }

void PrinterPort::closeDevice()
{
    if (fd_ < 0)
        return;
    discardUnreadInput();
    ::close(fd_);
    fd_ = -1;
}

void PrinterPort::Close() { closeDevice(); }

bool PrinterPort::BeginDocument() { return true; }

bool PrinterPort::EndDocument() { return true; }

bool PrinterPort::IsReady() { return true; }

int PrinterPort::Reset() { return -3; }

bool PrinterPort::Read(std::uint8_t* buffer, std::size_t n, std::size_t& count)
{
    count = 0;
    if (fd_ < 0)
        return false;
    // Like a serial line's time-outs: the total bounds the whole read, the interval the gap
    // between bytes once some have come.
    const long long total = static_cast<long long>(readTotalMultiplier) * n + readTotalConstant;
    const auto start = Clock::now();
    while (count < n) {
        const long long left = total - MillisecondsSince(start);
        if (left <= 0)
            break;
        const long long wait = count == 0 ? left : std::min<long long>(left, readIntervalTimeout);
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(wait));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            collectLineErrors(errno);
            return false;
        }
        if (ready == 0)
            break;
        const ssize_t got = ::read(fd_, buffer + count, n - count);
        if (got > 0) {
            count += static_cast<std::size_t>(got);
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            collectLineErrors(got == 0 ? ECONNRESET : errno);
            return false;
        }
    }
    return count == n;
}

bool PrinterPort::ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count)
{
    count = 0;
    if (!isOpen())
        return false;
    const auto start = Clock::now();
    int attempt = 0;
    while (count < n) {
        if (attempt == 0) {
            int current = g_readTimeoutConstant;
            if (current + kReadTimeoutStep <= totalReadTimeout &&
                g_readTimeoutConstant.compare_exchange_strong(current, current + kReadTimeoutStep))
                applyTimeouts();
        }
        attempt = (attempt + 1) % kAttemptsPerStep;
        if (MillisecondsSince(start) > totalReadTimeout) {
            g_readTimeoutConstant = 1;
            applyTimeouts();
            return false;
        }
        std::size_t got = 0;
        Read(buffer + count, n - count, got);
        count += got;
    }
    return true;
}

PrinterPort::PieceResult PrinterPort::writePiece(const std::uint8_t* data, std::size_t n,
                                                 std::size_t& accepted, int& error)
{
    accepted = 0;
    const long long total = static_cast<long long>(writeTotalMultiplier) * n + writeTotalConstant;
    const auto start = Clock::now();
    while (accepted < n) {
        const long long left = total - MillisecondsSince(start);
        if (left <= 0)
            break;
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            error = errno;
            return PieceResult::Failed;
        }
        if (ready == 0)
            break;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            error = EIO;
            return PieceResult::Failed;
        }
        // A network printer that resets the connection between the poll and the write would
        // raise SIGPIPE and end the whole program; send() without the signal reports EPIPE
        // instead. Devices that are not sockets take a plain write.
        ssize_t put = ::send(fd_, data + accepted, n - accepted, MSG_NOSIGNAL);
        if (put < 0 && errno == ENOTSOCK)
            put = ::write(fd_, data + accepted, n - accepted);
        if (put > 0) {
            accepted += static_cast<std::size_t>(put);
        } else if (put < 0 && errno == EBUSY) {
            error = EBUSY;
            return PieceResult::Busy;
        } else if (put < 0 && errno != EAGAIN && errno != EINTR) {
            error = errno;
            return PieceResult::Failed;
        }
    }
    if (accepted == 0) {
        error = ETIMEDOUT;  // the printer took nothing within the write time-out
        return PieceResult::Busy;
    }
    return PieceResult::Written;
}

bool PrinterPort::askWhetherToRetry()
{
    Message message;
    message.text = QCoreApplication::translate("PrinterPort", "Printer is busy. Would you retry?").toStdString();
    message.caption = QCoreApplication::translate("PrinterPort", "Inquiry").toStdString();
    message.icon = MessageIcon::Question;
    message.buttons = MessageButtons::RetryCancel;
    return ShowMessageText(message) == MessageAnswer::Retry;
}

bool PrinterPort::Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error)
{
    written = 0;
    error = 0;
    if (fd_ < 0) {
        error = EBADF;
        return false;
    }
    bool busy = false;
    Clock::time_point busySince;
    while (written < n) {
        std::size_t accepted = 0;
        switch (writePiece(data + written, std::min(n - written, kWritePieceSize), accepted, error)) {
        case PieceResult::Written:
            written += accepted;
            busy = false;
            break;
        case PieceResult::Busy:
            // The start of the busy period stays put on Retry, so past the limit every further
            // busy failure asks again.
            if (!busy) {
                busy = true;
                busySince = Clock::now();
            } else if (MillisecondsSince(busySince) > busyPromptAfter && !askWhetherToRetry()) {
                collectLineErrors(error);
                return false;
            }
            break;
        case PieceResult::Failed:
            collectLineErrors(error);
            return false;
        }
    }
    error = 0;
    return true;
}

bool PrinterPort::Write(const std::uint8_t* data, std::size_t n)
{
    std::size_t written = 0;
    int error = 0;
    return Write(data, n, written, error);
}

// --- SerialPort ---------------------------------------------------------------------------

SerialPort::SerialPort(std::string name) : PrinterPort(std::move(name)) {}

int SerialPort::comNumber() const
{
    return StartsWithIgnoringCase(name_, "COM") ? ComNumberOf(name_, 3) : 0;
}

bool SerialPort::openDevice()
{
    return openPath(CurrentPortSettings().serialDevicePath(comNumber()), O_RDWR);
}

bool SerialPort::Open()
{
    if (!PrinterPort::Open())
        return false;
    if (!applyLineSettings()) {
        openError_ = errno;
        closeDevice();
        return false;
    }
    return true;
}

bool SerialPort::applyLineSettings()
{
    termios line{};
    if (::tcgetattr(fd_, &line) != 0)
        return false;
    const speed_t speed = SpeedOfBaudRate(baudRate);
    if (speed == B0) {
        errno = EINVAL;
        return false;
    }
    ::cfmakeraw(&line);  // transparent: no end-of-file or line processing
    ::cfsetispeed(&line, speed);
    ::cfsetospeed(&line, speed);
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    line.c_cflag |= (dataBits == 7 ? CS7 : CS8) | CREAD | CLOCAL;
    if (parity != Parity::None)
        line.c_cflag |= PARENB | (parity == Parity::Odd ? PARODD : 0);
    if (stopBits != 0)
        line.c_cflag |= CSTOPB;
    line.c_iflag |= INPCK;
    if (flowFlags & kFlowRtsCts)
        line.c_cflag |= CRTSCTS;
    if (flowFlags & kFlowXonXoff)
        line.c_iflag |= IXON | IXOFF;
    line.c_cc[VSTART] = 0x11;
    line.c_cc[VSTOP] = 0x13;
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    if (::tcsetattr(fd_, TCSANOW, &line) != 0)
        return false;
    // The system has no DSR output flow control; DTR stays raised so that the printer sees
    // the host ready, as it does when the handshake is off. A pseudo-terminal has no modem
    // lines, so failing here is not an error.
    SetModemLines(fd_, TIOCM_DTR | ((flowFlags & kFlowRtsCts) ? 0 : TIOCM_RTS), true);
    return true;
}

bool SerialPort::IsReady()
{
    int status = 0;
    if (fd_ < 0 || ::ioctl(fd_, TIOCMGET, &status) != 0)
        return false;
    return (status & (TIOCM_DSR | TIOCM_CD)) != 0;
}

// The line takes a short document into its buffer whole even when the printer has just gone
// away (switched off mid-job, or the other end of a pseudo-terminal closed); the hang-up shows
// within a moment. A printer that is there never hangs up, and the queue of a pseudo-terminal
// says nothing about what the other end has taken, so the moment is always waited for.
bool SerialPort::EndDocument()
{
    constexpr int kHangUpMs = 100;
    pollfd p{fd_, 0, 0};
    const int ready = ::poll(&p, 1, kHangUpMs);
    return fd_ >= 0 && !(ready == 1 && (p.revents & (POLLERR | POLLHUP | POLLNVAL)));
}

int SerialPort::Reset()
{
    const bool firstLevel = dtrLevel == 0;
    SetModemLines(fd_, TIOCM_DTR, firstLevel);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    SetModemLines(fd_, TIOCM_DTR, !firstLevel);
    return 0;
}

// --- ParallelPort ---------------------------------------------------------------------------

bool ParallelPort::openDevice()
{
    return openPath(CurrentPortSettings().parallelDevicePath(), O_RDWR);
}

bool ParallelPort::IsReady()
{
    int status = 0;
    return fd_ >= 0 && ::ioctl(fd_, LPGETSTATUS, &status) == 0;
}

int ParallelPort::Reset()
{
    return fd_ >= 0 && ::ioctl(fd_, LPRESET) == 0 ? 0 : -2;
}

// --- NetworkPort --------------------------------------------------------------------------

bool NetworkPort::openDevice()
{
    openedPath_ = host_ + ":" + std::to_string(port_);
    openError_ = 0;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host_.c_str(), std::to_string(port_).c_str(), &hints, &found) != 0) {
        openError_ = EHOSTUNREACH;
        return false;
    }
    for (addrinfo* a = found; a && fd_ < 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                a->ai_protocol);
        if (fd < 0)
            continue;
        int connected = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (connected != 0 && errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = ETIMEDOUT;
            socklen_t length = sizeof error;
            if (::poll(&p, 1, writeTotalConstant) == 1)
                ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            connected = error == 0 ? 0 : -1;
            errno = error;
        }
        if (connected == 0) {
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            fd_ = fd;
        } else {
            openError_ = errno;
            ::close(fd);
        }
    }
    ::freeaddrinfo(found);
    return fd_ >= 0;
}

// The socket takes a short document whole even when the printer has just gone away (switched
// off mid-job); its answer to those bytes, a reset or the close it made, shows within a moment.
// A printer that is there keeps the connection open and may have sent nothing at all.
bool NetworkPort::EndDocument()
{
    constexpr int kPeerAnswerMs = 100;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, kPeerAnswerMs);
    if (ready <= 0)
        return ready == 0;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
        return false;
    std::uint8_t byte = 0;
    const ssize_t peeked = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked > 0 || (peeked < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// --- FilePort -----------------------------------------------------------------------------

FilePort::~FilePort() { Close(); }

bool FilePort::Open()
{
    openedPath_ = path;
    openError_ = file_.open(path, 0644) ? 0 : file_.error();
    return file_.isOpen();
}

void FilePort::Close()
{
    if (!file_.isOpen())
        return;
    if (file_.failed())
        file_.cancel();
    else
        file_.commit();
}

bool FilePort::EndDocument() { return file_.isOpen() && file_.commit(); }

void FilePort::discardContent() { file_.clear(); }

bool FilePort::Read(std::uint8_t*, std::size_t, std::size_t& count)
{
    count = 0;
    return false;
}

bool FilePort::ReadExact(std::uint8_t*, std::size_t, std::size_t& count)
{
    count = 0;
    return false;
}

bool FilePort::Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error)
{
    const bool ok = file_.write(data, n, written);
    error = ok ? 0 : file_.error();
    return ok;
}

// --- Building and opening ------------------------------------------------------------------

PortRequest PortRequestFromToolState(const ToolState& state)
{
    PortRequest request;
    request.printToFile = state.printToFile != 0;
    request.filePath = state.outputPath;
    if (!state.hasDefinition())
        return request;
    const PrinterDefinition& definition = state.definition();
    request.portItem = definition.selectedPort();
    request.baudRate = definition.selectedBaudRate();
    request.bitLength = definition.selectedBitLength();
    request.parityItem = definition.selectedParity();
    request.flowItem = definition.selectedFlow();
    request.driverName = definition.selectedDriver();
    return request;
}

std::unique_ptr<PrinterPort> MakePrinterPort(const PortRequest& request)
{
    if (request.printToFile) {
        auto port = std::make_unique<FilePort>();
        port->path = request.filePath;
        return port;
    }
    if (StartsWithIgnoringCase(request.portItem, "COM")) {
        auto port = std::make_unique<SerialPort>(
            "COM" + std::to_string(ComNumberOf(request.portItem, 3)) + ":");
        port->dataBits = request.bitLength == 8 ? 8 : 7;
        port->parity = EqualsIgnoringCase(request.parityItem, "Even")  ? Parity::Even
                       : EqualsIgnoringCase(request.parityItem, "Odd") ? Parity::Odd
                                                                       : Parity::None;
        port->stopBits = 0;
        port->flowFlags = EqualsIgnoringCase(request.flowItem, "DTR/DSR") ? kFlowDtrDsr : kFlowXonXoff;
        port->baudRate = request.baudRate;
        return port;
    }
    if (StartsWithIgnoringCase(request.portItem, "Veltrodriver"))
        return std::make_unique<DriverPort>(request.driverName);
    if (StartsWithIgnoringCase(request.portItem, "NET")) {
        const PortSettings& settings = CurrentPortSettings();
        if (request.networkHost.empty())
            return std::make_unique<NetworkPort>(request.portItem, settings.networkHost, settings.networkPort);
        return std::make_unique<NetworkPort>(request.portItem, request.networkHost,
                                             request.networkPort > 0 ? request.networkPort : settings.networkPort);
    }
    return std::make_unique<ParallelPort>();
}

std::unique_ptr<PrinterPort> OpenPrinterPort(const PortRequest& request)
{
    std::unique_ptr<PrinterPort> port = MakePrinterPort(request);
    g_lastOpenFailure = PortOpenFailure{};
    if (!port->Open()) {
        g_lastOpenFailure.error = port->openError();
        g_lastOpenFailure.path = port->openedPath();
        g_lastOpenFailure.serial = dynamic_cast<SerialPort*>(port.get()) != nullptr;
        return nullptr;
    }
    if (!port->isFilePort()) {
        if (!port->WriteBytes(MakeInitialiseCommand())) {
            g_lastOpenFailure.path = port->openedPath();
            port->Close();
            return nullptr;
        }
        std::this_thread::sleep_for(kInitialisePause);
    }
    return port;
}

std::unique_ptr<PrinterPort> OpenPrinterPort(const ToolState& state)
{
    return OpenPrinterPort(PortRequestFromToolState(state));
}

const PortOpenFailure& LastPortOpenFailure() { return g_lastOpenFailure; }

void ShowPortPermissionHint()
{
    const PortOpenFailure& failure = g_lastOpenFailure;
    if (failure.error != EACCES && failure.error != EPERM)
        return;
    const char* group = failure.serial ? "dialout" : "lp";
    Message message;
    message.text = QCoreApplication::translate("PrinterPort",
                                               "Permission denied for %1. Add your user to the %2 group "
                                               "(sudo usermod -aG %2 $USER), then log in again.")
                       .arg(QString::fromStdString(failure.path), QLatin1String(group))
                       .toStdString();
    message.caption = ToolCaption();
    message.icon = MessageIcon::Exclamation;
    ShowMessageText(message);
}

}  // namespace vrn
