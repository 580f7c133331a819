#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>

namespace qelmara {

template <typename Action>
double Seconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The allocator keeps small freed blocks aside and sorts them out at the next large request, which would be the
// other side's: a request past the small sizes makes each side pay for what it freed itself.
inline void SettleFreedBlocks() {
  void* block = std::malloc(4096);
  benchmark::DoNotOptimize(block);
  std::free(block);
}

// Runs ours and the plain baselines in turn, so that all meet the same load on the machine. `plainForm`, when given, is
// a second baseline, `vs_plain_form`.
template <typename Ours, typename Plain, typename PlainForm>
void Compare(benchmark::State& state, Ours ours, Plain plain, PlainForm plainForm) {
  constexpr bool kHasPlainForm = !std::is_null_pointer_v<PlainForm>;
  double oursTotal = 0;
  double plainTotal = 0;
  double plainFormTotal = 0;
  for (auto _ : state) {
    plainTotal += Seconds([&] {
      plain();
      SettleFreedBlocks();
    });
    if constexpr (kHasPlainForm) {
      plainFormTotal += Seconds([&] {
        plainForm();
        SettleFreedBlocks();
      });
    }
    const double seconds = Seconds([&] {
      ours();
      SettleFreedBlocks();
    });
    oursTotal += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_plain"] = oursTotal / plainTotal;
  if constexpr (kHasPlainForm) state.counters["vs_plain_form"] = oursTotal / plainFormTotal;
}

template <typename Ours, typename Plain>
void Compare(benchmark::State& state, Ours ours, Plain plain) {
  Compare(state, ours, plain, nullptr);
}

inline double StatusBytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != label) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes * 1024;
}

// How far the process grows while `action` runs.
template <typename Action>
double PeakExtraBytes(Action action) {
  malloc_trim(0);                                   // Or freed memory would be reused unseen.
  std::ofstream("/proc/self/clear_refs") << "5\n";  // Resets the high-water mark.
  const double before = StatusBytes("VmRSS:");
  action();
  return StatusBytes("VmHWM:") - before;
}

}  // namespace qelmara
