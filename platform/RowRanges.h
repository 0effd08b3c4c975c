#pragma once
// The one place where the system runs work on a second thread, a thread that stays for the
// life of the process. Everything else is single-threaded. A picture stage whose rows can be handled independently hands its rows to
// ForRowRanges and gets them back finished; a stage whose rows depend on each other runs its
// parts side by side through RunConcurrentParts and lets them wait for each other
// (platform/SharedProgress.h). Either way the bytes are the same whatever the number of
// threads.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vrn {

// At most this many parts run at once: the caller's thread and one more.
constexpr int kMaxRowRangeParts = 2;

// Whether a pass over `bytes` bytes is worth a second thread: not when it is over before the
// thread would have started, nor on a machine with one core.
bool WorthASecondThread(std::size_t bytes);

// work(part, begin, end) for every row of [0, rows), in pieces: called several times, for
// ranges in no particular order, on the caller's thread (part 0) and the second thread (part
// 1), so that a stage can keep one partial result per part and combine them afterwards. Runs on
// the caller's thread alone, in one call, when the rows hold fewer bytes than a second thread is
// worth (`bytesPerRow` x rows), when the machine has one core, or when no thread can be had.
void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work);

// work(0, 2) on the caller's thread and work(1, 2) on the second thread at once, so the parts
// may wait for each other - but only for work the other part has taken on: the second part
// starts late when its core was asleep, and not at all when the first is done before it
// starts. When no second thread can be had (one core, another caller has it), work(0, 1) alone
// does the whole job and must not wait.
void RunConcurrentParts(int parts, const std::function<void(int part, int parts)>& work);

}  // namespace vrn
