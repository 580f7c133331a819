/*
 * Edits a working copy of a role query through eight three-way dropdowns and a name box. Showing
 * the screen loads the copy from the caller's query or from defaults; applying reads the widgets
 * into it, passes it to the callback and closes. Storing and reading back go through the filter
 * manager and leave the screen open, so a stored set reaches the caller only once it is applied.
 * Query fields without a widget here pass through unchanged.
 */
#include "ui/screens/people/role_select/role_select_filter_ui.h"

#include <array>

#include "base/text.h"
#include "core/notify/notify_manager.h"
#include "engine/input/pointer_event.h"
#include "engine/layouts.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/queries/role_select_filter_manager.h"
#include "messages/role_select_filter.h"
#include "views/role_select_filter_ui_view.h"

namespace qelmara {
namespace {

// The position of an option is the value kept by the dropdown and the stored filter: 0 sets no
// condition, 1 demands true and 2 demands false. Reordering the texts would change what saved
// filters mean.
const std::vector<std::string> kTriStateOptions = {"全部", "是", "否"};
constexpr int kTriStateIndexNo = 2;

int IndexOf(const std::optional<bool>& condition) {
  if (!condition) return 0;
  return *condition ? 1 : kTriStateIndexNo;
}

// Inverse of IndexOf. Any index other than 1 or 2, including an unexpected stored one, lifts the
// condition instead of failing.
std::optional<bool> ConditionOf(int index) {
  if (index == 1) return true;
  if (index == kTriStateIndexNo) return false;
  return std::nullopt;
}

// The keyword as a query takes it: empty when there is nothing but white space.
std::string Normalised(std::string_view text) { return Trim(text); }

using Condition = std::optional<bool> RoleListQueryParam::*;
// In the order in which the choices are stored.
constexpr std::array<Condition, 8> kConditions = {
    &RoleListQueryParam::isAdult,      &RoleListQueryParam::isMale,         &RoleListQueryParam::hasInheritTrait,
    &RoleListQueryParam::hasBloodline, &RoleListQueryParam::isEstateFamily, &RoleListQueryParam::isWorking,
    &RoleListQueryParam::isMarried,    &RoleListQueryParam::isFavorite,
};

// Entry i must be the widget for kConditions[i]. All eight fields share one type, so a swapped
// pair would still compile and would write one condition into another's field.
std::array<engine::Dropdown*, 8> Dropdowns(RoleSelectFilterUIView& view) {
  return {&view.dropdown成年, &view.dropdown男性, &view.dropdown可遗传, &view.dropdown有血脉,
          &view.dropdown世家, &view.dropdown工作, &view.dropdown已婚,   &view.dropdown已收藏};
}

}  // namespace

REGISTER_SCREEN(RoleSelectFilterUI);

void RoleSelectFilterUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp应用筛选.OnClick([this] { Apply(); });
  view.btnp保存配置.OnClick([this] { Store(); });
  view.btnp读取配置.OnClick([this] { ReadBack(); });
  for (engine::Dropdown* dropdown : Dropdowns(view)) dropdown->SetOptions(kTriStateOptions);
}

void RoleSelectFilterUI::OnShow() {
  const RoleSelectFilterUIParam* param = uiParam();
  if (param != nullptr && param->filterParam) {
    filterParam_ = *param->filterParam;
  } else {
    // Starting from a fresh query drops whatever the last showing left in the member.
    filterParam_ = RoleListQueryParam{};
    filterParam_.familyId = FamilyManager::Instance().myFamilyId();
    filterParam_.isDead = false;
    filterParam_.isWorking = false;
  }
  ShowConditions();
}

void RoleSelectFilterUI::ShowConditions() {
  auto& view = uiView();
  const auto dropdowns = Dropdowns(view);
  for (std::size_t i = 0; i < kConditions.size(); ++i) {
    dropdowns[i]->SetValueWithoutNotify(IndexOf(filterParam_.*kConditions[i]));
  }
  view.input名字.SetTextWithoutNotify(filterParam_.nameKeyword);
}

void RoleSelectFilterUI::Apply() {
  auto& view = uiView();
  const auto dropdowns = Dropdowns(view);
  for (std::size_t i = 0; i < kConditions.size(); ++i)
    filterParam_.*kConditions[i] = ConditionOf(dropdowns[i]->value());
  filterParam_.nameKeyword = Normalised(view.input名字.text());
  const RoleSelectFilterUIParam* param = uiParam();
  if (param != nullptr && param->onApplyFilter) {
    // The callback and the query are both copied for the call, so the caller's code does not lean
    // on this screen's parameter or members while it runs.
    const auto apply = param->onApplyFilter;
    apply(RoleListQueryParam(filterParam_));
  }
  Close();
}

// Saves what the widgets show now, applied or not, and leaves filterParam_ alone. The raw dropdown
// indexes are stored, so a choice of "否" is saved as 2; the arguments follow the order of
// kConditions.
void RoleSelectFilterUI::Store() {
  auto& view = uiView();
  const auto dropdowns = Dropdowns(view);
  RoleSelectFilterManager::Instance().SaveFilter(
      dropdowns[0]->value(), dropdowns[1]->value(), dropdowns[2]->value(), dropdowns[3]->value(), dropdowns[4]->value(),
      dropdowns[5]->value(), dropdowns[6]->value(), dropdowns[7]->value(), Normalised(view.input名字.text()));
  ShowTips("配置已保存");
}

void RoleSelectFilterUI::ReadBack() {
  const msg::RoleSelectFilterSave* stored = RoleSelectFilterManager::Instance().TryGetFilter();
  // With nothing stored, the working copy and the widgets keep their present state.
  if (stored == nullptr) return ShowTips("暂无已保存的配置");
  // These must also follow the order of kConditions, since the loop below pairs them by position.
  const std::array indexes = {stored->is_adult(),      stored->is_male(),          stored->has_inherit_trait(),
                              stored->has_bloodline(), stored->is_estate_family(), stored->is_working(),
                              stored->is_married(),    stored->is_favorite()};
  for (std::size_t i = 0; i < kConditions.size(); ++i) filterParam_.*kConditions[i] = ConditionOf(indexes[i]);
  filterParam_.nameKeyword = Normalised(stored->name_keyword());
  // The widgets have to be redrawn from the copy, because Apply reads the widgets and would
  // otherwise overwrite the loaded conditions with the old choices.
  ShowConditions();
  ShowTips("配置已读取");
}

std::optional<Rect> RoleSelectFilterUI::TryGetEstateFamilyDropdownRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().dropdown世家.screenRect();
}

void RoleSelectFilterUI::InvokeSetEstateFamilyNo() {
  // Changes the dropdown alone; the query takes up the "否" when Apply runs.
  if (IsAssetInit()) uiView().dropdown世家.SetValue(kTriStateIndexNo);
}

std::optional<Rect> RoleSelectFilterUI::TryGetApplyFilterButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnp应用筛选.screenRect();
}

}  // namespace qelmara
