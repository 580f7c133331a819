/*
 * Checks, changes and refills the player's action points. When CheckMyApEnough finds too few, it
 * either refuses or offers a refill for a price, and an accepted offer pays and resets through
 * ResetAP. The turn of the last refill, kept in RoleManager, is what ResetApRefusal uses to turn
 * down a second one in the same turn.
 */
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

constexpr int kApPerYuanbao = 3;

void OfferRefill() {
  const cfg::ItemPrice price = RoleProtocol::Get重置AP值();
  NotifyManager::Instance().Notify("提示", "行动力不足，请问是否消耗" + price.GetText() + "重置行动力？", [price] {
    // The offer may have stood open while the year's refill was used.
    if (const Refusal refusal = RoleProtocol::ResetApRefusal()) return (void)Refuse(*refusal);
    if (!ItemProtocol::CheckItemEnough(price) || !RoleProtocol::ResetAP()) return;
    RoleManager::Instance().SetResetApTurnIndex(CurrentTurn());
  });
}

}  // namespace

bool RoleProtocol::CheckMyApEnough(int need) {
  const RoleManager& roles = RoleManager::Instance();
  if (roles.IsApEnough(need)) return true;
  // A refill cannot help when the need exceeds even the maximum, so none is offered then.
  if (roles.GetMaxAP() < need || ResetApRefusal()) return Refuse(NoApTip);
  OfferRefill();
  // False even if the player goes on to accept: the refill comes later, so the action has to be
  // tried again.
  return false;
}

cfg::ItemPrice RoleProtocol::Get重置AP值() {
  // Rounds up: a maximum of 9 costs 3, and a maximum of 10 costs (10 + 2) / 3 = 4.
  const int yuanbao = (RoleManager::Instance().GetMaxAP() + kApPerYuanbao - 1) / kApPerYuanbao;
  return {GlobalDefines::item_元宝_ID, yuanbao};
}

void RoleProtocol::ModifyAP(int delta) {
  RoleManager::Instance().ModifyAP(delta);
  Publish(RoleEvent{RoleEvent::EventType::APChange});
}

Refusal RoleProtocol::ResetApRefusal() {
  if (RoleManager::Instance().resetApTurnIndex() == CurrentTurn()) return "今年已重置过行动力";
  return std::nullopt;
}

// Pays first and resets nothing if the payment fails. It does not record the turn; OfferRefill
// does that after success.
bool RoleProtocol::ResetAP() {
  if (!ItemManager::Instance().TryRemoveItem(Get重置AP值())) return false;
  RoleManager::Instance().ResetAP();
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  Publish(RoleEvent{RoleEvent::EventType::APChange});
  return true;
}

}  // namespace qelmara
