#pragma once
// Sums and differences of 32-bit coordinates taken modulo 2^32, as the file formats' own
// arithmetic always came out. Coordinates from a damaged file may lie anywhere; wrapping is
// defined there, where the plain operators are not, and gives the same results elsewhere.

#include <cstdint>

namespace vrn {

constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace vrn
