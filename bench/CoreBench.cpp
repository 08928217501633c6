/*
 * Times TextToInt and CalcCommand in-process with Google Benchmark. Each captured case passes its
 * own named input to one of the two timing functions, and DoNotOptimize keeps the compiler from
 * dropping calls whose results go unused.
 */
#include "CalcCommand.h"
#include "TextToInt.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_TextToInt(benchmark::State& state, std::string text) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vendaro::TextToInt(text));
}
BENCHMARK_CAPTURE(BM_TextToInt, decimal, std::string("90"));
BENCHMARK_CAPTURE(BM_TextToInt, negative_hex, std::string("-$5A"));
BENCHMARK_CAPTURE(BM_TextToInt, max, std::string("2147483647"));
BENCHMARK_CAPTURE(BM_TextToInt, bad, std::string("5,0"));

// The inputs are built before the loop starts, so their construction stays out of the measured
// time.
void BM_CalcCommand(benchmark::State& state, vendaro::CalcInputTexts inputs) {
    for (auto _ : state)
        benchmark::DoNotOptimize(vendaro::CalcCommand(0, inputs));
}
BENCHMARK_CAPTURE(BM_CalcCommand, defaults, vendaro::CalcInputTexts{"90", "50", "4", "4", "100"});
BENCHMARK_CAPTURE(BM_CalcCommand, message_no_copy,
                  vendaro::CalcInputTexts{"500", "50", "4", "4", "100"});
BENCHMARK_CAPTURE(BM_CalcCommand, message_bad_width,
                  vendaro::CalcInputTexts{"abc", "50", "4", "4", "100"});

} // namespace
