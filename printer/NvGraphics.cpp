/*
 * Builds the NV graphics and test print command sequences, sends them and reads the printer's
 * replies. Key lists and capacity take two routes. A DriverPort exchanges whole reply blocks
 * through Transact, which ParseKeyListBlock and ParseCapacityReply then decode. Any other port is
 * read byte by byte after skipping to the 0x37 reply header. Test printing packs the picture band
 * by band into one reused buffer, and registration packs every plane whole, checks the remaining
 * capacity unless writing to a file, and sends a single define command. CommandWriter drops every
 * write after the first failure, so one check after the sequence covers all of it.
 */
#include "printer/NvGraphics.h"

#include "printer/DriverPort.h"
#include "tool/Pipeline.h"
#include "tool/ToolState.h"
#include "tool/ToolStrings.h"

#include <algorithm>
#include <memory>

namespace vrn {
namespace {

// Sends `bytes` when everything before succeeded; remembers a failure.
class CommandWriter {
public:
    explicit CommandWriter(PrinterPort& port) : port_(port) {}
    // After the first failed write nothing more goes out and ok_ stays false, so a single ok()
    // after the whole sequence tells whether every byte was written.
    void send(const std::uint8_t* data, std::size_t n)
    {
        if (ok_)
            ok_ = port_.Write(data, n);
    }
    template <typename Bytes>
    void send(const Bytes& bytes)
    {
        send(bytes.data(), bytes.size());
    }
    bool ok() const { return ok_; }
    // Lets a failure outside send, such as EndDocument, count in the same final check.
    void fail() { ok_ = false; }

private:
    PrinterPort& port_;
    bool ok_ = true;
};

using PackFunction = void (*)(const PlaneSource&, int, int, int, std::uint8_t*);

// Both packers write one plane of `rows` rows starting at row r0 into the given buffer, laid out
// column by column for the Column variant and as raster rows for the other.
PackFunction PackerFor(CommandVariant variant)
{
    return variant == CommandVariant::Column ? PackColumns : PackRaster;
}

// The count ReadExact reports is ignored; the result rests on its return value alone.
bool ReadByte(PrinterPort& port, std::uint8_t& byte)
{
    std::size_t count = 0;
    return port.ReadExact(&byte, 1, count);
}

// Discards every byte before the first 0x37 and returns false when reading stops before one
// arrives.
bool SkipToReplyHeader(PrinterPort& port)
{
    std::uint8_t byte = 0;
    while (ReadByte(port, byte))
        if (byte == kReplyHeader)
            return true;
    return false;
}

void AddKey(std::vector<NvKey>& keys, NvKey key)
{
    // Keys past the table's room are read and dropped, so the reply is drained all the same.
    if (keys.size() < kMaxNvKeys)
        keys.push_back(key);
}

// The first Transact carries the key list request, and each later one carries only the acknowledge
// byte, whose reply is read as the next block. The loop ends at the block marked last. The result
// counts the keys kept, at most kMaxNvKeys, and any failed exchange or unparsable block gives -1
// with message 32.
int GetKeyListThroughDriver(DriverPort& port, std::vector<NvKey>& keys)
{
    const KeyListRequest request = MakeKeyListRequest();
    const std::uint8_t acknowledge = kAcknowledge;
    const std::uint8_t* command = request.data();
    std::size_t commandLength = request.size();
    for (;;) {
        std::uint8_t reply[kDriverReplySize] = {};
        std::size_t replyLength = sizeof reply;
        KeyListBlock block;
        if (!port.Transact(command, commandLength, reply, replyLength, true) ||
            !ParseKeyListBlock(reply, replyLength, block)) {
            ShowMessage(IDS_KEY_LIST_FAILED);
            return -1;
        }
        for (const NvKey& key : block.keys)
            AddKey(keys, key);
        if (block.last)
            break;
        command = &acknowledge;
        commandLength = 1;
    }
    // The last block is acknowledged too, through Write without waiting for a reply, and its
    // result does not change the count.
    port.Write(&acknowledge, 1);
    return static_cast<int>(keys.size());
}

// Each block is 37 72, a status byte, key bytes in pairs, then 00. Only a failed request or a
// missing first header gives -1. Any later read failure or unexpected byte ends the list with the
// keys read so far. For example, 37 72 40 41 42 43 44 00 yields "AB" and "CD" and returns 2.
int GetKeyListThroughStream(PrinterPort& port, std::vector<NvKey>& keys)
{
    if (!port.WriteBytes(MakeKeyListRequest()) || !SkipToReplyHeader(port)) {
        ShowMessage(IDS_KEY_LIST_FAILED);
        return -1;
    }
    const auto count = [&keys] { return static_cast<int>(keys.size()); };
    for (;;) {
        std::uint8_t tag = 0, status = 0;
        if (!ReadByte(port, tag) || tag != kKeyListReplyTag || !ReadByte(port, status))
            return count();
        // Holds the first byte of a key until its partner arrives. It starts empty in each block,
        // so a lone byte before the zero is dropped.
        std::uint8_t pending[2];
        int pendingCount = 0;
        std::uint8_t byte = 0;
        for (;;) {
            if (!ReadByte(port, byte))
                return count();
            if (byte == 0)
                break;
            pending[pendingCount++] = byte;
            if (pendingCount == 2) {
                AddKey(keys, NvKey{pending[0], pending[1]});
                pendingCount = 0;
            }
        }
        // Acknowledged before the status is checked, so the last block is acknowledged as well.
        const std::uint8_t acknowledge = kAcknowledge;
        if (!port.Write(&acknowledge, 1))
            return count();
        if (status == kLastKeyBlock)
            return count();
        // A block that is not the last must be followed directly by a new 0x37 header.
        if (!ReadByte(port, byte) || byte != kReplyHeader)
            return count();
    }
}

// Accepts 1 to 8 decimal digits and rejects any other byte. Eight digits top out at 99999999, far
// inside int64. For example, "1024" gives 1024.
bool ParseCapacityDigits(const std::uint8_t* digits, std::size_t length, std::int64_t& value)
{
    constexpr std::size_t kMaxDigits = 8;
    if (length == 0 || length > kMaxDigits)
        return false;
    value = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (digits[i] < '0' || digits[i] > '9')
            return false;
        value = value * 10 + (digits[i] - '0');
    }
    return true;
}

// Reads the 37 31 reply up to its zero byte. The nine-byte buffer lets a ninth digit through so
// that ParseCapacityDigits rejects it, and a tenth byte returns -1 before the buffer overflows.
std::int64_t GetCapacityThroughStream(PrinterPort& port)
{
    if (!port.WriteBytes(MakeCapacityRequest()) || !SkipToReplyHeader(port))
        return -1;
    std::uint8_t byte = 0;
    if (!ReadByte(port, byte) || byte != kCapacityReplyTag)
        return -1;
    std::uint8_t digits[9];
    std::size_t length = 0;
    for (;;) {
        if (!ReadByte(port, byte))
            return -1;
        if (byte == 0)
            break;
        if (length == sizeof digits)
            return -1;
        digits[length++] = byte;
    }
    std::int64_t value = 0;
    return ParseCapacityDigits(digits, length, value) ? value : -1;
}

// Leaves a refused command file empty rather than half written.
void DiscardCommandFile(PrinterPort& port)
{
    // Only an open FilePort is emptied; any other port is left as it is.
    if (auto* file = dynamic_cast<FilePort*>(&port); file && file->isOpen())
        file->discardContent();
}

}  // namespace

