/*
 * Emulates a printer: one loop in run() polls a pseudo-terminal session and any accepted TCP
 * connections, decodes the bytes each session sends, and acts on the decoded commands. It keeps NV
 * images under two-byte keys within a byte capacity, answers key-list and capacity requests, and
 * records each print, optionally saving it as a PNG picture. openPseudoTerminal and listenTcp add
 * the sources before run is entered; stop and pauseReading set a flag or a deadline and write to a
 * wake pipe so that a waiting poll returns at once. Stored images, prints, buffered bands and the
 * received-byte count are guarded by mutex_, so the accessors can read them while run is serving.
 */
#include "printer/VirtualPrinter.h"

#include "printer/NvRender.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace vrn {
namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so pauses and reply deadlines do not jump when the wall clock is changed.
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// Reads errno, so it must be called right after the failing system call, before anything else can
// change errno.
std::string SystemError(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

std::string KeyFileName(NvKey key)
{
    char name[8];
    // Two upper-case hex digits per key byte: k1 0x0A and k2 0xFF give "0AFF".
    std::snprintf(name, sizeof name, "%02X%02X", key.k1, key.k2);
    return name;
}

// The highest number of the pictures already in `directory` ("print-0007.png",
// "nv-3031-0012.png"), so that a new run goes on after them instead of overwriting them.
int LastRenderNumber(const std::string& directory)
{
    int last = 0;
    std::error_code error;
    if (directory.empty() || !std::filesystem::is_directory(directory, error))
        return last;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        // Only names that start with "print-" or "nv-" and end in ".png" count; every other file
        // in the directory is ignored.
        const bool rendered = (name.rfind("print-", 0) == 0 || name.rfind("nv-", 0) == 0) &&
                              name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        if (!rendered)
            continue;
        const std::size_t dash = name.find_last_of('-');
        // The number sits between the last dash and ".png": "nv-3031-0012.png" has 16 characters
        // with its last dash at index 7, so the length is 16 - 4 - 7 - 1 = 4 and the digits are
        // "0012".
        const std::string digits = name.substr(dash + 1, name.size() - 4 - dash - 1);
        // At most nine digits, so std::stoi cannot overflow an int; empty or non-digit parts are
        // skipped.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        last = std::max(last, std::stoi(digits));
    }
    return last;
}

}  // namespace

struct VirtualPrinter::Stored {
    NvKey key;
    CommandVariant variant = CommandVariant::Raster;
    int x = 0, y = 0, planeCount = 0;
    std::vector<std::uint8_t> planes;
    // Payload size plus 10; the sum over all entries is what usedCapacityLocked subtracts from the
    // capacity.
    std::size_t charged = 0;  // NV bytes it takes
};

struct VirtualPrinter::Session {
    int fd = -1;
    // False for the pseudo-terminal session, whose master descriptor is closed through ptyMaster_
    // in the destructor instead of when the session is dropped.
    bool ownsFd = true;
    std::vector<std::uint8_t> input;
    std::deque<std::uint8_t> output;
    // When the next reply byte may be written; only moved forward while byteDelayMs is above zero.
    std::int64_t nextByteDueMs = 0;
    // Key-list reply blocks not yet sent; the first block goes out at once and each Acknowledge
    // releases the next one.
    std::deque<std::vector<std::uint8_t>> pendingKeyBlocks;
    bool awaitingAcknowledge = false;
    bool closed = false;
};

VirtualPrinter::VirtualPrinter(VirtualPrinterOptions options) : options_(std::move(options))
{
    int pipeFds[2];
    // The wake pipe is non-blocking, so wake never blocks on a full pipe and run can drain it
    // without waiting.
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead_ = pipeFds[0];
        wakeWrite_ = pipeFds[1];
    }
    // Below 1 a key-list block could take no key, and the block loop in handle would never
    // advance.
    if (options_.keysPerBlock < 1)
        options_.keysPerBlock = 1;
    // Numbering continues after the pictures already in the render directory instead of
    // overwriting them.
    printCounter_ = LastRenderNumber(options_.renderDirectory);
}

