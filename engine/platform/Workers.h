#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// Threads for work that touches neither the scene nor GL, such as decoding files and searching a level. They are
/// a fixed few, started on first use and joined when the program ends.
namespace engine::workers {

/// The cores that the process may run on.
int count();

/// Queues the job for the next free thread of the pool.
void post(std::function<void()> job);

/// Runs the task on a thread of the pool; the future holds its result, or what it threw.
template <class Task>
std::future<std::invoke_result_t<Task>> submit(Task task) {
    using Packaged = std::packaged_task<std::invoke_result_t<Task>()>;
    auto packaged = std::make_shared<Packaged>(std::move(task));
    std::future<std::invoke_result_t<Task>> result = packaged->get_future();
    post([packaged] { (*packaged)(); });
    return result;
}

/// Calls work(i) for each i from 0 to size - 1, on this thread and the pool's, and returns when all calls have
/// returned. The calls may come in any order and at the same time.
void forEach(std::size_t size, const std::function<void(std::size_t)>& work);

}
