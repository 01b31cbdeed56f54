// Counts the heap allocations of this test binary's thread, to hold the bus to its promise:
// once its buffers have grown, a send allocates nothing, nested sends included.

#include "engine/core/world.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"
#include "tests/support/allocation_counter.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Singleton;
using Kavo::Event::EventData;
using Kavo::Event::EventListener;
using Kavo::Event::EventManager;

TEST(EventSendAllocationTest, SteadyStateSendsAllocateNothing) {
    engine::World world;
    EventManager& bus = Singleton<EventManager>::Instance();
    EventListener outer, inner, second;
    int received = 0;
    outer.ListenForEvent(1, [&](const EventData& data) {
        received += std::get<int>(data);
        bus.SendEvent(2, data);  // one level of nesting
    });
    second.ListenForEvent(1, [&](const EventData&) { ++received; });
    inner.ListenForEvent(2, [&](const EventData&) { ++received; });
    const EventData payload(3);
    bus.SendEvent(1, payload);  // grows the buffers of both depths

    const long before = AllocationsOnThisThread();
    for (int i = 0; i < 100; ++i) bus.SendEvent(1, payload);
    const long allocated = AllocationsOnThisThread() - before;

    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(received, 101 * 5);
}

}  // namespace
