#pragma once
// Per-pixel loops that the compiler can only vectorise with byte shuffles (three-byte pixels
// taken apart, gathers from tables) are built twice: for processors with AVX2 and for the
// plain x86-64 baseline, chosen once when the library is loaded. Both are integer code built
// from the same source, so they give the same bytes.

// VRN_NO_VECTOR_CLONES builds the baseline alone, to test it on a processor that has AVX2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(__SANITIZE_THREAD__) && \
    !defined(VRN_NO_VECTOR_CLONES)
#define VRN_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VRN_VECTOR_CLONES
#endif
