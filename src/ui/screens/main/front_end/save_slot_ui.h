/*
 * Declares the slot page, its parameter and the state it keeps between redraws. The mode and the
 * permission decide which actions are offered, and the two version counters let delayed work tell
 * whether its page and query are still the current ones.
 */
#pragma once

#include <array>
#include <optional>

#include "base/signal.h"
#include "messages/save/game_save.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/new_save_data.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

// The values index the table of titles in RefreshContent, so a new mode needs a title at the same
// position.
enum class SaveSlotState { Save, Load, NewGamePickSlot };

struct SaveSlotUIParam {
  SaveSlotState saveSlotState = SaveSlotState::Load;
  // In Load mode: cloud status, restore and delete.
  bool allowLocalManagement = false;
  // Needed only in NewGamePickSlot, where picking a slot is refused without it.
  std::optional<NewSaveData> pendingNewSaveData;
};

class SaveSlotBoxView;

// The ten slots: to read one, to pick one for a new game, to save into one, or to manage it against its cloud copy.
class SaveSlotUI : public UIScreen<SaveSlotUI> {
 public:
  struct SlotViewData {
    // Counts from 1, unlike the position in slots_.
    int Index = 0;
    // Kept apart from Local, because a file can exist without a summary.
    bool HasLocalFile = false;
    std::optional<msg::SaveSlot> Local;
    std::optional<CloudSlotInfo> Cloud;
  };

 private:
  using Session = TapTapCloudSaveService::Session;

  void OnInit() override;
  void OnShow() override;
  void OnResume() override;
  void OnUpdate() override;
  void OnClose() override;

  // Cloud status, restore and delete all hang on this: the permission has no effect outside Load
  // mode.
  bool CanManageLocal() const { return saveSlotState_ == SaveSlotState::Load && allowLocalManagement_; }
  void ReleaseBrowseSession();
  void OnCloudChanged();
  void RefreshContent();
  void RenderSlot(SaveSlotBoxView& box, const SlotViewData& data);
  std::string CloudStatus(const SlotViewData& data);
  void ReadLocalSlot(const SlotViewData& data);
  void SaveOrPickSlot(const SlotViewData& data);
  void PickSlotForNewGame(const SlotViewData& data);
  void OnEmptySlotClicked(const SlotViewData& data);
  void PreviewCloudRestore(const SlotViewData& data);
  void ConfirmDeleteLocal(const SlotViewData& data);
  void OnCloseClicked();
  void RefreshCloudSlots();
  Routine RefreshCloudSlotsAsync();
  Routine RunManagementAction(int slot, std::optional<CloudSlotInfo> expected);
  void CloseForAccountChange();
  bool CanStartManagementAction();
  bool IsCurrentPage(int version) const { return pageOpen_ && pageVersion_ == version; }

  // Needs at least SaveSlotManager::MAX_SLOT_COUNT entries, as RefreshContent indexes it up to
  // that count.
  std::array<SlotViewData, 10> slots_;
  SaveSlotState saveSlotState_ = SaveSlotState::Load;
  bool allowLocalManagement_ = false;
  bool pageOpen_ = false;
  bool operationRunning_ = false;
  bool cloudLoading_ = false;
  bool cloudQueryFailed_ = false;
  std::string operationTitle_;
  // Steps on at each showing and each closing.
  int pageVersion_ = 0;
  // Steps on with each query, and also when a restore or delete outdates the one running.
  int queryVersion_ = 0;
  // Null outside management mode and after closing, so test it before use.
  Session browseSession_;
  Subscription cloudChanged_;
  TapTapCloudSaveService::CloudSlots cloudSlots_;
};

}  // namespace qelmara
