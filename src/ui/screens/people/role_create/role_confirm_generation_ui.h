#pragma once

#include <string>
#include <vector>

#include "ui/framework/ui_screen.h"

namespace qelmara {

class RoleGenerationMainUI;
struct RoleSpawnGenBoxView;

// Step two of character creation: the name, where the clan starts, its colour and its generation names; then the
// start of the game.
class RoleConfirmGenerationUI : public UIScreen<RoleConfirmGenerationUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  bool IsMale() const;
  void RefreshContent();
  void RefreshSpawnBoxes();
  void RefreshBorderColorBoxes();
  void RefreshRoleIntro();
  void RefreshGeneration();

  void OnSurnameChanged(const std::string& text);
  void OnGivenNameChanged(const std::string& text);
  void OnNamesChanged();
  void OnRandomName();
  void OnGenerationSwitch();
  void OnGenerationEdit();
  void OnStart();
  void StartGame();
  void OnBack();

  RoleGenerationMainUI* mainUI_ = nullptr;
  std::vector<RoleSpawnGenBoxView*> roleSpawnsBoxList_;
  // The rows of the border colour table that the player may choose, by their place in the table.
  std::vector<int> visibleBorderColors_;
};

}  // namespace qelmara
