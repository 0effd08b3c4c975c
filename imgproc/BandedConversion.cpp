#include "imgproc/ImgProc.h"

#include "platform/ReplacingFile.h"
#include "platform/RowRanges.h"
#include "platform/SpinPause.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace vrn {
namespace {

// A few block rows of levels are held at a time, each in a slot of its own: one being packed
// and written, the one above it (whose analyses its thresholds need) and one being worked out
// by each thread.
constexpr std::int32_t kSlots = 4;
static_assert(kBlockSize % ErrorDiffusionBands::kDiffusionBandRows == 0, "method 2 diffuses whole block rows in turn");

// The rows of another reader from row `first` on.
class RowsFrom final : public PixelRowReader {
public:
    RowsFrom(const PixelRowReader& source, std::int32_t first) : source_(source), first_(first) {}
    bool read(std::int32_t y, std::int32_t count, std::uint8_t* buffer) const override
    {
        return source_.read(first_ + y, count, buffer);
    }

private:
    const PixelRowReader& source_;
    std::int32_t first_;
};

// Block rows ("bands") go through two steps. Levels and block analyses: any thread, any band
// whose slot is free, so both threads are busy with a band each (method 2 diffuses the bands in
// order, each thread in turn, and reads its next band meanwhile). Thresholds, packing and
// writing: in band order, by whichever thread finds the next band ready (its analyses and
// those of the band above it there), one thread at a time; that thread is "at the front".
class BandedConversion {
public:
    BandedConversion(const PixelRowReader& reader, std::size_t pixelRowSize, const ProcessRequest& request,
                     const ChannelTables& tables, ReplacingFile& out)
        : reader_(reader), pixelRowSize_(pixelRowSize), request_(request), tables_(tables), out_(out),
          packer_(request.width, request.height, static_cast<std::int64_t>(request.inkCount) + 1, request.colours,
                  request.method == 0 ? request.levelTable : nullptr),
          thresholds_(packer_.grid().columns), bands_(packer_.grid().rows),
          levelRowSize_(BitmapRowSize(8, request.width)),
          slotRows_(bands_ == 1 ? request.height : kBlockSize),
          analysis_(static_cast<std::size_t>(bands_) * static_cast<std::size_t>(packer_.grid().columns)),
          analysed_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(bands_)))
    {
    }

    int run()
    {
        if (request_.method == 2)
            diffusion_ = std::make_unique<ErrorDiffusionBands>(request_.width);
        const std::int32_t slots = bands_ < kSlots ? bands_ : kSlots;
        slots_ = ByteBlock::allocate(static_cast<std::size_t>(slots) * slotBytes(), ByteBlock::Fill::Unset);
        if (!slots_)
            return ERR_MEMORY;
        slotCount_ = slots;
        const std::vector<std::uint8_t> header = packer_.header();
        if (!out_.writeAt(header.data(), header.size(), 0))
            return ERR_WRITE;
        const std::size_t pictureBytes = pixelRowSize_ * static_cast<std::size_t>(request_.height);
        RunConcurrentParts(WorthASecondThread(pictureBytes) ? 2 : 1, [this](int part, int) { work(part == 1); });
        // Both threads are done; what they left ready is packed now.
        advance();
        if (const int code = code_.load())
            return code;
        // Without a failure every band is written by now; a file short of bands must never
        // pass for a result all the same.
        return written_.load() == bands_ ? IMG_OK : ERR_WRITE;
    }

