#pragma once

#include <string>
#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "config/enums/domestic_staff_category.h"
#include "gameplay/roles/role_types.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct InternalPost;
struct InternalPostContribute;
struct InternalPostSlot;
}  // namespace cfg

class Family;
class RoleBasic;

// What the household posts ask and how well they are filled. No family means the player's.
class DomesticStaffHelper {
 public:
  static const cfg::InternalPost* GetPostCfg(int postId);

  // By the level that opens them, then by id.
  static std::vector<const cfg::InternalPostSlot*> GetAllSlotCfgs(int postId);
  static int GetUnlockedSlotCount(int postId, const Family* family = nullptr);
  static bool IsSlotUnlocked(const cfg::InternalPostSlot* slot, const Family* family = nullptr);

  static RoleId GetAssigneeRoleId(int postId, int rosterIndex, const Family* family = nullptr);
  // In roster order.
  static RoleList GetAliveAssignees(int postId, const Family* family = nullptr);

  // The tier whose upper bound is the smallest that the person's art does not exceed; none above every bound.
  static int GetRoleContribute(const RoleBasic* role, int postId);
  static std::string GetRoleContributeTierRoman(const RoleBasic* role, int postId);

  // What the living holders of the post add up to.
  static int GetTotalContribute(int postId, const Family* family = nullptr);
  static int GetTotalContribute2(int postId, const Family* family = nullptr);
  static int GetTotalAttr(int postId, const Family* family = nullptr);

  // The target at exactly the family's level; without one the post is never met.
  static int GetTargetValue(int postId, const Family* family = nullptr);
  static bool IsThresholdMet(int postId, const Family* family = nullptr);

  static std::string GetUnlockLevelName(int familyLevelId);

  static std::string BuildAbilityIntroContent(int postId);

 private:
  static const cfg::InternalPostContribute* GetRoleContributeRow(const RoleBasic* role, int postId);
  static std::vector<const cfg::InternalPostSlot*> GetUnlockedSlotCfgs(int postId, const Family* family = nullptr);
  // Never creates one.
  static const msg::FamilyInternalPostRoster* GetRoster(int postId, const Family* family = nullptr);
  static int GetRoleContribute2(const RoleBasic* role, int postId);
  static std::string FormatContributeEffectText(int postId, int mode, int contribute, int contribute2);
};

}  // namespace qelmara
