/*
 * Checks that events keep their order and stay usable while their own handlers attach, detach or
 * even destroy them during a notification.
 */
#include "core/Events.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(Events, HandlersMayChangeTheEventWhileItFires) {
    Events::Event<void> event;
    std::vector<std::string> calls;
    event.attach([&] {
        calls.push_back("first");
        // Ids count up from 0, so this is the third handler, which hasn't run yet.
        event.detach(2);
        event.attach([&] { calls.push_back("late"); });
    });
    event.attach([&, name = std::string("one that is long enough for the heap")] {
        // The handler detaches itself and then reads its captured string, so its captures must
        // survive until it returns.
        event.detach(1);
        calls.push_back(name.substr(0, 3));
    });
    event.attach([&] { calls.push_back("detached"); });
    event.attach([&] { calls.push_back("last"); });

    event.notify();

    EXPECT_THAT(calls, ElementsAre("first", "one", "last", "late"));
    EXPECT_FALSE(event.detach(1));
    event.reset();
    // The five handlers above took ids 0 to 4, and reset() doesn't restart the count.
    EXPECT_EQ(event.attach([] {}), 5);
}

TEST(Events, PrioritiesRunLowestAndNewestFirstAndEachOnce) {
    Events::PriorityEvent<bool> event;
    std::vector<int> calls;
    const auto record = [&](int label) {
        return [&, label](bool) {
            calls.push_back(label);
            // Adds to the priority being run; no handler may be skipped or repeated for it.
            if (label == 3) event.attach([](bool) { return true; }, 10);
            return true;
        };
    };
    event.attach(record(1), 10);
    event.attach(record(2), 5);
    event.attach(record(3), 10);

    event.notify(true);

    EXPECT_THAT(calls, ElementsAre(2, 3, 1));
}

TEST(Events, ASubscriptionEndsWithItsHolderAndMayOutliveItsEvent) {
    auto event = std::make_unique<Events::Event<void, int>>();
    int sum = 0;
    const Events::Subscription kept = event->subscribe([&](int value) { sum += value; });
    {
        const Events::Subscription dropped = event->subscribe([&](int) { sum = -100; });
    }
    // Destroys the event in mid-notification: the next handler must not run, and kept ends later
    // without its event.
    event->attach([&](int) { event.reset(); });
    event->attach([&](int) { sum = -200; });

    event->notify(3);

    EXPECT_EQ(sum, 3);
}
