/*
 * Claims a scenic chest for the player's family in one step: it marks the runtime entry, adds
 * influence, shows a tip and plays a sound. The claim reaches the save data when
 * ScenicChestManager::Save next runs.
 */
#include "gameplay/map/scenic_chests/scenic_chest_protocol.h"

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"

namespace qelmara {

bool ScenicChestProtocol::ClaimScenicChest(int uid) {
  auto* chest = ScenicChestManager::Instance().GetScenicChestRuntimeEntry(uid);
  Family* family = FamilyManager::Instance().myFamily();
  if (chest == nullptr || chest->RewardClaimed || family == nullptr) return false;

  const bool isAtSite = chest->Quality == ScenicChestRuntimeEntry::kQualityScenic;
  const int influence = (isAtSite ? GlobalDefines::风景宝箱品质2奖励 : GlobalDefines::风景宝箱品质1奖励).Count;
  chest->RewardClaimed = true;
  // Read before the influence changes, so the text describes the state before this reward.
  const std::string capped = family->DescribeInfluenceCap();
  family->ModifyInfluence(influence);
  ShowTips(capped.empty() ? fmt::format("获得 {0} 点家族威望", influence) : capped);
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
