// Reading a number is linear in the length of the entry's text.
#include "roll/number.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

namespace {

// Each text holds `length` characters in all.
std::string Text(std::size_t length, char fill, std::string_view start, std::string_view end = {})
{
    std::string text(length, fill);
    text.replace(0, start.size(), start);
    text.replace(length - end.size(), end.size(), end);
    return text;
}
std::string Digits(std::size_t length) { return Text(length, '7', ""); }
std::string Fraction(std::size_t length) { return Text(length, '7', "0."); }
std::string Blanks(std::size_t length) { return Text(length, ' ', "", "5"); }
std::string Junk(std::size_t length) { return Text(length, 'x', "5"); }
// Full-width digits, as a CJK input method types them: three bytes each.
std::string FullWidth(std::size_t length)
{
    std::string text;
    while (text.size() + 3 <= length)
        text += "７";
    return text + std::string(length - text.size(), ' ');
}

template <std::string (*Make)(std::size_t)>
void BM_ReadNumber(benchmark::State& state)
{
    const std::string text = Make(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(roll::ReadNumber(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK_TEMPLATE(BM_ReadNumber, Digits)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK_TEMPLATE(BM_ReadNumber, Fraction)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK_TEMPLATE(BM_ReadNumber, Blanks)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK_TEMPLATE(BM_ReadNumber, FullWidth)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Complexity();
BENCHMARK_TEMPLATE(BM_ReadNumber, Junk)->RangeMultiplier(32)->Range(1 << 10, 1 << 20)->Complexity();

} // namespace

BENCHMARK_MAIN();
