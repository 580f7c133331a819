#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/ids.h"
#include "base/ordered.h"
#include "core/refusal.h"
#include "gameplay/branches/shrine/nian_calamity_result.h"
#include "gameplay/items/item_counts.h"

namespace qelmara {

class RoleBasic;

// The commands and questions of the family's shrine and the Nian calamity.
class FamilyEnshrineProtocol {
 public:
  static constexpr int kFullProgress = 100;

  static int GetWorshipGodId();
  static int GetProgress();
  // The Nian calamity, from 0 to 100.
  static int GetNianProgress();
  static bool IsNianProgressFull();
  static bool IsWorshipProgressFull();
  static bool CanManifestCurrentWorship();
  // The worshipped spirit has gathered enough to manifest, and the shrine is open.
  static bool NeedShowCanManifestRedDot();
  static bool IsManifesting(int godId);
  static int GetManifestRemainYears(int godId);
  static bool IsManifestAdExtended(int godId);
  static bool IsSpecialActive(int specialId);
  // What the worshipped god asks of the household this year; nothing once the worship is full.
  static ItemCounts CollectYearlyOfferHouseholdDemand();

  // A god below 1 cancels. Choosing another god starts its progress from 0.
  static bool SetWorship(int godId);
  static bool CancelWorship();
  // Why yuanbao cannot hasten the worship: no god worshipped, or its progress full. The screen asks it before it
  // checks the purse, so that a refused speed-up offers no yuanbao.
  static Refusal SpeedupRefusal();
  static bool TrySpeedup();
  static bool TryManifest(int godId);
  // Why the god's manifestation cannot be lengthened; the screen asks it before the advertisement.
  static Refusal ExtendManifestRefusal(int godId);
  // Only after a rewarded advertisement was watched to the end.
  static bool TryExtendManifestByAd(int godId);
  // Why the special cannot be had now: its god is not manifest.
  static Refusal ActivateSpecialRefusal(int specialId);
  static bool TryActivateSpecial(int specialId);
  // Why the Nian may not be called down now, or nothing. The screen asks it before its dialog.
  static Refusal GetTriggerNianRefusal();
  // How many of the living the calamity is expected to take, by the rule's own odds.
  static int EstimateNianDeaths(int alive);
  static bool TryTriggerNianCalamity(bool protectMainHouse, NianCalamityResult& result);
  static bool TrySuppressNian();
  // Clamps, and gives the new value.
  static int GmSetNianProgress(int progress);
  static void ResolveForcedNianCalamityOnTurnStart();
  static void NotifyHouseholdDemandChanged();

 private:
  static bool IsPlayerOuterOrServant(const RoleBasic* role);
  static NianCalamityResult SettleNianCalamity(bool protectMainHouse);
  static void ClearNianProgress();
  // Every clan's leader and presumptive heir.
  static OrderedSet<RoleId> BuildNianDeathProtectedRoleIds(std::size_t& count);
};

}  // namespace qelmara
