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
  virtual void ReturnToMainMenu() = 0;

 protected:
  ~ISuccessionPresenter() = default;
};

}  // namespace qelmara