private:
    std::size_t slotBytes() const { return static_cast<std::size_t>(slotRows_) * levelRowSize_; }
    std::uint8_t* slotOf(std::int32_t band)
    {
        return slots_.data() + static_cast<std::size_t>(band % slotCount_) * slotBytes();
    }
    std::uint8_t* analysisOf(std::int32_t band)
    {
        return analysis_.data() + static_cast<std::size_t>(band) * static_cast<std::size_t>(packer_.grid().columns);
    }
    bool failed() const { return code_.load() != IMG_OK; }
    void fail(int code)
    {
        int none = IMG_OK;
        code_.compare_exchange_strong(none, code);
        // A thread waiting for its turn to diffuse wakes and sees the failure.
        diffused_.store(bands_);
        diffused_.notify_all();
    }

    void work(bool helping)
    {
        for (;;) {
            if (helping && diffusion_ && tooManySleeps())
                return;
            const std::int32_t band = nextBand_.fetch_add(1);
            if (band >= bands_ || failed())
                return;
            // The slot is free once the band that had it is written; the band that holds it
            // up is on the front, or being worked out by the other thread.
            while (written_.load() <= band - slotCount_) {
                if (failed())
                    return;
                advance();
                std::this_thread::yield();
            }
            if (const int code = levelsAndAnalyses(band)) {
                fail(code);
                return;
            }
            analysed_[static_cast<std::size_t>(band)].store(true);
            advance();
        }
    }

    int levelsAndAnalyses(std::int32_t band)
    {
        const std::int32_t rows = packer_.grid().blockHeight(band);
        const std::int32_t firstRow = band * kBlockSize;
        int code = IMG_OK;
        if (request_.method == 2) {
            code = diffuse(band, rows, firstRow);
        } else {
            const RowsFrom reader(reader_, firstRow);
            const LevelPass pass{nullptr, pixelRowSize_, slotOf(band), levelRowSize_, request_.width, rows, &tables_, &reader,
                                 firstRow};
            code = request_.method == 0 ? GreyLevelRows(pass, 0, rows) : OrderedDitherRows(pass, 0, rows);
        }
        if (code == IMG_OK && !failed() && packer_.automatic())
            AnalyseBlockRow(slotOf(band), levelRowSize_, packer_.grid(), band, analysisOf(band));
        return code;
    }

    // Method 2: a band's levels follow from those of the band before, so the bands are diffused
    // one after the other, carrying the errors on. A thread reads its band's pixels (into the
    // cache of its own core) and packs what is ready while the other diffuses the band before;
    // then it takes its turn.
    int diffuse(std::int32_t band, std::int32_t rows, std::int32_t firstRow)
    {
        std::uint8_t* pixels = ReadChunkBuffer(static_cast<std::size_t>(rows) * pixelRowSize_);
        if (!pixels)
            return ERR_MEMORY;
        if (!reader_.read(firstRow, rows, pixels))
            return ERR_FORMAT;
        advance();
        if (!awaitTurn(band))
            return IMG_OK;  // the thread that failed reports why
        const auto start = std::chrono::steady_clock::now();
        const LevelPass pass{pixels, pixelRowSize_, slotOf(band), levelRowSize_, request_.width, rows, &tables_};
        const int code = diffusion_->next(pass);
        lastDiffusion_.store((std::chrono::steady_clock::now() - start).count());
        diffused_.store(band + 1);
        diffused_.notify_all();
        return code;
    }

    // Until the bands before `band` are diffused; false when a thread failed. The other thread
    // is usually less than a band's diffusion away, shorter than a sleep and a wake: a thread
    // spins for up to twice the time the last band took. Longer, and the other thread has lost
    // its core (the machine is busy): it sleeps, and that is counted.
    bool awaitTurn(std::int32_t band)
    {
        const std::chrono::steady_clock::duration last{lastDiffusion_.load()};
        const auto spinEnd = std::chrono::steady_clock::now() + (last.count() > 0 ? 2 * last : kFirstTurnSpin);
        bool slept = false;
        for (;;) {
            const std::int32_t done = diffused_.load();
            if (done >= band || failed())
                break;
            if (std::chrono::steady_clock::now() < spinEnd) {
                SpinPause();
            } else {
                slept = true;
                diffused_.wait(done);
            }
        }
        if (slept)
            sleeps_.fetch_add(1);
        return !failed();
    }

    // When the threads keep waiting for each other's turn much longer than a band takes, one
    // of them keeps losing its core and the other spins meanwhile: the helping thread then
    // leaves the remaining bands to the caller's, which no longer waits for anything.
    bool tooManySleeps() const
    {
        return sleeps_.load() > kSleepsAllowed + nextBand_.load() / kBandsPerAllowedSleep;
    }

    bool analysed(std::int32_t band) const { return analysed_[static_cast<std::size_t>(band)].load(); }

    // Whether the band can be packed: its levels are there, and with automatic attachment the
    // analyses of the band above it too.
    bool ready(std::int32_t band) const
    {
        return band < bands_ && analysed(band) &&
               (!packer_.automatic() || band + 1 == bands_ || analysed(band + 1));
    }

    // Packs and writes the bands that are ready, in order, unless another thread is already at
    // the front. That thread may have looked at a band just before it was marked ready, so the
    // front is looked at again after leaving it. (All sequentially consistent: a thread marks
    // its band, then tries the front; the thread leaving the front lets go, then looks.)
    void advance()
    {
        for (;;) {
            if (atFront_.exchange(true))
                return;
            std::int32_t band = written_.load();
            while (!failed() && ready(band)) {
                packAndWrite(band);
                written_.store(++band);
            }
            atFront_.store(false);
            if (failed() || !ready(band))
                return;
        }
    }

    void packAndWrite(std::int32_t band)
    {
        const std::uint8_t* thresholds = nullptr;
        if (packer_.automatic())
            thresholds = thresholds_
                             .next(band > 0 ? analysisOf(band - 1) : nullptr, analysisOf(band),
                                   band + 1 < bands_ ? analysisOf(band + 1) : nullptr)
                             .data();
        std::uint8_t* levels = slotOf(band);
        packer_.pack(levels, levelRowSize_, band, thresholds);
        const std::uint64_t rowSize = packer_.rowSize();
        const auto rows = static_cast<std::uint64_t>(packer_.grid().blockHeight(band));
        const std::uint64_t firstRow = static_cast<std::uint64_t>(band) * kBlockSize;
        if (!out_.writeAt(levels, static_cast<std::size_t>(rows * rowSize), packer_.offBits() + firstRow * rowSize))
            fail(ERR_WRITE);
    }

    const PixelRowReader& reader_;
    std::size_t pixelRowSize_;
    const ProcessRequest& request_;
    const ChannelTables& tables_;
    ReplacingFile& out_;
    BandPacker packer_;
    BlockRowThresholds thresholds_;  // only at the front
    std::int32_t bands_;
    std::size_t levelRowSize_;
    std::int32_t slotRows_;
    std::vector<std::uint8_t> analysis_;  // per band, written before the band is marked analysed
    std::unique_ptr<std::atomic<bool>[]> analysed_;
    Bitmap slots_;
    std::int32_t slotCount_ = 1;
    std::atomic<std::int32_t> nextBand_{0};
    std::atomic<std::int32_t> written_{0};
    std::atomic<bool> atFront_{false};
    std::atomic<int> code_{IMG_OK};
    std::unique_ptr<ErrorDiffusionBands> diffusion_;  // method 2: the errors carried on, used in turn
    std::atomic<std::int32_t> diffused_{0};           // bands
    std::atomic<std::chrono::steady_clock::rep> lastDiffusion_{0};
    std::atomic<std::int32_t> sleeps_{0};  // of both threads, waiting for their turn
    static constexpr std::chrono::microseconds kFirstTurnSpin{2000};
    static constexpr std::int32_t kSleepsAllowed = 4, kBandsPerAllowedSleep = 16;
};

}  // namespace

bool ConvertsBandByBand(const ProcessRequest& request)
{
    // Two inks at most, and a result no larger than a block: anything else is left to the
    // whole-picture way, which reports it (a BMP's sizes must also fit its 32-bit fields).
    if (request.method < 0 || request.method > 2 || request.inkCount > 2 || request.width <= 0 ||
        request.height <= 0)
        return false;
    const std::uint64_t rowSize = BitmapRowSize(request.inkCount == 1 ? 1 : 8, request.width);
    return kHeaderSize + 4 * 3 + rowSize * static_cast<std::uint64_t>(request.height) <= ByteBlock::kMaxSize;
}

int ConvertBandsToFile(const PixelRowReader& reader, std::size_t pixelRowSize, const ProcessRequest& request,
                       const ChannelTables& tables, ReplacingFile& out)
{
    try {
        BandedConversion conversion(reader, pixelRowSize, request, tables, out);
        return conversion.run();
    } catch (const std::bad_alloc&) {
        return ERR_MEMORY;
    }
}

}  // namespace vrn
