// Speed of the saved game's digest text over a check text of saved-game size and over a longer text.
#include <benchmark/benchmark.h>

#include <string>

#include "util/functions.h"

namespace {

std::string SampleText(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i)
    text += static_cast<char>('0' + i * 7 % 43);
  return text;
}

void BM_Md5Text(benchmark::State& state) {
  const std::string text = SampleText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(sudoku::Md5Text(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

BENCHMARK(BM_Md5Text)->Arg(180)->Arg(4096);

}  // namespace
