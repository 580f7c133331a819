#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class RoleBasic;
struct RoleConcubineBoxView;

enum class RoleUIFamilyRelationTab {
  Son,
  Brother,
  Concubine,
  Friend,
  Enemy,
  SecretLover,
  ChildhoodFriend,
  JinLan,
  ChildhoodBetrothal
};

struct RoleUIParam {
  RoleId roleId = 0;
  RoleUIFamilyRelationTab familyRelationTab = RoleUIFamilyRelationTab::Son;
  bool restrictInteraction = false;  // A preview: no interactions here, nor on the sheets opened from here.
};

// The person sheet. The controller is kept, so opening it again switches it to another person.
class RoleUI : public UIScreen<RoleUI> {
 public:
  void TryRefreshAfterConcubineAdded(RoleId masterRoleId, RoleId partnerRoleId);

  RoleId roleId() const { return roleId_; }

  // Tutorial hooks.
  std::optional<Rect> TryGetTraitsSectionRect() const;
  std::optional<Rect> TryGetBackButtonRect() const;
  // Opens the detail of the trait at the point, or of the first trait where the point falls between them.
  void InvokeTraitClickAt(Vec2 screenPoint) const;

  static void SortRolesByAgeDesc(std::vector<RoleBasic*>& roles);
  // " 寿数将尽" in red after a member's age in the last year, as the news says it, or else the poison the member
  // holds; empty otherwise.
  static std::string MortalMark(const RoleBasic& role);

  // One concubine seat, read when it is tapped.
  struct ConcubineBoxData {
    RoleId roleId = 0;
    int slotIndex = 0;
    bool unlocked = false;
    RoleId concubineId = 0;
  };

 private:
  // A member of the player's clan in the last year of life, whom the year's news warns of.
  static bool IsInLastYear(const RoleBasic& role);

  void RefreshContent();
  void NavigateToRole(RoleId targetRoleId, RoleUIFamilyRelationTab tab);
  bool ShouldRefreshForConcubineChange(RoleId masterRoleId, RoleId partnerRoleId) const;
  // Each is a new list; ids that name nobody are left out.
  static std::vector<RoleBasic*> GetSortedSonList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedBrotherList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedFriendList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedEnemyList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedSecretLoverList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedChildhoodFriendList(const RoleBasic& role);
  static std::vector<RoleBasic*> GetSortedJinLanList(const RoleBasic& role);
  static RoleBasic* GetChildhoodBetrothalPartner(const RoleBasic* role);
  static bool HasShowableChildhoodBetrothal(const RoleBasic* role) { return GetChildhoodBetrothalPartner(role); }
  // The living side partners of the person, the oldest first.
  static std::vector<RoleBasic*> GetActiveConcubineRoleList(const RoleBasic& role);
  static std::string BuildConcubineUnlockConditionText(const ConcubineBoxData& data);

  void OnInit() override;
  void OnShow() override;
  void OnClose() override;

  RoleBasic* mainRole() const;
  void RefreshHeadAndFamily();
  void RefreshRoleInfo();
  void RefreshAttr();
  void RefreshTrait();
  void RefreshBloodline();
  void RefreshFamilyRelationTab();
  void RefreshMarrySelect();
  void RefreshFavor();
  void RefreshFlag();
  void RefreshFavorite();
  void RenderRelationList(const std::vector<RoleBasic*>& roles, bool betrothal);
  void RefreshConcubineList();

  void OnFamilyRelationTabClick(RoleUIFamilyRelationTab tab);
  void OnAttrClick(cfg::AttrType art);
  void OnInteractionClick(int interactionId);
  void OnMoreInteractClick();
  void OnFavorDetailClick();
  void OnFlagClick();
  void OnFavoriteClick();
  void OnFamilyTreeClick();
  void OnCutClick();
  void OnHistoryClick();
  void OnBloodlineDetailClick();
  void OnSwitchSpouseClick();
  void OnConcubineSlotClick(const ConcubineBoxData& data);
  void OnTakeConcubineClick(const ConcubineBoxData& data);
  void OnLockedConcubineSlotClick(const ConcubineBoxData& data);

  RoleId roleId_ = 0;
  int marryIndex_ = -1;
  RoleUIFamilyRelationTab familyRelationTab_ = RoleUIFamilyRelationTab::Son;
  bool restrictInteraction_ = false;
};

}  // namespace qelmara
