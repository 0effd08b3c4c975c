#pragma once
// A QX printer in software, for trying the tool without hardware and for the tests: it stores
// NV graphics by key, lists keys in blocks and waits for each acknowledge, answers the
// remaining capacity, prints stored graphics and the print buffer as PNG pictures, deletes.
// It talks through a pseudo-terminal (the serial path) or loopback TCP (network and driver
// paths).

#include "printer/CommandDecoder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vrn {

struct VirtualPrinterOptions {
    std::int64_t capacity = 393216;  // NV bytes
    int keysPerBlock = 20;
    std::string renderDirectory;     // PNG pictures of what is printed; none when empty
    int byteDelayMs = 0;             // pause before each reply byte (a slow printer)
    bool silent = false;             // never replies
    // Once this many bytes have arrived the printer vanishes (stops serving and closes its
    // ends, as one switched off in the middle of a job); 0 never.
    std::size_t vanishAfterBytes = 0;
};

// One printed picture, as the printer put it on paper.
struct PrintRecord {
    bool fromNv = false;
    NvKey key;  // fromNv only
    int width = 0;
    int height = 0;
    std::string pngPath;  // empty when not rendered
};

class VirtualPrinter {
public:
    explicit VirtualPrinter(VirtualPrinterOptions options = {});
    ~VirtualPrinter();
    VirtualPrinter(const VirtualPrinter&) = delete;
    VirtualPrinter& operator=(const VirtualPrinter&) = delete;

    // Creates a pseudo-terminal whose other end the host opens as its serial device; with a
    // link path, a symlink to it is made there (replacing an old link). Returns the device
    // path, or "" with `error` set.
    std::string openPseudoTerminal(const std::string& linkPath, std::string& error);
    // Listens on `host`:`port` (port 0 picks a free one); returns the port, or 0 with `error`.
    int listenTcp(const std::string& host, int port, std::string& error);

    // Serves until stop() is called (from any thread or a signal handler).
    void run();
    void stop();

    // Stops reading the host's bytes for a while, as a busy printer does.
    void pauseReading(std::chrono::milliseconds duration);

    // What the printer holds and did; safe to call while run() serves on another thread.
    std::vector<NvKey> keys() const;
    std::int64_t remainingCapacity() const;
    std::vector<PrintRecord> prints() const;
    std::size_t bytesReceived() const;

    // Puts graphics in directly (tests of long key lists).
    void storeForTest(NvKey key, std::size_t bytes);

private:
    struct Session;
    struct Stored;

    void serveSession(Session& session);
    void handle(Session& session, const DecodedCommand& command);
    void queueReply(Session& session, const std::vector<std::uint8_t>& bytes);
    void sendNextKeyBlock(Session& session);
    void printBuffer();
    void printNv(NvKey key);
    void acceptConnection();
    void wake();
    int pollTimeout() const;
    void flushReplies(Session& session);
    std::int64_t usedCapacityLocked() const;

    VirtualPrinterOptions options_;
    mutable std::mutex mutex_;
    std::vector<Stored> stored_;
    std::vector<PrintRecord> prints_;
    std::vector<DecodedCommand> bufferBands_;  // payloads point into bandData_
    std::vector<std::vector<std::uint8_t>> bandData_;
    std::size_t bytesReceived_ = 0;
    int printCounter_ = 0;

    int ptyMaster_ = -1;
    int ptyKeepOpen_ = -1;  // our own handle on the terminal side, so the master never hangs up
    std::string linkPath_;
    int listenFd_ = -1;
    int wakeRead_ = -1, wakeWrite_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<std::int64_t> pausedUntilMs_{0};
    std::vector<std::unique_ptr<Session>> sessions_;
};

}  // namespace vrn
