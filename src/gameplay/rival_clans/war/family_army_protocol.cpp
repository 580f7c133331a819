/*
 * Lets the player pay to fill the clan's troops to the cap, checking everything before the price
 * is taken.
 */
#include "gameplay/rival_clans/war/family_army_protocol.h"

#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/rival_clans/war/family_army_helper.h"

namespace qelmara {

// A clan without an estate, or with a cap of 0, also counts as full and is refused.
Refusal FamilyArmyProtocol::QuickFillRefusal(const Family* family) {
  if (FamilyArmyHelper::IsTroopFull(family)) return "部曲已满";
  return std::nullopt;
}

// Null means the player's own clan; any other clan is turned down silently.
bool FamilyArmyProtocol::TryQuickFillWithYuanbao(Family* family) {
  Family* player = FamilyManager::Instance().myFamily();
  if (family == nullptr) family = player;
  if (family == nullptr || family != player || !family->HoldsLand()) return false;
  if (const Refusal refusal = QuickFillRefusal(family)) return Refuse(*refusal);

  const cfg::ItemPrice price = GlobalDefines::部曲快速补齐消耗;
  // Payment comes before filling, so a failed payment leaves the troops unchanged.
  if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  FamilyArmyHelper::FillTroopToCap(family);
  ShowTips("部曲已补齐");
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
