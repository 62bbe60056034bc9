// The largest roll against the bare generator it draws from.
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::int16_t largest = 32767;

void BM_BareGenerator(benchmark::State& state)
{
    roll::RandomSource random;
    random.seed(1);
    for (auto _ : state) {
        for (int i = 0; i < largest; ++i)
            benchmark::DoNotOptimize(random.next());
    }
}
BENCHMARK(BM_BareGenerator)->Unit(benchmark::kMicrosecond);

void BM_LargestRoll(benchmark::State& state)
{
    roll::RandomSource random;
    random.seed(1);
    for (auto _ : state) {
        std::int32_t total =
            roll::RollTotal(largest, largest, largest, largest, [&random] { return random.next(); });
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_LargestRoll)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
