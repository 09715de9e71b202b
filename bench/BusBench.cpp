// One event dispatched on the bus to N bound commands and to N listeners.
#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace vexa::fw;

namespace {

int sink = 0;

template <int I>
struct CountCommand : Command {
    void execute() override { sink += I; }
};

template <int... I>
void bindAll(CommandMap& map, std::integer_sequence<int, I...>) {
    (map.mapEvent<CountCommand<I>>("bench"), ...);
}

template <int N>
void Commands(benchmark::State& state) {
    EventDispatcher bus;
    Injector injector(&bus);
    CommandMap map(bus, injector);
    bindAll(map, std::make_integer_sequence<int, N>{});
    const Event event("bench");
    for (auto _ : state)
        bus.dispatchEvent(event);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * N);
}

void Listeners(benchmark::State& state) {
    EventDispatcher bus;
    for (int i = 0; i < state.range(0); ++i)
        bus.addEventListener("bench", [](const Event&) { ++sink; });
    const Event event("bench");
    for (auto _ : state)
        bus.dispatchEvent(event);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(Commands<1>);
BENCHMARK(Commands<10>);
BENCHMARK(Commands<100>);
BENCHMARK(Listeners)->Arg(1)->Arg(10)->Arg(100);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
