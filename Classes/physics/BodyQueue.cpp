/*
 * Funnels body changes through submit, which queues them while a Hold lives and otherwise applies
 * them at once inside a Batch. Two nesting counters decide when flush may drain the shared queue.
 * Ending a Hold only lowers its counter, so what waits runs at the next flush or when the last
 * Batch ends.
 */
#include "physics/BodyQueue.h"

#include "physics/BodyBuilder.h"

#include <deque>

namespace {

struct Change {
    const b2Body* body;
    std::function<void()> apply;
    bool switchesBody = false;
};

std::deque<Change> g_changes;
int g_holds = 0;
int g_batches = 0;

void submit(Change change) {
    if (BodyQueue::isHeld()) return g_changes.push_back(std::move(change));
    const BodyQueue::Batch batch;
    change.apply();
}

bool hasFixture(const b2Body* body, const b2Fixture* wanted) {
    const b2Fixture* fixture = body->GetFixtureList();
    while (fixture && fixture != wanted) fixture = fixture->GetNext();
    return fixture != nullptr;
}

}  // namespace

BodyQueue::Hold::Hold() {
    ++g_holds;
}

BodyQueue::Hold::~Hold() {
    --g_holds;
}

BodyQueue::Batch::Batch() {
    ++g_batches;
}

BodyQueue::Batch::~Batch() {
    --g_batches;
    flush();
}

bool BodyQueue::isHeld() {
    return g_holds > 0;
}

void BodyQueue::run(std::function<void()> change) {
    run(nullptr, std::move(change));
}

void BodyQueue::run(b2Body* body, std::function<void()> change) {
    submit({body, std::move(change)});
}

void BodyQueue::setEnabled(b2Body* body, bool enabled) {
    // A newer switch replaces one still waiting: on, then off during a hold leaves just the off,
    // at the back.
    std::erase_if(g_changes, [body](const Change& change) { return change.body == body && change.switchesBody; });
    submit({body, [body, enabled] { body->SetEnabled(enabled); }, true});
}

void BodyQueue::destroyFixture(b2Fixture* fixture) {
    b2Body* body = fixture->GetBody();
    run(body, [body, fixture] {
        // An earlier change may have destroyed the fixture, so its pointer is only compared, not
        // read.
        if (!hasFixture(body, fixture)) return;
        body->DestroyFixture(fixture);
        ensureMass(body);
    });
}

void BodyQueue::flush() {
    if (isHeld() || g_batches > 0) return;
    // Counting as a batch keeps a change that ends a Batch of its own from draining the queue
    // recursively.
    ++g_batches;
    while (!g_changes.empty()) {
        // Taken out before it runs, because apply may add to the queue or erase from it.
        const Change change = std::move(g_changes.front());
        g_changes.pop_front();
        change.apply();
    }
    --g_batches;
}

void BodyQueue::forget(const b2Body* body) {
    std::erase_if(g_changes, [body](const Change& change) { return change.body == body; });
}