VirtualPrinter::~VirtualPrinter()
{
    for (auto& session : sessions_)
        if (session->ownsFd && session->fd >= 0)
            ::close(session->fd);
    for (int fd : {ptyMaster_, ptyKeepOpen_, listenFd_, wakeRead_, wakeWrite_})
        if (fd >= 0)
            ::close(fd);
    if (!linkPath_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(linkPath_, ignored);
    }
}

std::string VirtualPrinter::openPseudoTerminal(const std::string& linkPath, std::string& error)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error = SystemError("cannot create a pseudo-terminal");
        if (master >= 0)
            ::close(master);
        return {};
    }
    // ptsname must be read before anything else touches the master, and its result is copied into
    // a std::string at once.
    const std::string device = ::ptsname(master);
    // Hold the terminal side open ourselves: the master then never sees a hang-up between
    // the host's connections, and the line starts raw even before the host sets it.
    const int keepOpen = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keepOpen < 0) {
        error = SystemError("cannot open the pseudo-terminal");
        ::close(master);
        return {};
    }
    termios line{};
    if (::tcgetattr(keepOpen, &line) == 0) {
        ::cfmakeraw(&line);
        ::tcsetattr(keepOpen, TCSANOW, &line);
    }
    // Non-blocking, so reads and writes in run return instead of stalling the loop.
    SetNonBlocking(master);
    if (!linkPath.empty()) {
        std::error_code ignored;
        // Any earlier file or link at the path is removed first, because symlink fails when the
        // path already exists.
        std::filesystem::remove(linkPath, ignored);
        if (::symlink(device.c_str(), linkPath.c_str()) != 0) {
            error = SystemError(("cannot make the link " + linkPath).c_str());
            ::close(keepOpen);
            ::close(master);
            return {};
        }
        linkPath_ = linkPath;
    }
    ptyMaster_ = master;
    ptyKeepOpen_ = keepOpen;
    // The pseudo-terminal is served as an ordinary session, which stays in sessions_ even when the
    // host side closes.
    auto session = std::make_unique<Session>();
    session->fd = master;
    session->ownsFd = false;
    sessions_.push_back(std::move(session));
    return device;
}

int VirtualPrinter::listenTcp(const std::string& host, int port, std::string& error)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = SystemError("cannot create a socket");
        // Returns 0 on failure with `error` set; on success it returns the bound port.
        return 0;
    }
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) {
        error = "not an IPv4 address: " + host;
        ::close(fd);
        return 0;
    }
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        error = SystemError(("cannot listen on " + host + ":" + std::to_string(port)).c_str());
        ::close(fd);
        return 0;
    }
    listenFd_ = fd;
    return ntohs(address.sin_port);
}

void VirtualPrinter::stop()
{
    stopping_ = true;
    wake();
}

void VirtualPrinter::pauseReading(std::chrono::milliseconds duration)
{
    // Until this time run leaves incoming bytes unread, though queued replies are still written.
    pausedUntilMs_ = NowMs() + duration.count();
    wake();
}

void VirtualPrinter::wake()
{
    if (wakeWrite_ >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(wakeWrite_, &byte, 1);
    }
}

int VirtualPrinter::pollTimeout() const
{
    // Waits at most one second, and less when a pause ends sooner or a reply byte falls due: a
    // pause ending in 250 ms and a byte due in 40 ms give 40.
    std::int64_t wait = 1000;
    const std::int64_t now = NowMs();
    if (pausedUntilMs_ > now)
        wait = std::min<std::int64_t>(wait, pausedUntilMs_ - now);
    for (const auto& session : sessions_)
        if (!session->output.empty())
            wait = std::min<std::int64_t>(wait, std::max<std::int64_t>(0, session->nextByteDueMs - now));
    return static_cast<int>(wait);
}