std::string KeyText(NvKey key)
{
    return std::string{static_cast<char>(key.k1), static_cast<char>(key.k2)};
}

// The monochrome colour comes from params.colours when set, else from the first colour. Without a
// definition the variant and resolution keep their defaults, Raster and 180.
NvJob NvJobFromToolState(const ToolState& state)
{
    NvJob job;
    job.printToFile = state.printToFile != 0;
    job.colours.monochrome = state.monochrome != 0;
    job.colours.logoSource = state.sourceType == 0;
    job.colours.firstColour = state.colours[0];
    job.colours.secondColour = state.colours[1];
    job.colours.monochromeColour = state.params.colours ? *state.params.colours : state.colours[0];
    if (state.hasDefinition()) {
        job.variant = CommandVariantForPrinter(state.definition().name);
        job.resolution = state.definition().selectedResolution();
    }
    return job;
}

// block is reset first, so a refused reply leaves it empty. Keys are taken in pairs from offset 3
// up to the first zero or the end, and an odd trailing byte is dropped. For example, 37 72 41 30
// 31 00 gives one key "01", not last.
bool ParseKeyListBlock(const std::uint8_t* reply, std::size_t length, KeyListBlock& block)
{
    block = KeyListBlock{};
    if (length < 4 || reply[0] != kReplyHeader || reply[1] != kKeyListReplyTag)
        return false;
    block.last = reply[2] == kLastKeyBlock;
    std::size_t end = 3;
    while (end < length && reply[end] != 0)
        ++end;
    for (std::size_t i = 3; i + 1 < end; i += 2)
        block.keys.push_back(NvKey{reply[i], reply[i + 1]});
    return true;
}

// The digits run from offset 2 to the first zero byte or the reply's end.
std::int64_t ParseCapacityReply(const std::uint8_t* reply, std::size_t length)
{
    if (length < 2 || reply[0] != kReplyHeader || reply[1] != kCapacityReplyTag)
        return -1;
    std::size_t end = 2;
    while (end < length && reply[end] != 0)
        ++end;
    std::int64_t value = 0;
    return ParseCapacityDigits(reply + 2, end - 2, value) ? value : -1;
}

