/*
 * Times the save path on a sample world against protobuf's own serialization of the same root:
 * first the encoding alone, then a whole save to disk.
 */
#include <benchmark/benchmark.h>

#include "base/diagnostics/log.h"
#include "compare.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "support/files/temporary_data_dir.h"
#include "support/fresh_game.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

constexpr int kPeople = 20000;
constexpr int kSlot = 1;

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
  // The slot has to be committed before LoadGame can take its root from it.
  saves.CommitRestoredSlot(kSlot, root, msg::SaveSlot());
  saves.LoadGame(kSlot);

  const auto save = [&] {
    if (!saves.SaveGame(kSlot, false)) state.SkipWithError("The save failed.");
  };
  // This measuring save runs before the timed loop, so the first save's cost stays out of the
  // times.
  state.counters["memory_vs_file"] = PeakExtraBytes(save) / static_cast<double>(root.ByteSizeLong());
  // The baseline encodes inside the lambda, so its time covers both encoding and a flushed write.
  Compare(state, save,
          [&] { Files().WriteBytesAndFlush(SaveUtils::SaveDirectory() / NewFileId(), root.SerializeAsString()); });
}

// Compare reports only our side's seconds through SetIterationTime, hence the manual time.
BENCHMARK(SaveEncode)->Setup(StartFreshGame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame)->Setup(StartFreshGame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qelmara
