/*
 * Prices the slots of rest at home by doubling, and holds the results at the int maximum once they
 * grow too large.
 */
#include "gameplay/butlers/home_rest_helper.h"

#include <cstdint>
#include <limits>

#include "base/text.h"

namespace qelmara {
namespace {

constexpr int kMaxShift = 19;
constexpr int kCap = std::numeric_limits<int>::max();

}  // namespace

int HomeRestHelper::GetSlotAnnualCost(int slotIndex) {
  if (slotIndex < 0) return 0;
  // Slot 19 costs 1000 << 19 = 524288000; later slots skip the shift and report the cap.
  if (slotIndex > kMaxShift) return kCap;
  return BaseAnnualCost << slotIndex;
}

int HomeRestHelper::GetTotalAnnualCost(int memberCount) {
  // Summed in 64 bits so that adding a capped slot cannot wrap. Three members cost 1000 + 2000 +
  // 4000 = 7000.
  std::int64_t total = 0;
  for (int slot = 0; slot < memberCount; ++slot) {
    total += GetSlotAnnualCost(slot);
    if (total > kCap - 1) return kCap;
  }
  return static_cast<int>(total);
}

std::string HomeRestHelper::FormatSlotCostText(int slotIndex) {
  return FormatText("{0} <sprite name=\"Emoji_1\"> / 年", GetSlotAnnualCost(slotIndex));
}

}  // namespace qelmara
