#include "platform/SharedProgress.h"

#include "platform/SpinPause.h"

#include <chrono>

namespace vrn {
namespace {

// The other thread is usually a few microseconds from the count asked for, less than it takes
// to put a thread to sleep and wake it again; on a loaded machine it may have lost its core for
// milliseconds, and a sleep is better than a long spin. The spin must outlast the other thread's
// own waking, though: a thread woken on an idle core of a virtual machine may run only 100
// microseconds later or more, and with a shorter spin each thread would fall asleep while the
// other wakes, at every row from then on - until the helping thread leaves the pass to the
// other one, as it does on a machine with more work than cores.
constexpr std::chrono::microseconds kSpinTime{250};
constexpr int kPausesPerClockReading = 16;

}  // namespace

// The count is stored before `wakeAt_` is read, and a sleeper sets `wakeAt_` before it reads
// the count a last time; in one total order (sequentially consistent) at least one of the two
// sees the other's write, so the sleeper either sees the count or is woken.
void SharedProgress::publish(std::uint32_t count)
{
    count_.store(count, std::memory_order_seq_cst);
    const std::uint32_t wakeAt = wakeAt_.load(std::memory_order_seq_cst);
    if (wakeAt != 0 && count >= wakeAt)
        count_.notify_one();
}

void SharedProgress::stop()
{
    count_.store(kStopped, std::memory_order_seq_cst);
    count_.notify_one();
}

SharedProgress::Reached SharedProgress::waitFor(std::uint32_t count, std::uint32_t wakeAt)
{
    std::uint32_t seen = count_.load(std::memory_order_acquire);
    if (seen >= count)
        return {seen, false};
    const auto spinEnd = std::chrono::steady_clock::now() + kSpinTime;
    do {
        for (int pause = 0; pause < kPausesPerClockReading && seen < count; ++pause) {
            SpinPause();
            seen = count_.load(std::memory_order_acquire);
        }
        if (seen >= count)
            return {seen, false};
    } while (std::chrono::steady_clock::now() < spinEnd);
    for (;;) {
        wakeAt_.store(wakeAt, std::memory_order_seq_cst);
        seen = count_.load(std::memory_order_seq_cst);
        if (seen >= wakeAt)
            break;
        count_.wait(seen, std::memory_order_acquire);
    }
    wakeAt_.store(0, std::memory_order_relaxed);
    return {seen, true};
}

}  // namespace vrn
