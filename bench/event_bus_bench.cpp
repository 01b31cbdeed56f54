// Sends through the event bus beside plain calls of callbacks of the same shape: the
// difference is the bus's own cost per send (lookup, routing, the listener's table).

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/singleton.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using Kavo::Singleton;
using Kavo::Event::EventData;
using Kavo::Event::EventListener;
using Kavo::Event::EventManager;
using Kavo::Event::EventResult;

EventListener::EventCallback Counter(int& received) {
    return [&received](const EventData& data) -> std::optional<EventResult> {
        received += std::get<int>(data);
        return std::nullopt;
    };
}

// The reference: a loop over `listeners` callbacks, called directly.
void BM_StdFunctionCalls(benchmark::State& state) {
    int received = 0;
    const std::vector<EventListener::EventCallback> callbacks(static_cast<size_t>(state.range(0)), Counter(received));
    const EventData payload(1);
    for (auto _ : state) {
        for (const EventListener::EventCallback& callback : callbacks) benchmark::DoNotOptimize(callback(payload));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_StdFunctionCalls)->ArgName("listeners")->Arg(1)->Arg(16);

void BM_SendEvent(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::World world;
    EventManager& bus = Singleton<EventManager>::Instance();
    int received = 0;
    std::vector<std::unique_ptr<EventListener>> listeners;
    for (int64_t i = 0; i < state.range(0); ++i) {
        listeners.push_back(std::make_unique<EventListener>());
        listeners.back()->ListenForEvent(1, Counter(received));
    }
    const EventData payload(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bus.SendEvent(1, payload));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(received);
}
BENCHMARK(BM_SendEvent)->ArgName("listeners")->Arg(1)->Arg(16);

}  // namespace
