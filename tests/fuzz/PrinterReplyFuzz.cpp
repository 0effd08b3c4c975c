// What a printer (or something posing as one) sends back: key lists and the remaining
// capacity, over a stream port byte by byte and through the driver's reply blocks.

#include "FuzzSupport.h"

#include "printer/NvGraphics.h"
#include "printer/PrinterPort.h"

#include <algorithm>
#include <cstring>

using namespace vrn;

namespace {

// A port whose printer answers with the fuzz input, then falls silent; what the tool writes
// is accepted and dropped.
class ReplayingPort : public PrinterPort {
public:
    ReplayingPort(const std::uint8_t* reply, std::size_t size)
        : PrinterPort("COM1:"), reply_(reply), size_(size)
    {
    }
    bool isOpen() const override { return true; }
    bool Read(std::uint8_t* buffer, std::size_t n, std::size_t& count) override
    {
        count = std::min(n, size_ - at_);
        std::memcpy(buffer, reply_ + at_, count);
        at_ += count;
        return count == n;
    }
    bool ReadExact(std::uint8_t* buffer, std::size_t n, std::size_t& count) override
    {
        return Read(buffer, n, count);
    }
    bool Write(const std::uint8_t*, std::size_t n, std::size_t& written, int& error) override
    {
        written = n;
        error = 0;
        return true;
    }
    using PrinterPort::Write;

private:
    const std::uint8_t* reply_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        ReplayingPort port(data, size);
        std::vector<NvKey> keys;
        const int count = GetNvKeyList(port, keys);
        fuzz::Require(count <= static_cast<int>(kMaxNvKeys), "a key list keeps to its room");
    }
    {
        ReplayingPort port(data, size);
        const std::int64_t capacity = GetNvCapacity(port);
        fuzz::Require(capacity >= -1 && capacity <= 99999999, "a capacity has at most eight digits");
    }
    KeyListBlock block;
    if (ParseKeyListBlock(data, size, block))
        fuzz::Require(block.keys.size() <= size / 2, "a key list block holds no more keys than bytes");
    const std::int64_t capacity = ParseCapacityReply(data, size);
    fuzz::Require(capacity >= -1 && capacity <= 99999999, "a capacity reply has at most eight digits");
    return 0;
}
