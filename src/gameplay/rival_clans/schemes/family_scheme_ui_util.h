#pragma once

#include <string>

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct FamilySchemeQuest;
struct FamilySchemeStep;
}  // namespace cfg

// The texts that the scheme screens print about schemes, steps, quests and rewards.
class FamilySchemeUIUtil {
 public:
  // "吞并邻族", "一处邻族地块", or empty.
  static std::string FormatRewardText(int rewardId);
  static std::string FormatGrantedRewardTip(int rewardId);
  static std::string FormatInstanceExpireHint(const msg::ActiveScheme* active, int turn);
  static std::string FormatStepCompletedText(cfg::SchemeLine line);
  static std::string FormatStepSkippedText(cfg::SchemeLine line, int skipThreshold);
  // "(done/all)", where skipped steps count as done.
  static std::string FormatProgressText(const msg::ActiveScheme* active);
  static std::string FormatInProgressQuestDesc(const msg::SchemeStepProgress* step, const cfg::FamilySchemeQuest* quest,
                                               int targetFamilyLevel);
  static std::string FormatRoleLink(RoleId roleId);
  static const cfg::FamilySchemeStep* GetStepCfg(int stepGroupId, int stepOrder);
};

}  // namespace qelmara