void VirtualPrinter::run()
{
    while (!stopping_) {
        std::vector<pollfd> fds;
        const bool reading = NowMs() >= pausedUntilMs_;
        // The wake pipe is always entry 0 and the listening socket, when there is one, entry 1;
        // only entry 1's result is checked by index.
        fds.push_back({wakeRead_, POLLIN, 0});
        if (listenFd_ >= 0)
            fds.push_back({listenFd_, POLLIN, 0});
        for (const auto& session : sessions_) {
            // While paused, input is not polled for, so pending bytes cannot make poll return
            // again and again.
            short events = reading ? POLLIN : 0;
            if (!session->output.empty() && session->nextByteDueMs <= NowMs())
                events |= POLLOUT;
            fds.push_back({session->fd, events, 0});
        }
        if (::poll(fds.data(), fds.size(), pollTimeout()) < 0 && errno != EINTR)
            break;
        char drain[64];
        // Empties the wake pipe, else its leftover bytes would keep every later poll returning at
        // once.
        while (::read(wakeRead_, drain, sizeof drain) > 0) {
        }
        if (listenFd_ >= 0 && (fds[1].revents & POLLIN))
            acceptConnection();
        // Every session is served after each poll whatever its result, since all reads and writes
        // are non-blocking.
        for (auto& session : sessions_)
            serveSession(*session);
        // Closed sessions are dropped here, after the serving loop, so the loop never sees a
        // session removed under it; owned descriptors are closed first.
        std::erase_if(sessions_, [](const auto& session) {
            if (session->closed && session->ownsFd)
                ::close(session->fd);
            return session->closed;
        });
    }
}

void VirtualPrinter::acceptConnection()
{
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0)
        return;
    auto session = std::make_unique<Session>();
    session->fd = fd;
    sessions_.push_back(std::move(session));
}

void VirtualPrinter::serveSession(Session& session)
{
    flushReplies(session);
    if (NowMs() < pausedUntilMs_)
        return;
    std::uint8_t chunk[65536];
    for (;;) {
        std::size_t room = sizeof chunk;
        // With a vanish limit, a read never takes more than the bytes left before the limit.
        if (options_.vanishAfterBytes > 0)
            room = std::min(room, options_.vanishAfterBytes - bytesReceived());
        const ssize_t got = ::read(session.fd, chunk, room);
        if (got > 0) {
            session.input.insert(session.input.end(), chunk, chunk + got);
            std::lock_guard lock(mutex_);
            bytesReceived_ += static_cast<std::size_t>(got);
            // Reaching the limit stops the whole printer in the middle of the stream, the way a
            // printer that disappears would.
            if (options_.vanishAfterBytes > 0 && bytesReceived_ >= options_.vanishAfterBytes) {
                stop();
                return;
            }
            continue;
        }
        // A pseudo-terminal reports EIO while nobody has the terminal side open; that is
        // just a pause between the host's connections.
        if (got == 0 && session.ownsFd)
            session.closed = true;
        break;
    }
    std::size_t at = 0;
    while (at < session.input.size()) {
        DecodedCommand command;
        // Decoding starts after the bytes already consumed; a command split across reads returns
        // NeedMore and waits, with its bytes kept, for the next read.
        const DecodeStatus status =
            DecodeCommand(session.input.data() + at, session.input.size() - at, command);
        if (status == DecodeStatus::NeedMore)
            break;
        if (status == DecodeStatus::Unknown) {
            ++at;  // a real printer ignores bytes it does not understand
            continue;
        }
        handle(session, command);
        at += command.length;
    }
    // Only the consumed prefix is dropped; an incomplete trailing command stays for the next call.
    session.input.erase(session.input.begin(), session.input.begin() + static_cast<std::ptrdiff_t>(at));
    flushReplies(session);
}

void VirtualPrinter::flushReplies(Session& session)
{
    // A closed session gets no further writes; its queued replies are left unsent.
    while (!session.output.empty() && !session.closed) {
        if (session.nextByteDueMs > NowMs())
            return;
        // With a byte delay, one byte goes out per due time; otherwise the whole queue is offered
        // in one write.
        const std::size_t n = options_.byteDelayMs > 0 ? 1 : session.output.size();
        std::vector<std::uint8_t> bytes(session.output.begin(), session.output.begin() + static_cast<std::ptrdiff_t>(n));
        const ssize_t put = ::write(session.fd, bytes.data(), bytes.size());
        // A failed or refused write (the peer not reading) leaves the queue as it is for a later
        // pass.
        if (put <= 0)
            return;
        // Only the bytes the write accepted are removed, so a partial write keeps the rest in
        // order.
        session.output.erase(session.output.begin(), session.output.begin() + put);
        if (options_.byteDelayMs > 0)
            session.nextByteDueMs = NowMs() + options_.byteDelayMs;
    }
}

