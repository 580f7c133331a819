#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/marriage/matchmaking/marry_match_info.h"

namespace qelmara {

struct MarryMatchInfo;

class RoleBasic;

// The arithmetic of a match. Points are on the proposal's scale of 600, and any person may be null.
class MarryUtils {
 public:
  static constexpr int FamilyLevelBonusPerLevel = 150;
  static constexpr int FamilyLevelDiffBonusMinLevels = 2;
  static constexpr int FamilyLevelObstructionPerLevel = 300;
  static constexpr int FamilyLevelObstructionFreeLevels = 1;
  // What a low birth is worth: for the proposal on the target's side, against it on the player's.
  static constexpr int LowBirthPoints = 300;
  static constexpr const char* DifficultyColorHard = "#DD3E3E";
  static constexpr const char* DifficultyColorEasy = "#3EAA5C";

  static int GetMatchmakingTimesByInfluence(int influence);

  static FamilyId ResolveTargetFamilyId(const MarryMatchInfo* matchInfo, bool partnerIsExisting);
  // At least 1.
  static int ResolveTargetFamilyLevel(FamilyId familyId);
  static int ResolveTargetFamilyLevel(const MarryMatchInfo* matchInfo, bool partnerIsExisting);

  static int CalcFamilyLevelDiffBonus(int myFamilyLevel, int targetFamilyLevel);
  static int CalcCommonerOriginProposePoints(const RoleBasic* target, const RoleBasic* myRole);
  static int CalcProposeMatchmakingDifficulty(const RoleBasic* target, const RoleBasic* myRole);

  static int CalcFamilyLevelObstruction(int targetFamilyLevel);
  static int CalcConcubineMatchmakingDifficulty(const RoleBasic* target);

  static std::string FormatMatchmakingDifficultyText(int difficulty);

 private:
  static int CalcIllegitimateProposePoints(const RoleBasic* target, const RoleBasic* myRole);
  static int CalcProposePreviewSuccessPoints(const RoleBasic* target, const RoleBasic* myRole);
  static int CalcConcubinePreviewSuccessPoints(const RoleBasic* target);
};

}  // namespace qelmara
