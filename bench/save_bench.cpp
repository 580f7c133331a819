#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>

#include "base/log.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "support/sample_save.h"
#include "support/temporary_data_dir.h"

namespace qelmara {
namespace {

constexpr int kPeople = 20000;
constexpr int kSlot = 1;

template <typename Action>
double Seconds(Action action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs the two in turn, so that both meet the same load on the machine.
template <typename Ours, typename Plain>
void Compare(benchmark::State& state, Ours ours, Plain plain) {
  double oursTotal = 0;
  double plainTotal = 0;
  for (auto _ : state) {
    plainTotal += Seconds(plain);
    const double seconds = Seconds(ours);
    oursTotal += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["vs_plain"] = oursTotal / plainTotal;
}

double StatusBytes(const std::string& label) {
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

void SaveEncode(benchmark::State& state) {
  const msg::GameMainData root = SampleSave(kPeople);
  Compare(
      state, [&] { benchmark::DoNotOptimize(SaveUtils::SerializeToBytes(root)); },
      [&] { benchmark::DoNotOptimize(root.SerializeAsString()); });
}

// With no managers to take the records out, the loaded root is what each save writes.
void SaveGame(benchmark::State& state) {
  const TemporaryDataDir dataDir;
  SetPrintedLogLevel(LogLevel::Error);
  const msg::GameMainData root = SampleSave(kPeople);
  SaveManager& saves = SaveManager::Instance();
  saves.Init({});
  saves.SetGameplay(nullptr);
  saves.CommitRestoredSlot(kSlot, root, msg::SaveSlot());
  saves.LoadGame(kSlot);

  const auto save = [&] {
    if (!saves.SaveGame(kSlot, false)) state.SkipWithError("The save failed.");
  };
  state.counters["memory_vs_file"] = PeakExtraBytes(save) / static_cast<double>(root.ByteSizeLong());
  Compare(state, save,
          [&] { Files().WriteBytesAndFlush(SaveUtils::SaveDirectory() / NewFileId(), root.SerializeAsString()); });
}

BENCHMARK(SaveEncode)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
