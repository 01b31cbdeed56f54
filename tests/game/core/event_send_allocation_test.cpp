// Counts the heap allocations of this test binary's thread, to hold the bus to its promise:
// once its buffers have grown, a send allocates nothing, nested sends included.

#include "engine/core/world.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
thread_local long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

    const long before = g_allocations;
    for (int i = 0; i < 100; ++i) bus.SendEvent(1, payload);
    const long allocated = g_allocations - before;

    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(received, 101 * 5);
}

}  // namespace
