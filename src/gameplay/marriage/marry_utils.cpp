/*
 * Turns families, favour and birth into the points, limits and texts of a match. A proposal adds
 * the gap in family level, the goodwill and the balance of low birth; a concubine offer takes the
 * goodwill less an obstruction for high families. Difficulty is in both cases the points with the
 * sign turned, so more points make an easier match.
 */
#include "gameplay/marriage/marry_utils.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/ranges.h"
#include "config/enums/family_office_effect_type.h"
#include "config/tables/tb_matchmaking_main.h"
#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

int LowBirthBalance(const RoleBasic* target, const RoleBasic* myRole, int traitId) {
  const auto points = [traitId](const RoleBasic* role) {
    return role != nullptr && role->HasTrait(traitId) ? MarryUtils::LowBirthPoints : 0;
  };
  // A trait that both have cancels out: 300 - 300 = 0. The target alone gives 300, the player's
  // side alone -300.
  return points(target) - points(myRole);
}

// The terms that a proposal and a concubine offer share.
int GoodwillPoints(const RoleBasic& target, const Family& targetFamily) {
  const Family* mine = FamilyManager::Instance().myFamily();
  // The propose bonus counts once, however high its count is.
  return target.favorToPlayerFamily() + targetFamily.grace() +
         (targetFamily.proposeBonusCount() > 0 ? GlobalDefines::求亲请托加成点数 : 0) +
         FamilyOfficeHelper::GetEffectAddValue(mine, cfg::FamilyOfficeEffectType::结婚分数增加);
}

}  // namespace

int MarryUtils::GetMatchmakingTimesByInfluence(int influence) {
  auto bands = Table<cfg::TbMatchmakingMain>().DataList();
  // The fallback to bands.back() below needs at least one row.
  if (bands.empty()) return 0;
  SortBy(bands, &cfg::MatchmakingMain::Influence);
  // A row's influence is the ceiling of its band, and the top band has none.
  const auto* band = FindIf(bands, [influence](const cfg::MatchmakingMain& row) { return row.Influence > influence; });
  // With ceilings of 100 and 500, for instance, an influence of 99 takes the first row and 100 the
  // second; 500 and above find no row and take the last.
  return (band != nullptr ? *band : bands.back()).LimitTimes;
}

FamilyId MarryUtils::ResolveTargetFamilyId(const MarryMatchInfo* matchInfo, bool partnerIsExisting) {
  if (matchInfo == nullptr) return 0;
  // For an existing role its present family counts. The family written in the match info serves
  // for a generated partner, or when the role can't be found.
  const RoleBasic* role = partnerIsExisting ? RoleManager::Instance().GetRole(matchInfo->roleInfo.id()) : nullptr;
  return role != nullptr ? role->familyId() : matchInfo->roleInfo.identity().family_id();
}

int MarryUtils::ResolveTargetFamilyLevel(FamilyId familyId) {
  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  // An unknown family, id 0 included, is treated as level 1.
  return family != nullptr ? std::max(family->level(), 1) : 1;
}

int MarryUtils::ResolveTargetFamilyLevel(const MarryMatchInfo* matchInfo, bool partnerIsExisting) {
  return ResolveTargetFamilyLevel(ResolveTargetFamilyId(matchInfo, partnerIsExisting));
}

int MarryUtils::CalcFamilyLevelDiffBonus(int myFamilyLevel, int targetFamilyLevel) {
  const int lead = myFamilyLevel - targetFamilyLevel;
  // A lead of 1 either way counts for nothing, but from 2 on the whole lead does: 2 gives 300, and
  // -3 gives -450.
  return std::abs(lead) < FamilyLevelDiffBonusMinLevels ? 0 : lead * FamilyLevelBonusPerLevel;
}

int MarryUtils::CalcCommonerOriginProposePoints(const RoleBasic* target, const RoleBasic* myRole) {
  return LowBirthBalance(target, myRole, GlobalDefines::特质_布衣出身);
}

int MarryUtils::CalcIllegitimateProposePoints(const RoleBasic* target, const RoleBasic* myRole) {
  return LowBirthBalance(target, myRole, GlobalDefines::特质_私生子);
}

int MarryUtils::CalcProposePreviewSuccessPoints(const RoleBasic* target, const RoleBasic* myRole) {
  const Family* mine = FamilyManager::Instance().myFamily();
  const Family* theirs = target != nullptr ? target->family() : nullptr;
  // Without both families the result is 0 and the birth terms are left out too, so it can't be
  // told from a true balance of 0.
  if (mine == nullptr || theirs == nullptr) return 0;
  return CalcFamilyLevelDiffBonus(mine->level(), theirs->level()) + GoodwillPoints(*target, *theirs) +
         CalcCommonerOriginProposePoints(target, myRole) + CalcIllegitimateProposePoints(target, myRole);
}

int MarryUtils::CalcProposeMatchmakingDifficulty(const RoleBasic* target, const RoleBasic* myRole) {
  // Levels 4 against 2 give 300 points, a goodwill of 40 and a commoner target add 340, and the
  // difficulty is -640, which is shown as easy.
  return -CalcProposePreviewSuccessPoints(target, myRole);
}

int MarryUtils::CalcFamilyLevelObstruction(int targetFamilyLevel) {
  // Level 1 is free and level 3 costs (3 - 1) * 300 = 600; the max keeps a lower level from
  // turning into a bonus.
  return std::max(targetFamilyLevel - FamilyLevelObstructionFreeLevels, 0) * FamilyLevelObstructionPerLevel;
}

int MarryUtils::CalcConcubinePreviewSuccessPoints(const RoleBasic* target) {
  const Family* theirs = target != nullptr ? target->family() : nullptr;
  if (theirs == nullptr) return 0;
  // One's own family puts up no obstruction, whatever its level.
  const int obstruction = MarryFlowUtils::IsMyFamilyMember(target) ? 0 : CalcFamilyLevelObstruction(theirs->level());
  return GoodwillPoints(*target, *theirs) - obstruction;
}

int MarryUtils::CalcConcubineMatchmakingDifficulty(const RoleBasic* target) {
  return -CalcConcubinePreviewSuccessPoints(target);
}

std::string MarryUtils::FormatMatchmakingDifficultyText(int difficulty) {
  // Zero is neither hard nor easy and gets no colour tag.
  if (difficulty == 0) return fmt::format("说媒难度：{}", difficulty);
  return fmt::format("说媒难度：<color={}>{}</color>", difficulty > 0 ? DifficultyColorHard : DifficultyColorEasy,
                     difficulty);
}

}  // namespace qelmara
