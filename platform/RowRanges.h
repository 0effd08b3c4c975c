#pragma once
// The one place where the system runs work on a second thread. Everything else is
// single-threaded. A picture stage whose rows can be handled independently hands its rows to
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

// work(part, begin, end) for rows [begin, end); `part` numbers the ranges from 0 in row order,
// so that a stage can keep one partial result per part and combine them afterwards. Runs on
// the caller's thread alone when the rows hold fewer bytes than a second thread is worth
// (`bytesPerRow` x rows), when the machine has one core, or when no thread can be started.
void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work);

// work(part, parts) for every part at once: with `parts` 2, part 0 on the caller's thread and
// part 1 on a second one, so the parts may wait for each other. When no thread can be started,
// or `parts` is 1, work(0, 1) alone does the whole job on the caller's thread and must not wait.
void RunConcurrentParts(int parts, const std::function<void(int part, int parts)>& work);

}  // namespace vrn
