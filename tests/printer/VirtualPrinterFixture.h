/*
 * Runs a VirtualPrinter on a background thread for each test and points the shared port settings
 * at it. The printer is reached either through a pseudo-terminal registered as serial device 3, or
 * through a loopback TCP listener on a port the system picks. A test calls startPrinter first and
 * then open(), which builds a PrinterPort from request_. TearDown stops the printer, joins its
 * thread and restores the port settings saved at start. Messages raised meanwhile are recorded in
 * messages_ through scope_.
 */
#pragma once
// A virtual printer served on its own thread, reached through a real pseudo-terminal as COM3
// (or over loopback TCP), with the messages of the flows recorded.

#include "platform/MessageSink.h"
#include "printer/PortSettings.h"
#include "printer/PrinterPort.h"
#include "printer/VirtualPrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace vrn::test {

// Polls `condition` for up to two seconds; the printer works on its own thread.
inline bool Eventually(const std::function<bool()>& condition)
{
    // Each check is bounded by the two-second deadline, and the printer thread gets 5 ms between
    // polls.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last check after the deadline, so a condition that became true during the final sleep
    // still passes.
    return condition();
}

class VirtualPrinterFixture : public ::testing::Test {
protected:
    void TearDown() override { stopPrinter(); }

    void startPrinter(VirtualPrinterOptions options = {}, bool overTcp = false)
    {
        // Saved before anything is changed, so that stopPrinter can put the global settings back
        // as they were.
        savedSettings_ = CurrentPortSettings();
        printer_ = std::make_unique<VirtualPrinter>(options);
        std::string error;
        if (overTcp) {
            // Port 0 lets the system choose a free port; a return of 0 means the listener failed,
            // and error says why.
            const int port = printer_->listenTcp("127.0.0.1", 0, error);
            ASSERT_NE(port, 0) << error;
            CurrentPortSettings().networkHost = "127.0.0.1";
            CurrentPortSettings().networkPort = port;
            request_.portItem = "NET";
        } else {
            // An empty name lets the printer pick the device path; the returned path is then
            // mapped to COM3 through serialDevices[3].
            device_ = printer_->openPseudoTerminal("", error);
            ASSERT_FALSE(device_.empty()) << error;
            CurrentPortSettings().serialDevices[3] = device_;
            request_.portItem = "COM3";
        }
        request_.baudRate = 19200;
        request_.bitLength = 8;
        request_.parityItem = "None";
        request_.flowItem = "DTR/DSR";
        thread_ = std::thread([this] { printer_->run(); });
    }

    void stopPrinter()
    {
        // Makes TearDown harmless when startPrinter never ran, or when stopPrinter already reset
        // printer_.
        if (!printer_)
            return;
        // The printer is stopped and its thread joined before printer_ is destroyed, because the
        // thread's lambda uses printer_.
        printer_->stop();
        thread_.join();
        printer_.reset();
        CurrentPortSettings() = savedSettings_;
        // Leaves the read timeout constant at 1, whatever a test set it to.
        SetReadTimeoutConstant(1);
    }

    std::unique_ptr<PrinterPort> open()
    {
        // Needs request_ from startPrinter; a failed open is recorded as a test failure, but the
        // null pointer is still returned.
        auto port = OpenPrinterPort(request_);
        EXPECT_TRUE(port) << "cannot open " << device_;
        return port;
    }

    std::unique_ptr<VirtualPrinter> printer_;
    std::thread thread_;
    std::string device_;
    PortRequest request_;
    PortSettings savedSettings_;
    RecordingMessageSink messages_;
    // Declared after messages_, so it is built after the sink it routes to and destroyed before
    // it.
    ScopedMessageSink scope_{messages_};
};

}  // namespace vrn::test
