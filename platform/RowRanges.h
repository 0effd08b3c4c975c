#pragma once
// The one place where the system runs work on a second thread. Everything else is
// single-threaded; a picture stage whose rows can be handled independently hands its rows
// here and gets them back finished, with the same bytes whatever the number of threads.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace vrn {

// At most this many parts run at once: the caller's thread and one more.
constexpr int kMaxRowRangeParts = 2;

// work(part, begin, end) for rows [begin, end); `part` numbers the ranges from 0 in row order,
// so that a stage can keep one partial result per part and combine them afterwards. Runs on
// the caller's thread alone when the rows hold fewer bytes than a second thread is worth
// (`bytesPerRow` x rows), when the machine has one core, or when no thread can be started.
void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work);

}  // namespace vrn
