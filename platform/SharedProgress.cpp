#include "platform/SharedProgress.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vrn {
namespace {

// The other thread is usually a few hundred nanoseconds from the count asked for; on a loaded
// machine it may have lost its core for milliseconds, and a sleep is better than a long spin.
constexpr int kSpins = 64;

// Longer than a thread that keeps its core ever takes to reach the next count asked for
// (tens of microseconds), shorter than the time slice of a thread that has lost it.
constexpr std::chrono::milliseconds kLongSleep{1};

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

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
    for (int spin = 0; spin < kSpins && seen < count; ++spin) {
        Pause();
        seen = count_.load(std::memory_order_acquire);
    }
    if (seen >= count)
        return {seen, false};
    const auto asleep = std::chrono::steady_clock::now();
    for (;;) {
        wakeAt_.store(wakeAt, std::memory_order_seq_cst);
        seen = count_.load(std::memory_order_seq_cst);
        if (seen >= wakeAt)
            break;
        count_.wait(seen, std::memory_order_acquire);
    }
    wakeAt_.store(0, std::memory_order_relaxed);
    return {seen, std::chrono::steady_clock::now() - asleep > kLongSleep};
}

}  // namespace vrn
