#include "platform/ByteBlock.h"
#include "platform/RowRanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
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

// Whether the rows run on one thread or two, each row is handed out exactly once, and the
// parts are numbered in row order.
TEST(RowRanges, EveryRowOnceWithPartsInRowOrder)
{
    const struct { std::int32_t rows; std::size_t bytesPerRow; } cases[] = {
        {1, 1 << 20}, {7, 16}, {1000, 4096}, {2304, 10208}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<int> handedOut(static_cast<std::size_t>(c.rows), 0);
        std::vector<std::pair<int, std::int32_t>> parts;
        std::mutex lock;
        ForRowRanges(c.rows, c.bytesPerRow, [&](int part, std::int32_t begin, std::int32_t end) {
            for (std::int32_t row = begin; row < end; ++row)
                ++handedOut[static_cast<std::size_t>(row)];
            const std::lock_guard<std::mutex> guard(lock);
            parts.emplace_back(part, begin);
        });
        EXPECT_TRUE(std::all_of(handedOut.begin(), handedOut.end(), [](int n) { return n == 1; }));
        std::sort(parts.begin(), parts.end());
        ASSERT_GE(parts.size(), 1u);
        EXPECT_LE(parts.size(), static_cast<std::size_t>(kMaxRowRangeParts));
        EXPECT_EQ(parts.front().second, 0);
        for (std::size_t i = 1; i < parts.size(); ++i)
            EXPECT_GT(parts[i].second, parts[i - 1].second);
    }
}

}  // namespace
}  // namespace vrn
