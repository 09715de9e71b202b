// One event dispatched on the bus to N bound commands, to N listeners and to N typed listeners
// (listen<E>, which checks the event's class before it calls): Typed/Listeners is the cost of the check.
#include "framework/CommandMap.h"
#include "framework/EventDispatcher.h"
#include "framework/Injector.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace vexa::fw;

namespace {

// The handlers add to this shared counter and each benchmark passes it to DoNotOptimize(), so
// their work has a result the compiler must keep.
int sink = 0;

template <int I>
struct CountCommand : Command {
    void execute() override { sink += I; }
};

// The fold expands to one mapEvent() call per index, in rising order: three indices bind the
// commands for 0, 1 and 2. The sequence argument is unnamed because its type alone carries the
// indices.
template <int... I>
void bindAll(CommandMap& map, std::integer_sequence<int, I...>) {
    (map.mapEvent<CountCommand<I>>("bench"), ...);
}

// N is a template parameter rather than an Arg() value because the command types must be known at
// compile time.
template <int N>
void Commands(benchmark::State& state) {
    EventDispatcher bus;
    Injector injector(&bus);
    CommandMap map(bus, injector);
    bindAll(map, std::make_integer_sequence<int, N>{});
    // Built once outside the loop, so the timed part is the dispatch alone.
    const Event event("bench");
    for (auto _ : state)
        bus.dispatchEvent(event);
    benchmark::DoNotOptimize(sink);
    // Items are handler calls, not dispatches: 1000 iterations with N = 10 count as 10000, which
    // keeps the rates comparable between sizes.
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

// Carries a member that Event lacks, so a listener must establish the event's class before it can
// read the weight.
struct BenchEvent : EventOf<BenchEvent> {
    using EventOf::EventOf;
    int weight = 1;
};

// Does with a dynamic_cast in the listener what TypedListeners leaves to listen(), so the two can
// be set side by side.
void UntypedListeners(benchmark::State& state) {
    EventDispatcher bus;
    for (int i = 0; i < state.range(0); ++i)
        bus.addEventListener("bench", [](const Event& e) {
            if (auto* b = dynamic_cast<const BenchEvent*>(&e)) sink += b->weight;
        });
    const BenchEvent event("bench");
    for (auto _ : state)
        bus.dispatchEvent(event);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void TypedListeners(benchmark::State& state) {
    EventDispatcher bus;
    for (int i = 0; i < state.range(0); ++i)
        bus.listen<BenchEvent>("bench", [](const BenchEvent& e) { sink += e.weight; });
    const BenchEvent event("bench");
    for (auto _ : state)
        bus.dispatchEvent(event);
    benchmark::DoNotOptimize(sink);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// The sizes match the Arg() values below, so commands and listeners can be compared at the same N.
BENCHMARK(Commands<1>);
BENCHMARK(Commands<10>);
BENCHMARK(Commands<100>);
BENCHMARK(Listeners)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(UntypedListeners)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(TypedListeners)->Arg(1)->Arg(10)->Arg(100);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
