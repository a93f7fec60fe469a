#pragma once

#include <cstddef>
#include <functional>

/// Threads for work that touches neither the scene nor GL, such as decoding files and searching a level.
namespace engine::workers {

/// The cores that the process may run on.
int count();

/// Calls work(i) for each i from 0 to size - 1, spread over the cores, and returns when all calls have returned.
/// The calls may come in any order and at the same time.
void forEach(std::size_t size, const std::function<void(std::size_t)>& work);

}
