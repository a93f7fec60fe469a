#include "engine/platform/Workers.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine::workers {
namespace {
// Items are handed out in batches, so that cheap ones do not spend their time on the counter.
constexpr std::size_t k_batchesPerThread = 16;
}

int count() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return 1;
    return std::max(CPU_COUNT(&cores), 1);
}

void forEach(std::size_t size, const std::function<void(std::size_t)>& work) {
    const std::size_t threads = std::min<std::size_t>(count(), size);
    if (threads <= 1) {
        for (std::size_t i = 0; i < size; ++i) work(i);
        return;
    }
    const std::size_t batch = std::max<std::size_t>(size / (threads * k_batchesPerThread), 1);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t first = next.fetch_add(batch); first < size; first = next.fetch_add(batch)) {
            for (std::size_t i = first; i < std::min(first + batch, size); ++i) work(i);
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(drain);
    drain();
}

}