// keys is cleared first, so the result never mixes in an earlier list. The port's dynamic type
// picks the block-wise or stream-wise exchange.
int GetNvKeyList(PrinterPort& port, std::vector<NvKey>& keys)
{
    keys.clear();
    if (auto* driver = dynamic_cast<DriverPort*>(&port))
        return GetKeyListThroughDriver(*driver, keys);
    return GetKeyListThroughStream(port, keys);
}

// Shows no message, so the caller picks one for -1.
std::int64_t GetNvCapacity(PrinterPort& port)
{
    auto* driver = dynamic_cast<DriverPort*>(&port);
    if (!driver)
        return GetCapacityThroughStream(port);
    const CapacityRequest request = MakeCapacityRequest();
    std::uint8_t reply[kDriverReplySize] = {};
    std::size_t replyLength = sizeof reply;
    if (!driver->Transact(request.data(), request.size(), reply, replyLength, true))
        return -1;
    return ParseCapacityReply(reply, replyLength);
}

// One buffer of PackedBandSize for min(height, bandRows) rows is reused for both planes and every
// band. For example, a picture 300 rows high with 128-row bands is sent as bands of 128, 128 and
// 44 rows, each followed by a print buffer command. Only the Column variant sends the density
// command first.
int TestPrintPicture(Bitmap picture, const NvJob& job, const PortRequest& request)
{
    PlaneSource source;
    if (picture.empty() || !FlipRows(picture) || !MakePlaneSource(picture, source)) {
        ShowMessage(IDS_NO_MEMORY);
        return 0;
    }
    const int bandRows = BandRowsFor(job.variant, source.width);
    PlaneSelection planes;
    if (bandRows == 0 ||
        !SelectColourPlanes(job.colours, source,
                            static_cast<std::size_t>(PackedBandSize(
                                job.variant, source.width, std::min(source.height, bandRows))),
                            false, planes)) {
        ShowMessage(IDS_NO_MEMORY);
        return 0;
    }
    std::unique_ptr<PrinterPort> port = OpenPrinterPort(request);
    if (!port) {
        ShowMessage(IDS_TEST_PRINT_FAILED);
        ShowPortPermissionHint();
        return 0;
    }
    if (!port->BeginDocument()) {
        port->Close();
        ShowMessage(IDS_TEST_PRINT_FAILED);
        return 0;
    }
    CommandWriter writer(*port);
    if (job.variant == CommandVariant::Column)
        writer.send(MakeDensityCommand(job.resolution));
    const PackFunction pack = PackerFor(job.variant);
    // Stops at the first failed write instead of packing bands that would not be sent.
    for (int r0 = 0; r0 < source.height && writer.ok(); r0 += bandRows) {
        const int rows = std::min(bandRows, source.height - r0);
        const auto size = static_cast<std::uint32_t>(PackedBandSize(job.variant, source.width, rows));
        pack(source, planes.plane1, r0, rows, planes.buffer.data());
        writer.send(MakeStoreBandHeader(job.variant, planes.colourCode1, source.width, rows, size));
        writer.send(planes.buffer.data(), size);
        if (planes.plane2 != kNoPlane) {
            pack(source, planes.plane2, r0, rows, planes.buffer.data());
            // The second plane always carries the second colour code, while the first takes
            // whatever code the selection chose.
            writer.send(MakeStoreBandHeader(job.variant, kSecondColourCode, source.width, rows, size));
            writer.send(planes.buffer.data(), size);
        }
        writer.send(MakePrintBufferCommand());
    }
    // EndDocument runs even after a failed write so the document is closed, and its own failure
    // counts as a failed print.
    if (!port->EndDocument())
        writer.fail();
    port->Close();
    if (!writer.ok()) {
        ShowMessage(IDS_TEST_PRINT_FAILED);
        return 0;
    }
    return 1;
}

