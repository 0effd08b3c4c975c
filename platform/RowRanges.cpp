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

void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work)
{
    if (rows <= 0)
        return;
    const std::size_t bytes = bytesPerRow * static_cast<std::size_t>(rows);
    if (rows < 2 || bytes < kWorthASecondThread || !secondCoreAvailable()) {
        work(0, 0, rows);
        return;
    }
    const std::int32_t middle = rows / 2;
    std::thread second;
    try {
        second = std::thread([&work, middle, rows] { work(1, middle, rows); });
    } catch (const std::system_error&) {
        work(0, 0, middle);
        work(1, middle, rows);
        return;
    }
    work(0, 0, middle);
    second.join();
}

}  // namespace vrn
