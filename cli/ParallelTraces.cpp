#include "ParallelTraces.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace cli {

namespace {

constexpr std::size_t EntriesPerJob = 8;
constexpr std::size_t CacheLine = 64;

// A place to sleep until a condition another thread makes true, where nobody takes a lock
// while nobody sleeps. The sleeper counts itself before it looks at the condition; the
// waker makes the condition true before it looks for sleepers. Both are sequentially
// consistent, so one of them always sees the other, and the waker takes the lock before it
// wakes, so a sleeper that has looked is waiting by then.
//
// One sleeper is woken at a time: until it is up, more calls to WakeOne wake nobody, so that
// a thread handing out work does not pay for a wake-up with every piece. The one woken looks
// for work itself and wakes the next sleeper when it finds more than it takes.
class Wakeup {
  public:
    template <class Condition> void WaitUntil(Condition ready) {
        std::unique_lock lock(mutex_);
        sleepers_.fetch_add(1);
        while (!ready()) {
            condition_.wait(lock);
            waking_.store(false);
        }
        sleepers_.fetch_sub(1);
    }

    [[nodiscard]] bool HasSleepers() const { return sleepers_.load() > 0; }

    void WakeOne() {
        if (!HasSleepers() || waking_.load()) {
            return;
        }
        const std::lock_guard lock(mutex_);
        // Under the lock a counted sleeper is waiting, so the one notified clears the mark.
        if (sleepers_.load() > 0 && !waking_.load()) {
            waking_.store(true);
            condition_.notify_one();
        }
    }

    void WakeAll() {
        if (HasSleepers()) {
            const std::lock_guard lock(mutex_);
            condition_.notify_all();
        }
    }

  private:
    std::mutex mutex_;
    std::condition_variable condition_;
    std::atomic<int> sleepers_ = 0;
    std::atomic<bool> waking_ = false; // a sleeper has been notified and is not up yet
};

// One entry in flight. Who owns it follows from the counters: the reader fills a slot
// beyond the entries published, the worker that claimed an entry traces it, and the writer
// writes it once it is done and frees it by counting it written.
struct alignas(CacheLine) Slot {
    std::string file;
    std::optional<std::string> refusal;
    FileOutcome outcome;
    std::exception_ptr failure;
    std::atomic<bool> done = false;
};

// Counters on lines of their own, so that the threads changing one do not slow those
// reading another.
struct alignas(CacheLine) Counter {
    std::atomic<std::uint64_t> value = 0;
};

constexpr std::uint64_t NoEntry = std::numeric_limits<std::uint64_t>::max();

class Pipeline {
  public:
    Pipeline(const OrderedRun& run, int jobs)
        : run_(run), jobs_(static_cast<std::size_t>(std::clamp(jobs, 1, MaxJobs))),
          slots_(jobs_ * EntriesPerJob) {}
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    ~Pipeline() {
        stop();
        joinAll();
    }

    void Run() {
        reader_ = std::thread([this] { read(); });
        write();
        stop();
        joinAll();
        if (readFailure_) {
            std::rethrow_exception(readFailure_);
        }
    }

  private:
    Slot& slot(std::uint64_t entry) { return slots_[entry % slots_.size()]; }

    void stop() {
        stopped_.store(true);
        workPublished_.WakeAll();
        spaceFreed_.WakeAll();
        resultDone_.WakeAll();
    }

    void joinAll() {
        if (reader_.joinable()) {
            reader_.join();
        }
        for (std::thread& worker : workers_) { // no more are started once the reader ended
            if (worker.joinable()) {
                worker.join();
            }
        }
    }

    // On the reader's thread.
    void read() {
        try {
            run_.source([this](ListEntry&& entry) { return submit(std::move(entry)); });
        } catch (...) {
            readFailure_ = std::current_exception();
            stopped_.store(true);
        }
        inputEnded_.store(true);
        workPublished_.WakeAll();
        resultDone_.WakeAll();
    }

