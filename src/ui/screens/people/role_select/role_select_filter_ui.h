#pragma once

#include <functional>
#include <optional>

#include "base/geometry.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

struct RoleSelectFilterUIParam {
  std::optional<RoleListQueryParam> filterParam;
  std::function<void(const RoleListQueryParam&)> onApplyFilter;
};

// Edits eight conditions and the name of a query, and gives the query back on apply.
class RoleSelectFilterUI : public UIScreen<RoleSelectFilterUI> {
 public:
  // Tutorial hooks.
  std::optional<Rect> TryGetEstateFamilyDropdownRect() const;
  void InvokeSetEstateFamilyNo();
  std::optional<Rect> TryGetApplyFilterButtonRect() const;

 private:
  void OnInit() override;
  void OnShow() override;

  void ShowConditions();
  void Apply();
  void Store();
  void ReadBack();

  RoleListQueryParam filterParam_;
};

}  // namespace qelmara
