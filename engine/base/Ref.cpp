#include "engine/base/Ref.h"

#include <limits>
#include <vector>

#include "engine/base/Lasting.h"

namespace engine {
namespace {
// Far from zero, so that a destructor which takes and drops a Ref to its own object does not delete it again.
constexpr int k_beingDestroyed = std::numeric_limits<int>::max() / 2;

using Pool = std::vector<Ref<const Counted>>;
Lasting<Pool> s_pool;
}

void Counted::release() const {
    if (--references > 0) return;
    references = k_beingDestroyed;
    delete this;
}

void autorelease(const Counted* object) {
    s_pool->emplace_back(object);
}

void drainAutoreleased() {
    // A destructor may autorelease more.
    while (!s_pool->empty()) std::exchange(*s_pool, {});
}

}
