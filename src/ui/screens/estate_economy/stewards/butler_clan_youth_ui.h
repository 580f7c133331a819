#pragma once

#include <vector>

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "messages/economy/butler.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

namespace cfg {
struct FocusTrainSlot;
}
class ButlerClanImportantYouthBoxView;
class RoleBasic;
class ButlerClanOrdealYouthBoxView;
class ButlerClanRestYouthBoxView;

struct ButlerClanYouthUIParam {};

// One seat of focus training as the page shows it.
struct ImportantSlotUser {
  const cfg::FocusTrainSlot* Slot = nullptr;
  std::optional<msg::FocusTrainEntry> Entry;
  bool Unlocked = false;
};

// The clan youth page of the steward's office: focus training, social training and home rest.
class ButlerClanYouthUI : public UIScreen<ButlerClanYouthUI> {
 public:
  enum class SlotVisual { Locked = 0, Empty = 1, Filled = 2 };

 private:
  void RefreshContent();

  // 0 adds; another id hands that member's seat and art to the one picked.
  void OpenSelect(RoleId replaceRoleId);

  void OnInit() override;
  void OnShow() override { RefreshContent(); }
  void RefreshFocusTrain();
  void RefreshSocialTrain();
  void RefreshHomeRest();
  void BindSeat(ButlerClanImportantYouthBoxView& box, int index);
  void CreateSeat(ButlerClanImportantYouthBoxView& box);
  static void RefreshFilled(ButlerClanImportantYouthBoxView& box, const RoleBasic& role, cfg::AttrType attr);
  void RenderOrdeal(ButlerClanOrdealYouthBoxView& box, int index);
  void RenderRest(ButlerClanRestYouthBoxView& box, int index);
  void OpenSocialTrainSelect();
  void OpenHomeRestSelect();
  void OnSendAll();
  void OnCancelAll();

  std::vector<ImportantSlotUser> seats_;
  std::vector<RoleId> seatRoleIds_;
  std::vector<RoleId> socialDisplayIds_;
  std::vector<RoleId> homeRestDisplayIds_;
};

}  // namespace qelmara
