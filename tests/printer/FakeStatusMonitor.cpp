// A stand-in for the outside status-monitor library: the same three functions, talking to the
// virtual printer over TCP at the address in VRN_STM_ADDRESS ("HOST:PORT"). Built as
// libVrnStmApi.so so that the driver port loads it exactly as it would load the real one.

#include "printer/StatusMonitorApi.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handle returned to callers is an index into g_sockets; -1 marks a free slot, so at most
// eight connections are open at once.
constexpr int kMaxHandles = 8;
int g_sockets[kMaxHandles] = {-1, -1, -1, -1, -1, -1, -1, -1};
// g_mutex guards g_sockets, since callers on several threads may open, close and look up handles.
std::mutex g_mutex;

int Connect()
{
    const char* address = std::getenv("VRN_STM_ADDRESS");
    if (!address)
        return -1;
    const std::string text = address;
    const auto colon = text.rfind(':');
    if (colon == std::string::npos)
        return -1;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    // atoi yields 0 for a port that is not a number.
    peer.sin_port = htons(static_cast<std::uint16_t>(std::atoi(text.c_str() + colon + 1)));
    if (inet_pton(AF_INET, text.substr(0, colon).c_str(), &peer.sin_addr) != 1)
        return -1;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&peer), sizeof peer) != 0) {
        close(fd);
        return -1;
    }
    const int on = 1;
    // TCP_NODELAY turns off Nagle's coalescing, so short commands are sent at once instead of
    // waiting for more data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

int SocketOf(int32_t handle)
{
    std::lock_guard lock(g_mutex);
    // A negative, out-of-range or free handle gives -1.
    return handle >= 0 && handle < kMaxHandles ? g_sockets[handle] : -1;
}

// Reads one byte within what is left of the time-out.
bool ReadByte(int fd, uint8_t& byte, std::chrono::steady_clock::time_point deadline)
{
    // The time left is cut to whole milliseconds; anything under 1 ms counts as timed out.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd p{fd, POLLIN, 0};
    // poll returns 1 only when the socket is readable; a timeout or an error ends the read.
    if (poll(&p, 1, static_cast<int>(left.count())) != 1)
        return false;
    // read returns 0 once the peer has closed, which also counts as failure.
    return read(fd, &byte, 1) == 1;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t BiOpenMonPrinter(int32_t type, const char* printerName)
{
    // Only opening by name is handled; a null or empty name is refused.
    if (type != VRN_STM_OPEN_BY_NAME || !printerName || !*printerName)
        return -1;
    const int fd = Connect();
    if (fd < 0)
        return -1;
    // The lock is taken only after connecting, so a slow connect does not block the other calls.
    std::lock_guard lock(g_mutex);
    // The first free slot becomes the handle; when all eight are taken, the new socket is closed
    // and -1 is returned.
    for (int i = 0; i < kMaxHandles; ++i) {
        if (g_sockets[i] < 0) {
            g_sockets[i] = fd;
            return i;
        }
    }
    close(fd);
    return -1;
}

__attribute__((visibility("default"))) int32_t BiCloseMonPrinter(int32_t handle)
{
    std::lock_guard lock(g_mutex);
    // A handle that is out of range or already closed gives -1.
    if (handle < 0 || handle >= kMaxHandles || g_sockets[handle] < 0)
        return -1;
    close(g_sockets[handle]);
    g_sockets[handle] = -1;
    return 0;
}

__attribute__((visibility("default"))) int32_t BiDirectIOEx(int32_t handle, uint32_t writeLength,
                                                            const uint8_t* writeData, uint32_t* replyLength,
                                                            uint8_t* reply, uint32_t timeoutMs,
                                                            int32_t stopAtZero, int32_t)
{
    const int fd = SocketOf(handle);
    if (fd < 0)
        return -1;
    // Keeps sending until every byte is out; MSG_NOSIGNAL turns a closed peer into an error return
    // instead of SIGPIPE.
    for (uint32_t sent = 0; sent < writeLength;) {
        const ssize_t put = send(fd, writeData + sent, writeLength - sent, MSG_NOSIGNAL);
        if (put <= 0)
            return -1;
        sent += static_cast<uint32_t>(put);
    }
    // When no reply is asked for, success is 0 once the write is done.
    if (!replyLength || *replyLength == 0 || !reply)
        return 0;
    // One deadline covers the whole reply, not each byte.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    uint32_t got = 0;
    while (got < *replyLength) {
        uint8_t byte = 0;
        if (!ReadByte(fd, byte, deadline))
            break;
        reply[got++] = byte;
        if (stopAtZero && byte == 0)
            break;
    }
    // With stopAtZero the reply counts only if it ends in a zero byte; otherwise it must fill
    // *replyLength exactly. For example, a 16-byte buffer that receives 7 r @ A B 0 yields 6. The
    // received count is reported even on failure.
    const bool complete = stopAtZero ? (got > 0 && reply[got - 1] == 0) : got == *replyLength;
    *replyLength = got;
    return complete ? static_cast<int32_t>(got) : -1;
}

}  // extern "C"
