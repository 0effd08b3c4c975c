#pragma once
// A hint to the processor that the thread is spinning on a value another thread will change:
// it slows the loop down a little and leaves more of the core to the other work on it.

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace vrn {

inline void SpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

}  // namespace vrn