void VirtualPrinter::queueReply(Session& session, const std::vector<std::uint8_t>& bytes)
{
    // A silent printer takes commands but never answers.
    if (options_.silent)
        return;
    // The first byte of a reply into an empty queue is also held back by the delay, as if the
    // printer took time to answer.
    if (session.output.empty() && options_.byteDelayMs > 0)
        session.nextByteDueMs = NowMs() + options_.byteDelayMs;
    session.output.insert(session.output.end(), bytes.begin(), bytes.end());
}

std::int64_t VirtualPrinter::usedCapacityLocked() const
{
    std::int64_t used = 0;
    for (const Stored& s : stored_)
        used += static_cast<std::int64_t>(s.charged);
    return used;
}

void VirtualPrinter::sendNextKeyBlock(Session& session)
{
    if (session.pendingKeyBlocks.empty()) {
        session.awaitingAcknowledge = false;
        return;
    }
    queueReply(session, session.pendingKeyBlocks.front());
    session.pendingKeyBlocks.pop_front();
    // Further blocks are only sent when the host acknowledges; after the last block Acknowledge is
    // ignored.
    session.awaitingAcknowledge = !session.pendingKeyBlocks.empty();
}

void VirtualPrinter::handle(Session& session, const DecodedCommand& command)
{
    switch (command.kind) {
    case CommandKind::Initialise: {
        std::lock_guard lock(mutex_);
        // Initialise empties the print buffer and drops any unfinished key-list exchange, but
        // keeps the stored NV images.
        bufferBands_.clear();
        bandData_.clear();
        session.pendingKeyBlocks.clear();
        session.awaitingAcknowledge = false;
        break;
    }
    case CommandKind::StoreBand: {
        std::lock_guard lock(mutex_);
        // The payload is copied because it points into the session's input, which is erased once
        // decoding finishes.
        bandData_.emplace_back(command.payload, command.payload + command.payloadSize);
        DecodedCommand band = command;
        band.payload = bandData_.back().data();
        bufferBands_.push_back(band);
        break;
    }
    case CommandKind::PrintBuffer:
        printBuffer();
        break;
    case CommandKind::DefineNv: {
        std::lock_guard lock(mutex_);
        // An old image under the same key is removed before the fit check, so its bytes count as
        // free and a redefinition replaces it; if the new one does not fit, the key ends up with
        // no image.
        std::erase_if(stored_, [&](const Stored& s) { return s.key == command.key; });
        // Example: capacity 1000 with 500 used and a 495-byte payload charges 505, which exceeds
        // the 500 left, so nothing is stored.
        const auto charged = static_cast<std::int64_t>(command.payloadSize + 10);
        if (charged > options_.capacity - usedCapacityLocked())
            break;  // does not fit: the printer drops it
        Stored s;
        s.key = command.key;
        s.variant = command.variant;
        s.x = command.x;
        s.y = command.y;
        s.planeCount = command.planeCount;
        s.planes.assign(command.payload, command.payload + command.payloadSize);
        s.charged = static_cast<std::size_t>(charged);
        stored_.push_back(std::move(s));
        break;
    }
    case CommandKind::PrintNv:
        printNv(command.key);
        break;
    case CommandKind::DeleteNv: {
        std::lock_guard lock(mutex_);
        std::erase_if(stored_, [&](const Stored& s) { return s.key == command.key; });
        break;
    }
    case CommandKind::KeyListRequest: {
        const std::vector<NvKey> all = keys();
        session.pendingKeyBlocks.clear();
        std::size_t next = 0;
        // A do-while, so an empty key list still yields one block: header, tag, last-block marker
        // and the closing zero.
        do {
            // With keysPerBlock 2 and five keys the blocks hold 2, 2 and 1 keys, and only the
            // third carries the last-block marker.
            const std::size_t end = std::min(all.size(), next + static_cast<std::size_t>(options_.keysPerBlock));
            const bool last = end == all.size();
            std::vector<std::uint8_t> block = {kReplyHeader, kKeyListReplyTag,
                                               last ? kLastKeyBlock : kMoreKeyBlocks};
            for (; next < end; ++next)
                block.insert(block.end(), {all[next].k1, all[next].k2});
            block.push_back(0);
            session.pendingKeyBlocks.push_back(std::move(block));
        } while (next < all.size());
        sendNextKeyBlock(session);
        break;
    }
    case CommandKind::Acknowledge:
        if (session.awaitingAcknowledge)
            sendNextKeyBlock(session);
        break;
    case CommandKind::CapacityRequest: {
        // The remaining capacity is sent as decimal digits ended by a zero byte.
        const std::string digits = std::to_string(remainingCapacity());
        std::vector<std::uint8_t> reply = {kReplyHeader, kCapacityReplyTag};
        reply.insert(reply.end(), digits.begin(), digits.end());
        reply.push_back(0);
        queueReply(session, reply);
        break;
    }
    case CommandKind::Density:
    case CommandKind::OtherFunction:
        break;
    }
}

