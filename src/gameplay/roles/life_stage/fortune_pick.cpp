// The first-birthday grab: the thing that a child picks gives it its first leaning.

#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_fortune_pick.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/pick_weighted.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// Null, without a draw, when nothing in the list has any weight.
const cfg::FortunePick* DrawPick(std::span<const int> pickIdList) {
  std::vector<const cfg::FortunePick*> picks;
  for (const int id : pickIdList) {
    // Ids without a table row are left out, so the weight function below never meets a null.
    if (const auto* pick = Table<cfg::TbFortunePick>().GetOrDefault(id)) picks.push_back(pick);
  }
  const auto* picked = PickWeighted(picks, [](const cfg::FortunePick* pick) { return pick->Weight; });
  // PickWeighted points at an element of the local vector, which is itself a pointer.
  // Dereferencing it here returns the table's row rather than an address inside the vector.
  return picked != nullptr ? *picked : nullptr;
}

}  // namespace

Refusal RoleProtocol::FortunePickLockRefusal(RoleId roleId, int lockId) {
  const RoleBasic* child = RoleManager::Instance().GetRole(roleId);
  // An unknown child gives no refusal, so a caller must test for null itself, as
  // LockFortunePickLock does.
  if (child == nullptr || !Contains(child->fortunePickIdList(), lockId)) return std::nullopt;
  // Locks 1 to 3 are reported as rows and other ids as columns: 2 names a row, 4 a column.
  return lockId >= 1 && lockId <= 3 ? "该行已被锁定" : "该列已被锁定";
}

void RoleProtocol::LockFortunePickLock(RoleId roleId, int lockId) {
  if (const Refusal refusal = FortunePickLockRefusal(roleId, lockId)) return (void)Refuse(*refusal);
  RoleBasic* child = RoleManager::Instance().GetRole(roleId);
  // The null test runs first, so no item is spent on an unknown child. If the item cannot be
  // removed, no lock is added and no event goes out.
  if (child == nullptr || !ItemManager::Instance().TryRemoveItem(GlobalDefines::抓周格子锁定)) return;

  child->AddPickLock(lockId);
  Publish(RoleEvent{RoleEvent::EventType::LockFortunePick, roleId});
  PlayRewardSound();
}

void RoleProtocol::RandomFortunePick(RoleId roleId, std::span<const int> pickIdList) {
  RoleBasic* child = RoleManager::Instance().GetRole(roleId);
  if (child == nullptr) return;
  const cfg::FortunePick* pick = DrawPick(pickIdList);
  // An empty draw ends here with no pick, trait, chronicle entry or event.
  if (pick == nullptr) return;

  // Stored before the event and the red dot notice, so that whoever reacts to them finds the pick
  // on the child.
  child->SetFortunePick(pick->Id);
  ModifyTrait(roleId, 0, pick->AddTrait);
  RoleChronicleService::PushFortunePick(roleId, pick->Id, /*variant=*/0, /*traitId=*/0);
  Publish(RoleEvent{RoleEvent::EventType::SetFortunePick, roleId});
  JoyfulNewsManager::Instance().NotifyFortunePickRedDotChanged();
}

}  // namespace qelmara
