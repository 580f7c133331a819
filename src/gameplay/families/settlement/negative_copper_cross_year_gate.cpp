#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "base/game_reset.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/items/item_manager.h"

namespace qelmara {
namespace {

bool pendingStarvationPenalty = false;
const ForgetWithGame forget([] { pendingStarvationPenalty = false; });

int Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

}  // namespace

// The year's sale that waits on the estate is collected before the year ends, so it counts.
bool NegativeCopperCrossYearGate::IsCopperNegative() {
  return std::int64_t{Copper()} + BuildManager::Instance().UncollectedSaleCopperCount() < 0;
}

void NegativeCopperCrossYearGate::TryConfirmInsistCrossYear(Action onContinue) {
  // Each attempt answers for itself: what an abandoned one armed is void.
  ClearPendingStarvationPenalty();
  if (!IsCopperNegative()) {
    Invoke(onContinue);
    return;
  }

  const auto insist = [onContinue = std::move(onContinue)] {
    MarkPendingStarvationPenalty();
    Invoke(onContinue);
  };
  const std::string warning = fmt::format(
      "府库亏空（当前铜币 {}）。坚持跨年将在年末随机饿死一名族人；"
      "若仅余族长，族长亦会饿死并游戏结束。是否坚持跨年？",
      Copper());
  NotifyManager::Instance().Notify("府库亏空", warning, "取消跨年", "坚持跨年", insist);
}

bool NegativeCopperCrossYearGate::PendingStarvationPenalty() { return pendingStarvationPenalty; }
void NegativeCopperCrossYearGate::MarkPendingStarvationPenalty() { pendingStarvationPenalty = true; }
void NegativeCopperCrossYearGate::ClearPendingStarvationPenalty() { pendingStarvationPenalty = false; }

}  // namespace qelmara
