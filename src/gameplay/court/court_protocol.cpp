/*
 * Wraps CourtManager's changes in the checks, payment, event and sound that a player's command
 * needs. The manager changes the record first and the event follows, so listeners already read the
 * new state.
 */
#include "gameplay/court/court_protocol.h"

#include "config/tables/tb_court_donate.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_court_feature_helper.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

void CourtProtocol::AddOfficial(RoleId roleId, OfficialType type, int rank) {
  CourtManager& court = CourtManager::Instance();
  if (!court.IsFeatureEnabled() || !KejuCourtFeatureHelper::IsUnlocked()) return;
  if (!court.AddOfficial(roleId, type, rank)) return;
  Publish(CourtEvent{CourtEvent::EventType::AddOfficial, roleId});
}

// Needs only an existing record, and does not ask whether the court is unlocked as the other two
// commands do.
bool CourtProtocol::SetOfficialRank(RoleId roleId, int rank) {
  CourtManager& court = CourtManager::Instance();
  if (!court.IsFeatureEnabled() || !court.TrySetOfficialRank(roleId, rank)) return false;
  Publish(CourtEvent{CourtEvent::EventType::SetOfficialRank, roleId});
  return true;
}

bool CourtProtocol::DonateTask(RoleId roleId, int donateId, std::string& flatterText) {
  flatterText.clear();
  CourtManager& court = CourtManager::Instance();
  if (!court.IsFeatureEnabled() || !KejuCourtFeatureHelper::IsUnlocked() || !court.CanDonate(roleId)) return false;
  const cfg::CourtDonate* donate = CourtManager::GetDonateConfig(donateId);
  // These tests mirror the ones TryDonate makes, and they come before payment so that a donation
  // it would turn down is not charged.
  if (donate == nullptr || donate->Price.ItemId == 0 || donate->AddProgress <= 0) return false;
  // A count of 0 makes the donation free and skips the item calls, though the price must still
  // name an item.
  if (donate->Price.Count > 0 &&
      (!ItemProtocol::CheckItemEnough(donate->Price) || !ItemManager::Instance().TryRemoveItem(donate->Price)))
    return false;
  if (!court.TryDonate(roleId, donateId, flatterText)) return false;
  Publish(CourtEvent{CourtEvent::EventType::DonateTask, roleId});
  PlayRewardSound();
  return true;
}

}  // namespace qelmara
