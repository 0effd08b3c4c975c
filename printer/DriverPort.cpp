/*
 * Reaches a printer installed through a print queue in two ways. Raw documents go through the CUPS
 * spooler (BeginDocument, Write, EndDocument). Two-way exchanges go through a status-monitor
 * library that Open loads with dlopen and resolves to three entry points. While a spool job is
 * open, Write sends to the spooler even when the port is not open. Otherwise Write, Read and
 * Transact need a successful Open, and isOpen reports that through the monitor handle. The
 * destructor finishes any open document before it closes the library.
 */
#include "printer/DriverPort.h"

#include "platform/MessageSink.h"
#include "printer/PortSettings.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>

#include <cups/cups.h>
#include <dlfcn.h>

namespace vrn {
namespace {

constexpr std::size_t kLibraryWritePiece = 4096;
constexpr const char* kDocumentName = "logo tool document";

void ShowMonitorMissing()
{
    Message message;
    message.text = QCoreApplication::translate("DriverPort", kMonitorMissingText).toStdString();
    message.caption = QCoreApplication::translate("DriverPort", "ERROR").toStdString();
    message.icon = MessageIcon::Stop;
    ShowMessageText(message);
}

}  // namespace

DriverPort::DriverPort(std::string printerName) : PrinterPort(std::move(printerName)) {}

DriverPort::~DriverPort()
{
    EndDocument();
    Close();
}

bool DriverPort::Open()
{
    // A second Open fails rather than reloading, and the first handle stays in place.
    if (isOpen())
        return false;
    openedPath_ = CurrentPortSettings().monitorLibrary;
    library_ = ::dlopen(openedPath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_) {
        // ENOENT is recorded for every dlopen failure. Only a load failure shows the message;
        // missing entry points or a printer that does not open return false silently after
        // unloading.
        openError_ = ENOENT;
        ShowMonitorMissing();
        return false;
    }
    openMonPrinter_ = reinterpret_cast<BiOpenMonPrinterFn>(::dlsym(library_, "BiOpenMonPrinter"));
    closeMonPrinter_ = reinterpret_cast<BiCloseMonPrinterFn>(::dlsym(library_, "BiCloseMonPrinter"));
    directIO_ = reinterpret_cast<BiDirectIOExFn>(::dlsym(library_, "BiDirectIOEx"));
    if (!openMonPrinter_ || !closeMonPrinter_ || !directIO_) {
        unloadLibrary();
        return false;
    }
    // From here on it is the printer, not the library, that could not be reached.
    openedPath_ = name_;
    // On a negative handle the library is unloaded as well, so a later Open starts from scratch.
    const std::int32_t handle = openMonPrinter_(VRN_STM_OPEN_BY_NAME, name_.c_str());
    if (handle < 0) {
        unloadLibrary();
        return false;
    }
    monitorHandle_ = handle;
    return true;
}

void DriverPort::unloadLibrary()
{
    if (library_)
        ::dlclose(library_);
    library_ = nullptr;
    openMonPrinter_ = nullptr;
    closeMonPrinter_ = nullptr;
    directIO_ = nullptr;
}

void DriverPort::Close()
{
    // The handle is closed only while the close entry point is still loaded. A second Close finds
    // handle -1 and a null library and does nothing more.
    if (monitorHandle_ >= 0 && closeMonPrinter_)
        closeMonPrinter_(monitorHandle_);
    monitorHandle_ = -1;
    unloadLibrary();
}

bool DriverPort::BeginDocument()
{
    if (spoolJob_ != 0)
        return false;
    // The lookup only checks that the queue exists; its result is freed at once.
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name_.c_str(), nullptr);
    if (!destination)
        return false;
    cupsFreeDests(1, destination);
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, name_.c_str(), kDocumentName, 0, nullptr);
    if (job <= 0)
        return false;
    // A document that cannot start cancels the job just created, so that job does not stay queued.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name_.c_str(), job, kDocumentName, CUPS_FORMAT_RAW,
                          1) != HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name_.c_str(), job, 0);
        return false;
    }
    spoolJob_ = job;
    return true;
}

bool DriverPort::EndDocument()
{
    if (spoolJob_ == 0)
        return true;
    // The job id is cleared before finishing, so even a failed finish leaves the port ready for a
    // new document.
    spoolJob_ = 0;
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, name_.c_str()) == IPP_STATUS_OK;
}

bool DriverPort::Read(std::uint8_t* buffer, std::size_t n, std::size_t& count)
{
    count = 0;
    if (!isOpen())
        return false;
    // length goes in as the capacity and comes back as the bytes received. It is clamped to n in
    // case the reported count is larger.
    std::uint32_t length = static_cast<std::uint32_t>(n);
    const bool ok = directIO_(monitorHandle_, 0, nullptr, &length, buffer, VRN_STM_TIMEOUT_MS, 0,
                              VRN_STM_OPTION) >= 0;
    count = std::min<std::size_t>(length, n);
    return ok;
}

bool DriverPort::ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count)
{
    // ReadExact makes the same single call as Read, so count can come back smaller than n.
    return Read(buffer, n, count);
}

bool DriverPort::Write(const std::uint8_t* data, std::size_t n, std::size_t& written, int& error)
{
    written = 0;
    error = 0;
    if (spoolJob_ != 0) {
        // The spooler takes the whole buffer in one call, so written is either n or 0.
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, reinterpret_cast<const char*>(data), n) !=
            HTTP_STATUS_CONTINUE) {
            error = EIO;
            return false;
        }
        written = n;
        return true;
    }
    if (!isOpen()) {
        error = EBADF;
        return false;
    }
    // Library writes go in pieces of at most 4096 bytes, so 10000 bytes go as 4096, 4096 and 1808.
    // When a piece fails, written holds the bytes of the pieces sent before it.
    while (written < n) {
        const auto piece = static_cast<std::uint32_t>(std::min(n - written, kLibraryWritePiece));
        std::uint32_t noReply = 0;
        if (directIO_(monitorHandle_, piece, data + written, &noReply, nullptr, VRN_STM_TIMEOUT_MS,
                      0, VRN_STM_OPTION) < 0) {
            error = EIO;
            return false;
        }
        written += piece;
    }
    return true;
}

bool DriverPort::Transact(const std::uint8_t* command, std::size_t commandLength,
                          std::uint8_t* reply, std::size_t& replyLength, bool stopAtZero)
{
    if (!isOpen()) {
        replyLength = 0;
        return false;
    }
    // replyLength is the capacity on the way in and the received count on the way out, clamped the
    // same way as in Read.
    std::uint32_t length = static_cast<std::uint32_t>(replyLength);
    const bool ok = directIO_(monitorHandle_, static_cast<std::uint32_t>(commandLength), command,
                              &length, reply, VRN_STM_TIMEOUT_MS, stopAtZero ? 1 : 0,
                              VRN_STM_OPTION) >= 0;
    replyLength = std::min<std::size_t>(length, replyLength);
    return ok;
}

}  // namespace vrn
