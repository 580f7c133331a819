/*
 * Installs itself as FamilySuccessionManager's presenter and keeps what it is told to show instead
 * of drawing it. A request for the heir picker leaves a callback behind, which Pick fires with the
 * chosen heir; clan snapshots pile up in the public vectors in the order they arrive. The notice
 * gate reads a NotifyRecorder held by reference, which has to outlive this object.
 */
#pragma once

#include <utility>
#include <vector>

#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/families/succession/succession_presenter.h"
#include "support/recorders/notify_recorder.h"

namespace qelmara {

// Stands in for the succession screens while it lives.
class SuccessionRecorder : public ISuccessionPresenter {
 public:
  explicit SuccessionRecorder(const NotifyRecorder& dialogs) : dialogs_(dialogs) {
    FamilySuccessionManager::SetPresenter(this);
  }
  // The manager is given this object's address, and a copy's destructor would clear that slot
  // while the first recorder still lives.
  SuccessionRecorder(const SuccessionRecorder&) = delete;
  SuccessionRecorder& operator=(const SuccessionRecorder&) = delete;
  // Empties the slot without putting back an earlier presenter, so recorders do not nest.
  virtual ~SuccessionRecorder() { FamilySuccessionManager::SetPresenter(nullptr); }

  void Pick(RoleId heirId) { Invoke(onPick_, heirId); }

  void ShowHeirPicker(std::function<void(RoleId)> onRoleClick) override { onPick_ = std::move(onRoleClick); }
  void CloseHeirPicker() override { onPick_ = nullptr; }
  // The held callback doubles as the open flag.
  bool IsHeirPickerOpen() const override { return onPick_ != nullptr; }
  bool CanShowNotice() const override { return !dialogs_.notify && !returnedToMainMenu; }
  void ShowClanChangeUI(const TheClanChangeUIParam& snapshot) override { changes.push_back(snapshot); }
  void ShowClanFellUI(const TheClanFellUIParam& snapshot) override { falls.push_back(snapshot); }
  void ShowClanMergeUI(const TheClanMergeUIParam& snapshot) override { merges.push_back(snapshot); }
  void ReturnToMainMenu() override { returnedToMainMenu = true; }

  std::vector<TheClanChangeUIParam> changes;
  std::vector<TheClanFellUIParam> falls;
  std::vector<TheClanMergeUIParam> merges;
  bool returnedToMainMenu = false;

 private:
  const NotifyRecorder& dialogs_;
  std::function<void(RoleId)> onPick_;
};

}  // namespace qelmara
