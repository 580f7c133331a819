/*
 * Declares the seat widget and the slot data it is bound to. The slot data is copied into the
 * widget, so clicks that come long after Bind still know their post and roster index.
 */
#pragma once

#include <optional>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "config/enums/domestic_staff_mode.h"
#include "views/family_domestic_staff_role_box_view.h"

namespace qelmara {

class FamilyDomesticStaffUI;
class RoleBasic;

// One seat: its roster index, or -1 while the clan's level keeps it closed.
struct RoleSlotUser {
  RoleSlotUser(int postId, int rosterIndex, int unlockFamilyLevelId, int authorityWeight, cfg::AttrType attrType,
               cfg::DomesticStaffMode mode)
      : PostId(postId),
        RosterIndex(rosterIndex),
        UnlockFamilyLevelId(unlockFamilyLevelId),
        AuthorityWeight(authorityWeight),
        AttrType(attrType),
        Mode(mode) {}

  int PostId;
  int RosterIndex;
  int UnlockFamilyLevelId;
  int AuthorityWeight;
  cfg::AttrType AttrType;
  cfg::DomesticStaffMode Mode;
};

// One seat of a household post on the posts screen.
class FamilyDomesticStaffRoleBox : public FamilyDomesticStaffRoleBoxView {
 public:
  // The seat shows exactly one of these at a time, and the click handler branches on it.
  enum class SlotVisual { Locked = 0, Empty = 1, Filled = 2 };

  using FamilyDomesticStaffRoleBoxView::FamilyDomesticStaffRoleBoxView;

  void Create(FamilyDomesticStaffUI& owner);
  void Bind(const RoleSlotUser& slot);

  bool created() const { return created_; }
  bool IsEmptySlot() const { return visual_ == SlotVisual::Empty; }

 private:
  static bool IsButlerCategory(int postId);

  void SetVisual(SlotVisual visual);
  void OnClick();
  void OpenAssignSelect();
  // This and FinishAssign are static so that a picker's callback can run without holding on to a
  // seat.
  static void OnRoleSelected(int postId, RoleId roleId);
  static void FinishAssign(int postId, RoleId roleId);
  void OnDismissClick();
  void OnLockClick(bool lock);
  RoleBasic* GetFilledRole() const;

  FamilyDomesticStaffUI* owner_ = nullptr;
  // Empty until the first Bind; the click paths check it before they use the post or index.
  std::optional<RoleSlotUser> slot_;
  // Starts as Locked, so an unbound seat is not reported by IsEmptySlot().
  SlotVisual visual_ = SlotVisual::Locked;
  bool created_ = false;
};

}  // namespace qelmara
