#pragma once
// How far one part of a stage run by RunConcurrentParts (platform/RowRanges.h) has got, for the
// other part to wait on: a count that only grows, raised by one thread at a time and awaited
// by one other thread at a time. Raising it costs no system call unless the waiting thread
// sleeps on a count now reached.

#include <atomic>
#include <cstdint>

namespace vrn {

class alignas(64) SharedProgress {  // a cache line of its own, apart from the other part's
public:
    static constexpr std::uint32_t kStopped = UINT32_MAX;

    // Makes `count` (larger than any count before, below kStopped) visible to the waiting
    // thread, together with everything this thread wrote before. A thread that takes over the
    // raising must have seen the last count of the one before it.
    void publish(std::uint32_t count);
    // The raising thread gives up: every wait, now or later, ends with kStopped.
    void stop();
    struct Reached {
        std::uint32_t count;  // at least the count waited for, or kStopped
        // The raising thread was too far behind for a spin: it had lost its core, as it does
        // now and then, and often when the machine has more work than cores.
        bool slept;
    };
    // Until the count reaches `count`: the count then published, with everything written
    // before it visible to this thread, or kStopped when the raising thread has stopped.
    // Spins briefly; a thread that has to sleep after all sleeps until `wakeAt` (at least
    // `count`), which the raising thread must reach without any help from the waiting one. On
    // a machine whose other core is busy the two threads take turns on one core, and waking at
    // a later count lets each run longer per turn.
    //
    // A waiter that keeps the count it was given need not ask again until it wants more:
    // reading the count is what costs, as it brings the raising thread's cache line over.
    Reached waitFor(std::uint32_t count, std::uint32_t wakeAt);

private:
    std::atomic<std::uint32_t> count_{0};
    std::atomic<std::uint32_t> wakeAt_{0};  // 0: nobody sleeps
};

}  // namespace vrn