// The size checks come first and each refusal empties a command file: the raster size limit, then
// the 16-bit define fields. Each plane is one colour code byte plus the whole packed picture. For
// example, a packed plane of 650 bytes gives 651 per plane and 1302 for two, so the printer must
// report at least 1332 free bytes.
int RegisterNvGraphicsPicture(PrinterPort& port, Bitmap picture, const NvJob& job, NvKey key)
{
    PlaneSource source;
    if (picture.empty() || !MakePlaneSource(picture, source)) {
        DiscardCommandFile(port);
        ShowMessage(IDS_NO_MEMORY);
        return 0;
    }
    if (job.variant == CommandVariant::Raster && !FitsRasterRegistration(source.width, source.height)) {
        DiscardCommandFile(port);
        ShowMessage(IDS_NV_SIZE_LIMIT, kRasterRegisterMaxHeight);
        return 0;
    }
    if (!FitsDefineFields(job.variant, source.width, source.height)) {
        DiscardCommandFile(port);
        ShowMessage(IDS_REGISTER_FAILED);
        return 0;
    }
    const std::int64_t packedSize = PackedBandSize(job.variant, source.width, source.height);
    const std::int64_t planeSize = 1 + packedSize;
    PlaneSelection planes;
    // The source is rebuilt after FlipRows so packing reads the flipped picture; before this it
    // served only for the sizes.
    if (!FlipRows(picture) || !MakePlaneSource(picture, source) ||
        planeSize > static_cast<std::int64_t>(ByteBlock::kMaxSize) ||
        !SelectColourPlanes(job.colours, source, static_cast<std::size_t>(planeSize), true, planes)) {
        DiscardCommandFile(port);
        ShowMessage(IDS_NO_MEMORY);
        return 0;
    }
    const std::int64_t total = planeSize * planes.planeCount();
    if (!job.printToFile) {
        const std::int64_t capacity = GetNvCapacity(port);
        if (total + kNvCapacityMargin > capacity) {
            ShowMessage(capacity < 0 ? IDS_CAPACITY_FAILED : IDS_NV_MEMORY_FULL);
            return 0;
        }
    }
    if (!port.BeginDocument()) {
        DiscardCommandFile(port);
        ShowMessage(IDS_REGISTER_FAILED);
        return 0;
    }
    const PackFunction pack = PackerFor(job.variant);
    // Planes sit back to back as code, packed, code, packed, so the second starts planeSize bytes
    // in.
    std::uint8_t* plane = planes.buffer.data();
    plane[0] = planes.colourCode1;
    pack(source, planes.plane1, 0, source.height, plane + 1);
    if (planes.plane2 != kNoPlane) {
        plane += planeSize;
        plane[0] = kSecondColourCode;
        pack(source, planes.plane2, 0, source.height, plane + 1);
    }
    CommandWriter writer(port);
    if (job.variant == CommandVariant::Column)
        writer.send(MakeDensityCommand(job.resolution));
    // The define header's length is total, the colour code bytes included.
    writer.send(MakeDefineHeader(job.variant, key, planes.planeCount(), source.width, source.height,
                                 static_cast<std::uint32_t>(total)));
    writer.send(planes.buffer.data(), static_cast<std::size_t>(total));
    if (!port.EndDocument())
        writer.fail();
    if (!writer.ok()) {
        DiscardCommandFile(port);
        ShowMessage(IDS_REGISTER_FAILED);
        return 0;
    }
    return 1;
}

namespace {

// Opens its own port, writes one command and closes it, giving 1 only when the write succeeded. A
// port that fails to open gives 0 with no message.
int SendKeyCommand(const PortRequest& request, const std::uint8_t* command, std::size_t length)
{
    std::unique_ptr<PrinterPort> port = OpenPrinterPort(request);
    if (!port)
        return 0;
    const bool ok = port->Write(command, length);
    port->Close();
    return ok ? 1 : 0;
}

}  // namespace

int PrintNvGraphics(const PortRequest& request, NvKey key)
{
    const PrintNvCommand command = MakePrintNvCommand(key);
    return SendKeyCommand(request, command.data(), command.size());
}

int DeleteNvGraphics(const PortRequest& request, NvKey key)
{
    const DeleteNvCommand command = MakeDeleteNvCommand(key);
    return SendKeyCommand(request, command.data(), command.size());
}

int TestPrint(ToolState& state)
{
    Bitmap picture = PreparePrintImage(state);
    if (!picture) {
        ShowMessage(PreparationFailureMessage());
        return 0;
    }
    return TestPrintPicture(std::move(picture), NvJobFromToolState(state), PortRequestFromToolState(state));
}

// A command file is emptied when the picture cannot be prepared, as in every other refusal of a
// registration.
int RegisterNvGraphics(PrinterPort& port, ToolState& state, NvKey key)
{
    Bitmap picture = PreparePrintImage(state);
    if (!picture) {
        DiscardCommandFile(port);
        ShowMessage(PreparationFailureMessage());
        return 0;
    }
    return RegisterNvGraphicsPicture(port, std::move(picture), NvJobFromToolState(state), key);
}

int PrintNvGraphics(const ToolState& state, NvKey key)
{
    return PrintNvGraphics(PortRequestFromToolState(state), key);
}

int DeleteNvGraphics(const ToolState& state, NvKey key)
{
    return DeleteNvGraphics(PortRequestFromToolState(state), key);
}

}  // namespace vrn
