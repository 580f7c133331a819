/*
 * Hires servants in one step: the request is checked, the wage charged, and only then is the
 * family's count raised.
 */
#include "gameplay/families/servants/servant_protocol.h"

#include <cstdint>

#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"

namespace qelmara {

bool ServantProtocol::EmployServant(int employCount) {
  Family* family = FamilyManager::Instance().myFamily();
  if (employCount < 1 || family == nullptr || !family->HasEstate()) return false;

  const cfg::ItemPrice wage = GlobalDefines::家丁价格;
  // Multiplied in 64 bits, so a large count cannot wrap to a small cost that passes the check.
  const std::int64_t cost = std::int64_t{wage.Count} * employCount;
  ItemManager& items = ItemManager::Instance();
  if (items.GetCount(wage.ItemId) < cost) return Refuse(NoCopperTip);
  if (!items.TryRemoveItem(cfg::ItemPrice{wage.ItemId, static_cast<int>(cost)})) return false;

  family->AddServant(employCount);
  // Published after the count has risen, so listeners read the new number.
  Publish(ServantEvent{ServantEvent::EventType::Employ});
  return true;
}

}  // namespace qelmara
