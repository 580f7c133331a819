#pragma once

#include <functional>
#include <string>

#include "base/cell.h"
#include "base/ids.h"

namespace qelmara {

// A side branch has founded a new clan on the estate of one whose main line died out.
struct TheClanChangeUIParam {
  int changeTurn = 0;
  RoleId oldLeaderId = 0;
  std::string oldFamilySurname;
  RoleId newLeaderId = 0;
  std::string newFamilySurname;
  std::string newFamilyLevelName;
  Cell centerPos;
};

// A clan has died out; this is what it had at the end.
struct TheClanFellUIParam {
  std::string familyLevelName;
  int fallTurn = 0;
  RoleId lastLeaderId = 0;
  std::string familySurname;
  int landCount = 0;
  int industryCount = 0;
  int totalPopulation = 0;  // the dead included
  Cell centerPos;
};

// A clan's line has ended and another clan, perhaps the player's, took in what was left of it.
struct TheClanMergeUIParam {
  int mergeTurn = 0;
  RoleId absorbedLastLeaderId = 0;
  RoleId heirChildId = 0;  // the last direct heir, already of the receiving clan; 0 when unknown
  std::string absorbedFamilySurname;
  std::string receiverFamilySurname;
  std::string receiverFamilyFullName;
  bool isPlayerReceiver = false;
  bool isPlayerAbsorbed = false;  // acknowledging it ends the game
  int landCount = 0;
  int buildCount = 0;
  int memberCount = 0;
  Cell locatePos;  // the receiver's seat
};

// The screens that a succession needs.
class ISuccessionPresenter {
 public:
  virtual void ShowHeirPicker(std::function<void(RoleId)> onRoleClick) = 0;
  virtual void CloseHeirPicker() = 0;
  virtual bool IsHeirPickerOpen() const = 0;
  // True when a game is on screen and no dialog is open, so a notice would replace nothing.
  virtual bool CanShowNotice() const = 0;

  virtual void ShowClanChangeUI(const TheClanChangeUIParam& snapshot) = 0;
  virtual void ShowClanFellUI(const TheClanFellUIParam& snapshot) = 0;
  // Shown by the annexation, after it, when its caller asks.
  virtual void ShowClanMergeUI(const TheClanMergeUIParam& snapshot) = 0;
  virtual void ReturnToMainMenu() = 0;

 protected:
  ~ISuccessionPresenter() = default;
};

}  // namespace qelmara
