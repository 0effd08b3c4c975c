#include "platform/RowRanges.h"

#include "platform/SpinPause.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace vrn {
namespace {

// Below about a quarter of a megabyte a pass is over before a second thread would have
// joined in.
constexpr std::size_t kWorthASecondThread = std::size_t{256} << 10;

// A pass's rows are handed out in about this many pieces, so that a second thread that joins
// late finds work left, and both end together.
constexpr std::int32_t kPiecesPerPass = 32;

// How long the second thread stays awake after a pass, waiting for the next one.
constexpr auto kAwakeAfterPass = std::chrono::milliseconds(3);

bool secondCoreAvailable()
{
    static const bool available = std::thread::hardware_concurrency() >= 2;
    return available;
}

// The system's second thread, started on first use and kept for the life of the process. A
// thread started for every pass would cost little in itself, but an idle core takes a
// millisecond or more to wake up on a virtual machine, and a conversion runs several passes of
// a few milliseconds each one after the other: the thread stays awake for a moment after each
// pass, so that the next finds it ready, and sleeps when nothing follows.
class SecondThread {
public:
    // Null on a machine with one core, or when no thread can be started.
    static SecondThread* instance()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            pthread_atfork(nullptr, nullptr, [] { instance_.store(nullptr); });  // a child has no such thread
        });
        SecondThread* thread = instance_.load(std::memory_order_acquire);
        if (thread || !secondCoreAvailable())
            return thread;
        static std::mutex starting;
        const std::lock_guard<std::mutex> lock(starting);
        thread = instance_.load(std::memory_order_acquire);
        if (!thread) {
            // Never destroyed: the thread may still be waiting for work when the process ends.
            thread = new SecondThread;
            if (!thread->start()) {
                delete thread;
                return nullptr;
            }
            instance_.store(thread, std::memory_order_release);
        }
        return thread;
    }

    // Offers `job` to the thread; false when another caller's job has it.
    bool offer(const std::function<void()>& job)
    {
        if (taken_.exchange(true, std::memory_order_acquire))
            return false;
        job_ = &job;
        state_.store(kOffered, std::memory_order_release);
        state_.notify_one();
        return true;
    }

    // Once the caller's own share is done: a job the thread has not taken up yet is withdrawn,
    // one it has is waited for.
    void finish()
    {
        std::uint32_t offered = kOffered;
        if (!state_.compare_exchange_strong(offered, kIdle, std::memory_order_acq_rel)) {
            for (std::uint32_t state = state_.load(std::memory_order_acquire); state != kDone;
                 state = state_.load(std::memory_order_acquire)) {
                state_.wait(state, std::memory_order_acquire);
            }
            state_.store(kIdle, std::memory_order_release);
        }
        taken_.store(false, std::memory_order_release);
    }

private:
    enum : std::uint32_t { kIdle, kOffered, kRunning, kDone };

    // A new thread is queued on its creator's core, and with the creator busy there it waits
    // for the scheduler to move it: one to two milliseconds on a virtual machine, the time of a
    // good part of a conversion. So it is started on the cores the process may use but the
    // creator's, where it runs at once, and then lets itself run wherever the process may.
    bool start()
    {
        const int creatorCore = sched_getcpu();
        if (sched_getaffinity(0, sizeof allowedCores_, &allowedCores_) == 0 && creatorCore >= 0 &&
            creatorCore < CPU_SETSIZE) {
            haveAllowedCores_ = true;
            cpu_set_t others = allowedCores_;
            CPU_CLR(creatorCore, &others);
            if (CPU_COUNT(&others) > 0 && startOn(&others))
                return true;
        }
        return startOn(nullptr);  // anywhere, as a plain thread would
    }

    bool startOn(const cpu_set_t* cores)
    {
        pthread_attr_t attributes;
        if (pthread_attr_init(&attributes) != 0)
            return false;
        bool ready = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED) == 0;
        if (ready && cores)
            ready = pthread_attr_setaffinity_np(&attributes, sizeof *cores, cores) == 0;
        pthread_t id;
        const bool started = ready && pthread_create(&id, &attributes, &SecondThread::run, this) == 0;
        pthread_attr_destroy(&attributes);
        return started;
    }

    static void* run(void* self)
    {
        auto* thread = static_cast<SecondThread*>(self);
        if (thread->haveAllowedCores_)
            pthread_setaffinity_np(pthread_self(), sizeof thread->allowedCores_, &thread->allowedCores_);
        thread->loop();
        return nullptr;
    }

    void loop()
    {
        for (;;) {
            waitForOffer();
            std::uint32_t offered = kOffered;
            if (!state_.compare_exchange_strong(offered, kRunning, std::memory_order_acq_rel))
                continue;  // withdrawn meanwhile
            (*job_)();
            state_.store(kDone, std::memory_order_release);
            state_.notify_one();
        }
    }

    void waitForOffer()
    {
        const auto awakeUntil = std::chrono::steady_clock::now() + kAwakeAfterPass;
        while (std::chrono::steady_clock::now() < awakeUntil) {
            for (int i = 0; i < 256; ++i) {
                if (state_.load(std::memory_order_acquire) == kOffered)
                    return;
                SpinPause();
            }
        }
        for (std::uint32_t state = state_.load(std::memory_order_acquire); state != kOffered;
             state = state_.load(std::memory_order_acquire)) {
            state_.wait(state, std::memory_order_acquire);
        }
    }

    static inline std::atomic<SecondThread*> instance_{nullptr};
    std::atomic<bool> taken_{false};  // by a caller's job, one at a time (also for a pass within a pass)
    std::atomic<std::uint32_t> state_{kIdle};
    const std::function<void()>* job_ = nullptr;
    cpu_set_t allowedCores_{};  // the process's, when known
    bool haveAllowedCores_ = false;
};

}  // namespace

bool WorthASecondThread(std::size_t bytes)
{
    return bytes >= kWorthASecondThread && secondCoreAvailable();
}

void ForRowRanges(std::int32_t rows, std::size_t bytesPerRow,
                  const std::function<void(int part, std::int32_t begin, std::int32_t end)>& work)
{
    if (rows <= 0)
        return;
    if (rows < 2 || !WorthASecondThread(bytesPerRow * static_cast<std::size_t>(rows))) {
        work(0, 0, rows);
        return;
    }
    // The caller's thread takes pieces from the first row on, the second thread from the last
    // row back, until they meet: each works along rows of its own (and pages of its own, which
    // the system fills in as they are first written), and either takes over what the other has
    // not reached.
    const std::int32_t piece = std::max<std::int32_t>(1, rows / kPiecesPerPass);
    std::mutex taking;
    std::int32_t front = 0, back = rows;
    const auto takePieces = [&](int part) {
        for (;;) {
            std::int32_t begin, end;
            {
                const std::lock_guard<std::mutex> lock(taking);
                if (front >= back)
                    return;
                const std::int32_t size = std::min(piece, back - front);
                begin = part == 0 ? front : back - size;
                end = begin + size;
                (part == 0 ? front : back) = part == 0 ? end : begin;
            }
            work(part, begin, end);
        }
    };
    RunConcurrentParts(2, [&](int part, int) { takePieces(part); });
}

void RunConcurrentParts(int parts, const std::function<void(int part, int parts)>& work)
{
    SecondThread* second = parts >= 2 ? SecondThread::instance() : nullptr;
    const std::function<void()> secondPart = [&work] { work(1, 2); };
    if (!second || !second->offer(secondPart)) {
        work(0, 1);
        return;
    }
    work(0, 2);
    second->finish();
}

}  // namespace vrn
