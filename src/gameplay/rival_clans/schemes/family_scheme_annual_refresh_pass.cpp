/*
 * Refreshes the scheme offers of the clans whose land is near the player's. For each clan it first
 * clears offers that have run out, then goes through the scheme table and opens new ones where
 * difficulty, cooldown and chance allow. The state lives in each clan's scheme record: an expiry
 * turn of 0 means no offer, and a cooldown turn holds back the next one. RecordSchemeEnded writes
 * that cooldown, which later runs obey.
 */
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"

#include "config/tables/tb_family_scheme.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "messages/family_scheme.h"

namespace qelmara {

void FamilySchemeAnnualRefreshPass::Run() {
  FamilySchemeManager& schemes = FamilySchemeManager::Instance();
  // The seen marks are cleared even if there is no player family and the run ends early.
  schemes.ClearSchemeOfferSeen();
  const int turn = CurrentTurn();
  FamilyManager& families = FamilyManager::Instance();
  const FamilyId myId = families.myFamilyId();
  if (myId == 0) return;
  // Copied, since nothing here should be walking a list that a change could rebuild.
  const std::vector<FamilyId> nearby = families.GetLandNearbyFamilies(myId);
  for (const FamilyId id : nearby) {
    Family* clan = families.GetNpcFamily(id);
    if (clan != nullptr && clan->Scheme() != nullptr) RefreshFamily(*clan, turn);
  }
  schemes.NotifySchemeOfferRedDotChanged();
}

void FamilySchemeAnnualRefreshPass::RefreshFamily(Family& clan, int turn) {
  msg::FamilySchemeRecord& record = *clan.Scheme();
  // Runs before the new offers, so an offer that lapses this turn is gone if its roll fails, yet
  // can be renewed in the same pass.
  MaintainEntries(clan.familyId(), record, turn);
  const cfg::FamilyLevel* level = clan.GetLevelCfg();
  for (const cfg::FamilyScheme& row : Table<cfg::TbFamilyScheme>().DataList()) {
    if (row.OfferType == cfg::SchemeOfferType::None || !FamilySchemeQuery::CanOfferDifficulty(level, row.Difficulty)) {
      continue;
    }
    TryOfferScheme(clan.familyId(), record, row, turn);
  }
}

void FamilySchemeAnnualRefreshPass::MaintainEntries(int familyId, msg::FamilySchemeRecord& record, int turn) {
  const FamilySchemeManager& schemes = FamilySchemeManager::Instance();
  for (auto& entry : *record.mutable_entries()) {
    // The entry of a scheme under way on this clan is left untouched.
    if (schemes.IsActiveOnFamily(familyId, entry.key())) continue;
    msg::FamilySchemeEntry& offer = *entry.mutable_value();
    // The expiry turn itself no longer counts as open: an offer with expiry 12 still stands on
    // turn 11 and is cleared on turn 12.
    if (offer.offer_expire_turn() >= 1 && turn >= offer.offer_expire_turn()) offer.set_offer_expire_turn(0);
  }
}

void FamilySchemeAnnualRefreshPass::TryOfferScheme(int familyId, msg::FamilySchemeRecord& record,
                                                   const cfg::FamilyScheme& row, int turn) {
  if (FamilySchemeManager::Instance().IsActiveOnFamily(familyId, row.Id)) return;
  msg::FamilySchemeEntry& entry = FamilySchemeQuery::EnsureEntry(record, row.Id);
  if (turn < entry.cooldown_until_turn()) return;
  // An offer that is still open is not renewed or rolled again, so its expiry is not pushed back
  // each year.
  if (entry.offer_expire_turn() == FamilySchemeDefines::OfferExpireInfinite || entry.offer_expire_turn() > turn) return;
  if (row.OfferType == cfg::SchemeOfferType::常驻) return ApplyOffer(entry, row, turn);
  if (row.OfferType == cfg::SchemeOfferType::概率) {
    // The roll runs from 0 to PermyriadMax - 1, so a weight of 0 never succeeds and a weight of
    // PermyriadMax always does.
    const int roll = GameRng::RangeExclusive(0, FamilySchemeDefines::PermyriadMax);
    if (roll < row.AppearWeight) ApplyOffer(entry, row, turn);
  }
}

// With ExpireTurns 3 on turn 10 the expiry is 13, so the offer stands on turns 10, 11 and 12. A
// value below 1 makes it endless.
void FamilySchemeAnnualRefreshPass::ApplyOffer(msg::FamilySchemeEntry& entry, const cfg::FamilyScheme& row, int turn) {
  entry.set_offer_expire_turn(row.ExpireTurns >= 1 ? turn + row.ExpireTurns : FamilySchemeDefines::OfferExpireInfinite);
}

// Withdraws the offer and starts the cooldown. A scheme that ends on turn 10 with a cooldown of 5
// may be offered again from turn 15. Without a row or a cooldown the stored turn is 0, which holds
// nothing back.
void FamilySchemeAnnualRefreshPass::RecordSchemeEnded(Family* family, int schemeId, int endTurn) {
  if (family == nullptr || schemeId == 0 || family->Scheme() == nullptr) return;
  msg::FamilySchemeEntry& entry = FamilySchemeQuery::EnsureEntry(*family->Scheme(), schemeId);
  entry.set_offer_expire_turn(0);
  const cfg::FamilyScheme* row = Table<cfg::TbFamilyScheme>().GetOrDefault(schemeId);
  entry.set_cooldown_until_turn(row != nullptr && row->ReappearCdTurns >= 1 ? endTurn + row->ReappearCdTurns : 0);
}

}  // namespace qelmara
