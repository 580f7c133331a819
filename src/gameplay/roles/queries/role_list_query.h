#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/ids.h"
#include "config/enums/age_type.h"
#include "config/enums/attr_type.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// Whom to pick, and in what order. A condition that is not set admits everyone, the dead included.
struct RoleListQueryParam {
  std::optional<FamilyId> familyId;
  std::optional<int> factionId;
  std::optional<bool> isAdult;
  std::optional<bool> isWorking;
  // Out in the world for the year, or on a study tour at a scenic site.
  std::optional<bool> isAwayFromHome;
  // Resting at home for the year, ill or wounded.
  std::optional<bool> isHomeRest;
  // In the last year of the lifespan, as the year's news warns.
  std::optional<bool> isSpanEnding;
  // Pills (item ids) that the person may still take, each once a life; a story that offers them asks for all.
  std::vector<int> pillsLeft;
  // Pills (item ids) that the person has already taken, as one warned again after them.
  std::vector<int> pillsTaken;
  // Role flags that the person must not bear while they last, as a story that leaves one passes him over.
  std::vector<int> withoutFlags;
  // Traits (trait ids) that the person must not have: a head with child is not sent into the pond or onto the roof.
  std::vector<int> withoutTraits;
  std::optional<bool> isMale;
  std::optional<bool> hasInheritTrait;
  std::optional<bool> isEstateFamily;  // Written in the official book of a family that still stands.
  std::optional<bool> isNpcEstate;
  std::optional<int> familyLevelLessOrEqual;  // Drops people without a family.
  std::optional<bool> hasBloodline;
  std::optional<int> bloodlineId;
  std::optional<bool> isOfficial;
  std::optional<bool> isLeader;
  std::optional<bool> isLeaderChild;
  std::optional<bool> isMainHouse;
  std::optional<bool> isServantHouse;
  std::optional<bool> isMarried;
  std::optional<bool> hasEnemy;
  std::optional<bool> hasFriend;
  std::optional<bool> hasSecretLover;
  std::optional<bool> hasChildhoodFriend;
  std::optional<bool> hasJinLan;
  std::optional<bool> hasChild;
  std::optional<bool> isDead;
  std::optional<bool> isFavorite;
  std::string nameKeyword;
  cfg::AgeType ageType = cfg::AgeType::None;
  std::optional<RoleAgeGroups> ageGroups;
  std::unordered_set<RoleId> excludedRoles;
  std::optional<int> internalPostId;
  bool excludeEventParticipatedThisTurn = false;

  // The first key is matchmaking difficulty, else family level, else (unless by age only) an art. Age breaks ties.
  bool enableSort = false;
  bool sortByAgeOnly = false;
  bool sortByFamilyLevel = false;
  bool sortByMatchmakingDifficulty = false;
  // The member whose match is sought, so that the difficulty listed is the one that member's proposal will show; 0
  // for none named.
  RoleId matchmakingProposerId = 0;
  cfg::AttrType primarySortType = cfg::AttrType::礼;
  bool primaryAscending = false;  // For the art.
  bool ageAscending = true;       // For every other key.
};

// The one way that features and screens pick people.
class RoleListQuery {
 public:
  // In the registry's order, which also settles ties when sorting.
  static RoleList Find(const RoleListQueryParam& param);
  static bool Match(const RoleBasic& role, const RoleListQueryParam& param);
  // Excludes those whom the query now finds and who are too close to marry `relativeTo`, that person included.
  static void ExcludeCloseKin(RoleListQueryParam& param, const RoleBasic* relativeTo);
  // By name or by blood.
  static bool IsLeaderChild(const RoleBasic& role);
};

}  // namespace qelmara
