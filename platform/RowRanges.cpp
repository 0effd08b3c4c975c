#include "platform/RowRanges.h"

#include <system_error>
#include <thread>

namespace vrn {
namespace {

// Starting and joining a thread costs some tens of microseconds; below about a quarter of a
// megabyte a pass is over before the second thread would have started.
constexpr std::size_t kWorthASecondThread = std::size_t{256} << 10;

bool secondCoreAvailable()
{
    static const bool available = std::thread::hardware_concurrency() >= 2;
    return available;
}

}  // namespace

bool WorthASecondThread(std::size_t bytes)
{
    return bytes >= kWorthASecondThread && secondCoreAvailable();
}

void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work)
{
    if (rows <= 0)
        return;
    const bool split = rows >= 2 && WorthASecondThread(bytesPerRow * static_cast<std::size_t>(rows));
    RunConcurrentParts(split ? 2 : 1, [&](int part, int parts) {
        const std::int32_t middle = parts == 2 ? rows / 2 : rows;
        if (part == 0)
            work(0, 0, middle);
        else
            work(1, middle, rows);
    });
}

void RunConcurrentParts(int parts, const std::function<void(int part, int parts)>& work)
{
    if (parts < 2) {
        work(0, 1);
        return;
    }
    std::thread second;
    try {
        second = std::thread([&work] { work(1, 2); });
    } catch (const std::system_error&) {
        work(0, 1);
        return;
    }
    work(0, 2);
    second.join();
}

}  // namespace vrn