void VirtualPrinter::printBuffer()
{
    std::lock_guard lock(mutex_);
    PrintRecord record;
    for (const DecodedCommand& band : bufferBands_) {
        // The printed size is the largest x and the largest y among the buffered bands.
        record.width = std::max(record.width, band.x);
        record.height = std::max(record.height, band.y);
    }
    // An empty buffer (width 0) or no render directory still adds a record, just without a
    // picture.
    if (!options_.renderDirectory.empty() && record.width > 0) {
        const QImage picture = RenderPrintBuffer(bufferBands_);
        char name[32];
        std::snprintf(name, sizeof name, "print-%04d.png", ++printCounter_);
        record.pngPath = (std::filesystem::path(options_.renderDirectory) / name).string();
        picture.save(QString::fromStdString(record.pngPath), "PNG");
    }
    prints_.push_back(record);
    // The buffer is emptied after each print, so the next print starts from new bands.
    bufferBands_.clear();
    bandData_.clear();
}

void VirtualPrinter::printNv(NvKey key)
{
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(stored_.begin(), stored_.end(),
                                    [&](const Stored& s) { return s.key == key; });
    if (found == stored_.end())
        return;  // nothing stored under the key: nothing printed
    PrintRecord record;
    record.fromNv = true;
    record.key = key;
    record.width = found->x;
    record.height = found->y;
    if (!options_.renderDirectory.empty()) {
        // A define command is rebuilt from the stored fields so the same plane splitting used for
        // decoding can be applied to the stored bytes.
        DecodedCommand define;
        define.kind = CommandKind::DefineNv;
        define.variant = found->variant;
        define.x = found->x;
        define.y = found->y;
        define.planeCount = found->planeCount;
        define.payload = found->planes.data();
        define.payloadSize = found->planes.size();
        std::vector<InkPlane> planes;
        // When the stored planes cannot be split, the print is still recorded but no picture is
        // saved.
        if (SplitDefinePlanes(define, planes)) {
            char name[40];
            std::snprintf(name, sizeof name, "nv-%s-%04d.png", KeyFileName(key).c_str(), ++printCounter_);
            record.pngPath = (std::filesystem::path(options_.renderDirectory) / name).string();
            RenderInkPlanes(found->variant, found->x, found->y, planes)
                .save(QString::fromStdString(record.pngPath), "PNG");
        }
    }
    prints_.push_back(record);
}

std::vector<NvKey> VirtualPrinter::keys() const
{
    std::lock_guard lock(mutex_);
    std::vector<NvKey> result;
    for (const Stored& s : stored_)
        result.push_back(s.key);
    return result;
}

std::int64_t VirtualPrinter::remainingCapacity() const
{
    std::lock_guard lock(mutex_);
    return options_.capacity - usedCapacityLocked();
}

std::vector<PrintRecord> VirtualPrinter::prints() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so the caller can use it while run keeps adding prints.
    return prints_;
}

std::size_t VirtualPrinter::bytesReceived() const
{
    std::lock_guard lock(mutex_);
    return bytesReceived_;
}

void VirtualPrinter::storeForTest(NvKey key, std::size_t bytes)
{
    std::lock_guard lock(mutex_);
    // The entry has no planes: it counts against capacity and appears in the key list, but
    // printing it saves no picture.
    Stored s;
    s.key = key;
    s.charged = bytes;
    stored_.push_back(std::move(s));
}

}  // namespace vrn
