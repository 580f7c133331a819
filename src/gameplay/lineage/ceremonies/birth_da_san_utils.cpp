/*
 * Works out how many birth rites are allowed this year, how many remain and what the next is
 * called. Babies born together are treated as one: the highest count among them stands for all.
 */
#include "gameplay/lineage/ceremonies/birth_da_san_utils.h"

#include <algorithm>
#include <optional>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr const char* kStageTitles[] = {"一打聪明",     "二打伶俐",     "三打明明白白",
                                        "四打顺顺当当", "五打平平安安", "六打健健康康"};

// Nothing when none of the babies exists.
std::optional<int> MostRitesReceived(std::span<const RoleId> babyRoleIds) {
  std::optional<int> most;
  for (const RoleId id : babyRoleIds) {
    if (const RoleBasic* baby = RoleManager::Instance().GetRole(id))
      most = std::max(most.value_or(0), baby->daSanCount());
  }
  return most;
}

}  // namespace

// The limit depends on this year's news, so it is read afresh on each call and not kept.
int BirthDaSanUtils::GetMaxCount() {
  return JoyfulNewsManager::Instance().IsBirthDaSanEnhancedThisYear() ? GlobalDefines::洗三加强最大次数
                                                                      : GlobalDefines::洗三最大次数;
}

int BirthDaSanUtils::GetRemaining(std::span<const RoleId> babyRoleIds) {
  // With a limit of 3 and babies at 2 and 1, one rite remains.
  return babyRoleIds.empty() ? 0 : GetMaxCount() - MostRitesReceived(babyRoleIds).value_or(0);
}

std::string BirthDaSanUtils::GetStageTitle(std::span<const RoleId> babyRoleIds) {
  const std::optional<int> received = MostRitesReceived(babyRoleIds);
  // The number received is also the index of the next title: 0 gives the first, 5 the sixth, and 6
  // gives empty text.
  return received && *received < CountOf(kStageTitles) ? kStageTitles[*received] : "";
}

}  // namespace qelmara
