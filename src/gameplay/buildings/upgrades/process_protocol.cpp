/*
 * Raises a processing building by one level: the check reports why it fails, the purchase follows,
 * and the event goes out only after both succeed.
 */
#include "gameplay/buildings/upgrades/process_protocol.h"

#include "core/event_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/upgrades/level_purchase.h"

namespace qelmara {

bool ProcessProtocol::UpgradeProcess(BuildUnitId unitId) {
  if (!BuildManager::Instance().CheckUpgradeProcess(unitId) || !BuyNextLevel(unitId)) return false;
  Publish(ProcessBuildEvent{ProcessBuildEvent::EventType::Upgrade, unitId});
  return true;
}

}  // namespace qelmara
