#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/cell.h"
#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

struct ScenicChestRuntimeEntry {
  static constexpr int kQualityPath = 1;
  static constexpr int kQualityScenic = 2;

  int Uid = 0;
  int GridX = 0;
  int GridY = 0;
  int Quality = 0;
  bool RewardClaimed = false;
};

// The chests that lie on the trails to the scenic sites, by id and by cell.
class ScenicChestManager : public Singleton<ScenicChestManager>, public ISave {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  // Null when there is no such chest.
  ScenicChestRuntimeEntry* GetScenicChestRuntimeEntry(int uid) const;
  ScenicChestRuntimeEntry* GetScenicChestRuntimeEntryAtGrid(Cell cell) const;

 private:
  bool IsScenicChestRewardClaimed(int uid) const;
  void ClearRuntime();
  // y counts as unsigned, so that negative cells have keys of their own.
  static std::int64_t PackGridKey(int x, int y) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
                                     static_cast<std::uint32_t>(y));
  }
  std::vector<ScenicChestRuntimeEntry> entries_;  // In saved order.
  std::unordered_map<int, ScenicChestRuntimeEntry*> entryByCoordinateId_;
  std::unordered_map<std::int64_t, ScenicChestRuntimeEntry*> entryByGridKey_;
};

}  // namespace qelmara
