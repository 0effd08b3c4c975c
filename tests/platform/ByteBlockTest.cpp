#include "platform/ByteBlock.h"
#include "platform/RowRanges.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <vector>

namespace vrn {
namespace {

// Small blocks come from the heap, large ones are mapped on their own; both must come zeroed
// unless asked otherwise, hold every byte asked for, and keep a prefix when truncated.
TEST(ByteBlock, ZeroedBlocksOfEverySizeAndTruncation)
{
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{1} << 20, (std::size_t{5} << 20) + 3}) {
        SCOPED_TRACE(size);
        ByteBlock block = ByteBlock::allocate(size);
        ASSERT_EQ(block.size(), size);
        EXPECT_TRUE(std::all_of(block.data(), block.data() + size, [](std::uint8_t b) { return b == 0; }));
        std::fill(block.data(), block.data() + size, 0xA5);  // every byte is ours to write

        ByteBlock unset = ByteBlock::allocate(size, ByteBlock::Fill::Unset);
        ASSERT_EQ(unset.size(), size);
        unset.data()[size - 1] = 7;

        ByteBlock moved = std::move(block);
        moved.truncate(size / 2 + 1);
        EXPECT_EQ(moved.size(), size / 2 + 1);
        EXPECT_EQ(moved.data()[size / 2], 0xA5);
        moved.truncate(size);  // a block never grows back
        EXPECT_EQ(moved.size(), size / 2 + 1);
    }
    EXPECT_TRUE(ByteBlock::allocate(0).empty());
    EXPECT_TRUE(ByteBlock::allocate(ByteBlock::kMaxSize + 1).empty());
}

// Whether the rows run on one thread or two, each row is handed out exactly once and every
// piece names one of the two parts - also when two callers run passes at the same time, so
// that one of them finds the second thread taken and works alone, and pass after pass, as a
// conversion runs them on the thread that stays.
TEST(RowRanges, EveryRowOnceOnAtMostTwoPartsAlsoForTwoCallersAtOnce)
{
    const struct { std::int32_t rows; std::size_t bytesPerRow; } cases[] = {
        {1, 1 << 20}, {7, 16}, {1000, 4096}, {2304, 10208}};
    const auto runPasses = [&](int passes) {
        for (int pass = 0; pass < passes; ++pass)
            for (const auto& c : cases) {
                std::vector<std::atomic<int>> handedOut(static_cast<std::size_t>(c.rows));
                std::atomic<bool> partsValid{true};
                ForRowRanges(c.rows, c.bytesPerRow, [&](int part, std::int32_t begin, std::int32_t end) {
                    if (part < 0 || part >= kMaxRowRangeParts || begin >= end)
                        partsValid = false;
                    for (std::int32_t row = begin; row < end; ++row)
                        ++handedOut[static_cast<std::size_t>(row)];
                });
                EXPECT_TRUE(partsValid) << c.rows;
                EXPECT_TRUE(std::all_of(handedOut.begin(), handedOut.end(), [](const std::atomic<int>& n) { return n == 1; }))
                    << c.rows;
            }
    };
    runPasses(3);
    std::thread other([&] { runPasses(20); });
    runPasses(20);
    other.join();
}

}  // namespace
}  // namespace vrn
