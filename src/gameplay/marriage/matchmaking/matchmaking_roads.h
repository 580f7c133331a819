#pragma once

#include <string>

#include "base/ids.h"
#include "core/refusal.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"
#include "gameplay/roles/queries/role_list_query.h"

namespace qelmara {

namespace cfg {
struct MatchmakerMain;
}

class RoleBasic;

// The two roads to a match: a matchmaker's made-up candidates ("托媒新缘"), which spend one of the year's uses, and a
// member of a landed clan ("访求名门"), which leads to a proposal and spends none.
class MatchmakingRoads {
 public:
  static constexpr const char* AlreadyTriedTip = "红线已牵，缘分自有天定，切勿重复提亲";

  // Counts a use and starts the matchmaking; refuses when the year's uses are spent.
  static bool StartCommonerMatchmaking(RoleId roleId);
  static RoleListQueryParam BuildNobilityMatchQuery(const RoleBasic& matchRole);
  // Empty when the pair may go on to the marriage picker.
  static Refusal NobilityPairRefusal(const RoleBasic* member, const RoleBasic* target);
};

// The three candidates of one matchmaking. The first redraw is free, the later ones cost yuanbao and count towards
// the guaranteed high-quality candidate.
class SpouseSelection {
 public:
  // A new matchmaking draws a fresh list that counts for nothing; coming back from a failed courtship keeps it.
  void Open(bool containMatchInfos, FamilyId familyId);
  // False when the price could not be paid; the list stays.
  bool Redraw();
  bool isFree() const { return isFree_; }
  // Refuses a candidate already tried in this matchmaking.
  static bool CanCourt(RoleId candidateId);

 private:
  std::string GetFirstName() const;
  bool isFree_ = true;
  FamilyId familyId_ = 0;
  int familyLevel_ = 0;
};

// Hiring a matchmaker to court a candidate: the fee first, then the roll of candidate rate plus the matchmaker's.
class MatchmakerCourtship {
 public:
  // The fee is paid at once and kept whatever comes of it.
  static bool TryHire(const cfg::MatchmakerMain& matchmaker);
  // True on success, which takes the candidate as a concubine or opens the wedding. A failure marks the candidate
  // as tried.
  static bool ReadyMatch(const cfg::MatchmakerMain& matchmaker, const MarryMatchInfoPtr& candidate);
};

}  // namespace qelmara