    bool submit(ListEntry&& entry) {
        const std::uint64_t entryNumber = published_.value.load();
        const auto inFlight = [&] { return entryNumber - written_.value.load(); };
        if (inFlight() == slots_.size()) {
            // Waits for half the slots, not for one, so that the reader wakes seldom.
            spaceFreed_.WaitUntil(
                [&] { return stopped_.load() || inFlight() <= slots_.size() / 2; });
        }
        if (stopped_.load()) {
            return false;
        }
        Slot& next = slot(entryNumber);
        next.refusal = std::move(entry.refusal);
        next.file = std::move(entry.name);
        published_.value.store(entryNumber + 1);
        if (workPublished_.HasSleepers()) {
            workPublished_.WakeOne();
        } else if (workers_.size() < jobs_) {
            workers_.emplace_back([this] { work(); });
        }
        return true;
    }

    // On a worker's thread: claims published entries one at a time, in their order, and
    // traces them, until the input ends.
    void work() {
        for (;;) {
            std::uint64_t claimed = taken_.value.load();
            if (stopped_.load()) {
                return;
            }
            if (claimed == published_.value.load()) {
                if (inputEnded_.load()) {
                    // The last entries may have come just before the end was said.
                    if (taken_.value.load() == published_.value.load()) {
                        return;
                    }
                    continue;
                }
                workPublished_.WaitUntil([this] {
                    return stopped_.load() || inputEnded_.load() ||
                           taken_.value.load() < published_.value.load();
                });
                continue;
            }
            if (!taken_.value.compare_exchange_weak(claimed, claimed + 1)) {
                continue;
            }
            if (claimed + 1 < published_.value.load()) {
                workPublished_.WakeOne(); // more than this worker takes
            }
            Slot& taken = slot(claimed);
            traceSlot(taken);
            taken.done.store(true);
            if (writerWaitsFor_.load() == claimed) {
                resultDone_.WakeOne();
            }
        }
    }

    void traceSlot(Slot& taken) {
        FileOutcome& outcome = taken.outcome;
        if (taken.refusal) {
            outcome.output.clear();
            outcome.errors.assign(1, std::move(*taken.refusal));
            outcome.file = false;
            return;
        }
        outcome.file = true;
        try {
            run_.trace(taken.file, outcome);
        } catch (...) {
            taken.failure = std::current_exception();
        }
    }

    // On the calling thread: writes done entries in their order, as many as are done at
    // a time.
    void write() {
        for (;;) {
            const std::uint64_t next = written_.value.load();
            const auto ready = [&] {
                const std::uint64_t published = published_.value.load();
                return stopped_.load() || (next < published && slot(next).done.load()) ||
                       (inputEnded_.load() && next == published_.value.load());
            };
            if (!ready()) {
                writerWaitsFor_.store(next);
                resultDone_.WaitUntil(ready);
                writerWaitsFor_.store(NoEntry);
            }
            const std::uint64_t published = published_.value.load();
            if (stopped_.load() || next == published) {
                return;
            }
            bool going = true;
            std::uint64_t entry = next;
            for (; going && entry < published && slot(entry).done.load(); ++entry) {
                Slot& written = slot(entry);
                if (written.failure) {
                    std::rethrow_exception(std::exchange(written.failure, nullptr));
                }
                going = run_.write(written.outcome);
                written.done.store(false);
            }
            written_.value.store(entry);
            if (published_.value.load() - entry <= slots_.size() / 2) {
                spaceFreed_.WakeOne();
            }
            if (!going) {
                return;
            }
        }
    }

    const OrderedRun& run_;
    const std::size_t jobs_;
    std::vector<Slot> slots_;
    std::thread reader_;
    std::vector<std::thread> workers_; // started and changed on the reader's thread only
    std::exception_ptr readFailure_;   // set on the reader's thread, read once it ended

    Counter published_; // entries the source gave, their slots filled
    Counter taken_;     // entries claimed by the workers
    Counter written_;   // entries written and their slots free again
    std::atomic<std::uint64_t> writerWaitsFor_ = NoEntry;
    std::atomic<bool> inputEnded_ = false;
    std::atomic<bool> stopped_ = false;
    Wakeup workPublished_;
    Wakeup spaceFreed_;
    Wakeup resultDone_;
};

} // namespace

void RunInOrder(const OrderedRun& run, int jobs) {
    Pipeline pipeline(run, jobs);
    pipeline.Run();
}

int UsableProcessors() {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    if (sched_getaffinity(0, sizeof processors, &processors) != 0) {
        return 1;
    }
    return std::max(1, CPU_COUNT(&processors));
}

} // namespace cli
