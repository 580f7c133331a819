/*
 * Buries a dead person at one of two levels, a grand funeral that costs items and brings
 * influence, or a free place in the clan shrine. RoleProtocol::Funeral checks the role and chooses
 * the level, and both paths meet in Bury, which records the burial and then refreshes the death
 * notice.
 */
#include <fmt/format.h>

#include <vector>

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

void Bury(RoleBasic& role, int level) {
  FuneralTombstoneUtils::Bury(role, level);
  JoyfulNewsManager::Instance().NotifyDeathRedDotChanged();
}

bool HoldGrandFuneral(RoleBasic& role) {
  // Payment comes first, so a failed one leaves the role unburied and the choice still open.
  if (!ItemProtocol::TryPay(GlobalDefines::风光大葬消耗)) return false;

  Bury(role, GlobalDefines::风光大葬);
  // Prestige is not kept in the inventory: it is the family's influence.
  if (Family* family = FamilyManager::Instance().myFamily())
    family->ModifyInfluence(GlobalDefines::风光大葬家族威望奖励);
  ShowTips(fmt::format("已风光大葬，家族威望+{0}", GlobalDefines::风光大葬家族威望奖励));
  PlayRewardSound();
  return true;
}

void BuryInClanShrine(RoleBasic& role) {
  Bury(role, GlobalDefines::葬入族祠);
  ShowTips("已葬入族祠");
  PlayRewardSound();
}

}  // namespace

bool RoleProtocol::Funeral(RoleId roleId, int funeralLevel) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || !role->isDead()) return false;
  // Tested before the level is looked at, so a second request is not charged.
  if (role->IsFuneralComplete()) return Refuse("该角色已办理后事");

  if (funeralLevel == GlobalDefines::风光大葬) return HoldGrandFuneral(*role);
  // An unknown level returns false without a message and records nothing.
  if (funeralLevel != GlobalDefines::葬入族祠) return false;
  BuryInClanShrine(*role);
  return true;
}

}  // namespace qelmara
