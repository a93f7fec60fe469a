#include "engine/platform/Workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::workers {
namespace {
// Items are handed out in batches, so that cheap ones do not spend their time on the counter.
constexpr std::size_t k_batchesPerThread = 16;

/// A fixed set of threads that take jobs in the order they came. Once told to stop, they finish the queue and end.
class Pool {
public:
    explicit Pool(std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) threads.emplace_back([this] { serve(); });
    }

    ~Pool() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        threads.clear();  // joins them, before the queue and its lock go
    }

    void post(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(job));
        }
        wake.notify_one();
    }

    std::size_t size() const { return threads.size(); }

private:
    void serve() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping || !queue.empty(); });
                if (queue.empty()) return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

/// The thread that asks for work does some of it too.
Pool& pool() {
    static Pool instance(std::max(count() - 1, 1));
    return instance;
}

/// What the threads of one forEach share. A helper that starts after every item was taken finds nothing to do and
/// leaves it at once, so the caller waits only for items, never for a helper stuck behind other jobs.
struct Sweep {
    Sweep(std::size_t size, std::size_t batch) : size(size), batch(batch) {}

    void drain(const std::function<void(std::size_t)>& work) {
        for (std::size_t first = next.fetch_add(batch); first < size; first = next.fetch_add(batch)) {
            const std::size_t last = std::min(first + batch, size);
            for (std::size_t i = first; i < last; ++i) work(i);
            const std::scoped_lock lock(mutex);
            done += last - first;
            if (done == size) allDone.notify_all();
        }
    }

    void waitForAll() {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return done == size; });
    }

    const std::size_t size;
    const std::size_t batch;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable allDone;
    std::size_t done = 0;
};
}

int count() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

void post(std::function<void()> job) {
    pool().post(std::move(job));
}

void forEach(std::size_t size, const std::function<void(std::size_t)>& work) {
    const std::size_t helpers = size > 1 && count() > 1 ? std::min(pool().size(), size - 1) : 0;
    if (helpers == 0) {
        for (std::size_t i = 0; i < size; ++i) work(i);
        return;
    }
    const std::size_t batch = std::max<std::size_t>(size / ((helpers + 1) * k_batchesPerThread), 1);
    const auto sweep = std::make_shared<Sweep>(size, batch);
    for (std::size_t helper = 0; helper < helpers; ++helper) post([sweep, &work] { sweep->drain(work); });
    sweep->drain(work);
    sweep->waitForAll();
}

}
