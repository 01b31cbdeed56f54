// A send through the event bus to one listener, beside a plain call of a callback of the same
// shape: the difference is the bus's own cost per send (lookup, snapshot copy, routing).

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

using Kavo::Singleton;
using Kavo::Event::EventData;
using Kavo::Event::EventListener;
using Kavo::Event::EventManager;
using Kavo::Event::EventResult;

void BM_StdFunctionCall(benchmark::State& state) {
    int received = 0;
    const EventListener::EventCallback callback = [&received](const EventData& data) -> std::optional<EventResult> {
        received += std::get<int>(data);
        return std::nullopt;
    };
    const EventData payload(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback(payload));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_StdFunctionCall);

void BM_SendEventToOneListener(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    EventManager& bus = Singleton<EventManager>::Instance();
    EventListener listener;
    int received = 0;
    listener.ListenForEvent(1, [&received](const EventData& data) -> std::optional<EventResult> {
        received += std::get<int>(data);
        return std::nullopt;
    });
    const EventData payload(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.SendEvent(1, payload));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_SendEventToOneListener);

}  // namespace
