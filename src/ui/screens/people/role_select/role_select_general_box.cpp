#include "ui/screens/people/role_select/role_select_general_box.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>

#include "config/tables/tb_role_bloodline.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/traits/trait_utils.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_utils.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/people/trait_label.h"

namespace qelmara {
namespace {

using cfg::AttrType;

const std::vector<std::string> kSortDropdownOptionsDefault = {"年龄", "世家等级"};
const std::vector<std::string> kSortDropdownOptionsWithMatchmaking = {"年龄", "世家等级", "说媒难度"};
constexpr int kSortDropdownIndexAge = 0;
constexpr int kSortDropdownIndexFamilyLevel = 1;
constexpr int kSortDropdownIndexMatchmakingDifficulty = 2;

std::string FamilyLabel(const RoleBasic& role) {
  if (const Family* family = role.family()) return fmt::format("{}(ID:{})", family->fullName(), family->familyId());
  return fmt::format("未知家族(ID:{})", role.familyId());
}

// The kinship seen from the player's clan leader; empty when there is none, as while a dead head's heir is chosen.
std::string PlayerRelationLabel(const RoleBasic& role) {
  const RoleBasic* leader = RoleManager::Instance().GetMyRole();
  if (leader == nullptr || leader->isDead()) return {};
  const std::string term = RoleRelationUtils::GetRelation(leader->id(), role.id());
  if (term.empty()) return {};
  return term == "自己" ? "这是你" : "你的" + term;
}

// A member out in the world or resting at home holds a duty but no post, so the mark says which.
std::string DutyMark(const RoleBasic& role) {
  if (role.isSocialTrain()) return "历练中";
  if (role.isHomeRest()) return "静养中";
  return "任职中";
}

bool HasFilterBeyondScope(const RoleListQueryParam& query) {
  return query.hasInheritTrait || query.hasBloodline || query.bloodlineId || query.isEstateFamily || query.isFavorite ||
         !query.nameKeyword.empty();
}

// Lists of one clan count different people (the main house or every house, adults, those without a post), so the
// count says whom it takes in.
std::string ScopeText(const RoleListQueryParam& query) {
  const FamilyManager& families = FamilyManager::Instance();
  const bool mine = query.familyId && *query.familyId == families.myFamilyId();
  const bool mainHouse = query.factionId.has_value() || query.isMainHouse == true;
  std::string who;
  if (query.isNpcEstate == true) {
    who = "各世家";
  } else if (mine) {
    who = query.isServantHouse == true ? "仆家" : mainHouse ? "本家" : "本族";
  } else if (query.familyId) {
    const Family* family = families.GetFamily(*query.familyId);
    who = family != nullptr ? family->fullName() : "";
  } else {
    who = "天下";
  }
  std::string kind;
  if (query.isDead) kind += *query.isDead ? "已故" : "在世";
  if (query.isAdult) kind += *query.isAdult ? "成年" : "未成年";
  if (query.isMarried) kind += *query.isMarried ? "已婚" : "未婚";
  if (query.isMale) {
    kind += *query.isMale ? "男子" : "女子";
  } else {
    kind += kind.empty() ? "众人" : "者";
  }
  std::string rest;
  if (query.isWorking) rest += *query.isWorking ? "，皆有职司" : "，不含任职者";
  if (HasFilterBeyondScope(query)) rest += "，另按筛选";
  // The houses go first when the line grows past what its place holds at the smallest size; every piece is of
  // three-byte characters.
  constexpr std::size_t kMaxChars = 22;
  const std::string houses = mine && !mainHouse && query.isServantHouse != true ? "，连各房与嫁入者" : "";
  const std::string full = who + kind + houses + rest;
  return full.size() / 3 <= kMaxChars ? full : who + kind + rest;
}

}  // namespace

// The direction button names the order it keeps: one flag turns the age, the level and the difficulty sorts, and
// "由少及长" over a list ordered by difficulty read as if the easiest old widow stood first by her age. Under an
// art the best come first and the flag orders only those of equal art: "由少及长" over the elders, who know more,
// read as an age order that the list did not keep.
std::pair<const char*, const char*> RoleSelectGeneralBox::DirectionWords(const RoleListQueryParam* query) {
  if (query != nullptr && query->sortByMatchmakingDifficulty) return {"由易及难", "由难及易"};
  if (query != nullptr && query->sortByFamilyLevel) return {"由低及高", "由高及低"};
  if (query != nullptr && !query->sortByAgeOnly) return {"同分少者先", "同分长者先"};
  return {"由少及长", "由长及少"};
}

void RoleSelectGeneralBox::OnInit() {
  sv角色.Bind([this](RoleSelectBoxView& cell, int index) { RenderRoleBox(cell, index); },
              [this] { return static_cast<int>(roleIdList_.size()); });
  const std::array buttons = {&btnp礼, &btnp乐, &btnp射, &btnp御, &btnp书, &btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    buttons[i]->OnClick([this, art = SixArts::All[i]] { OnArtSortClick(art); });
  }
  btnp排序正序.OnClick([this] { OnAgeDirectionClick(false); });
  btnp排序倒序.OnClick([this] { OnAgeDirectionClick(true); });
  btnp包含已工作.OnClick([this] { OnIncludeWorkingClick(); });
  btnp筛选.OnClick([this] { OnFilterClick(); });
  dropdown排序.SetOptions(kSortDropdownOptionsDefault);
  dropdown排序.OnValueChanged([this](int index) { OnSortDropdownChanged(index); });
}

void RoleSelectGeneralBox::Refresh(const RoleListQueryParam* param, RoleClick onClick,
                                   std::optional<AtlasBinder> binder, RoleId selectedRoleId,
                                   bool showMatchmakingDifficulty, bool restrictInteractionOnRoleUI) {
  onRoleClick_ = std::move(onClick);
  atlasBinder_ = std::move(binder);
  selectedRoleId_ = selectedRoleId;
  showMatchmakingDifficulty_ = showMatchmakingDifficulty;
  restrictInteractionOnRoleUI_ = restrictInteractionOnRoleUI;
  queryParam_ = param != nullptr ? *param : CreateDefaultQueryParam();
  if (!showMatchmakingDifficulty_) queryParam_->sortByMatchmakingDifficulty = false;
  dropdown排序.SetOptions(showMatchmakingDifficulty_ ? kSortDropdownOptionsWithMatchmaking
                                                     : kSortDropdownOptionsDefault);
  RefreshContent();
  // A person chosen beforehand may stand far down a long list; the list opens on them. Otherwise it opens at
  // its top, not where the last list shown in this box was left.
  const auto selected = std::ranges::find(roleIdList_, selectedRoleId_);
  if (selectedRoleId_ != 0 && selected != roleIdList_.end()) {
    sv角色.scrollView().ScrollToRow(static_cast<int>(selected - roleIdList_.begin()));
  } else {
    sv角色.scrollView().ScrollToTop();
  }
}

void RoleSelectGeneralBox::RefreshContent() {
  SyncSortDropdown();
  RefreshSortButtons();
  RefreshIncludeWorkingButton();
  RebuildList();
  if (onQueryParamChanged) {
    const auto changed = onQueryParamChanged;
    changed();
  }
}

// The player changed the order or the filter: the list starts again at its top, where the new order begins,
// instead of showing whoever now stands where the old order was scrolled to.
void RoleSelectGeneralBox::ShowNewOrder() {
  RefreshContent();
  sv角色.scrollView().ScrollToTop();
}

RoleListQueryParam RoleSelectGeneralBox::CreateDefaultQueryParam() {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isDead = false;
  query.isWorking = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = true;
  return query;
}

RoleListQueryParam RoleSelectGeneralBox::CreateLivingQueryParam(bool ageAscending) {
  RoleListQueryParam query;
  query.isDead = false;
  query.enableSort = true;
  query.sortByAgeOnly = true;
  query.ageAscending = ageAscending;
  return query;
}

void RoleSelectGeneralBox::SetSelectedRoleId(RoleId roleId) {
  if (roleId == selectedRoleId_) return;
  selectedRoleId_ = roleId;
  sv角色.ForceUpdate();
}

void RoleSelectGeneralBox::RedrawRows() { sv角色.ForceUpdate(); }

// Where the first card stands now: taken when the row was filled, it was where the list had put the row before its
// own layout and scroll moved it, so a guide lit a strip narrower than the card and above it.
std::optional<Rect> RoleSelectGeneralBox::TryGetFirstRoleClickRect() const {
  if (roleIdList_.empty()) return std::nullopt;
  const engine::Node* row = sv角色.scrollView().RowAt(0);
  if (row == nullptr || !row->activeInHierarchy()) return std::nullopt;
  return UIUtils::Within(row->screenRect(), sv角色.scrollView().screenRect());
}

void RoleSelectGeneralBox::InvokeFirstRoleClick() {
  if (roleIdList_.empty() || !onRoleClick_) return;
  const auto click = onRoleClick_;
  click(roleIdList_.front());
}

void RoleSelectGeneralBox::OnSortDropdownChanged(int index) {
  if (!queryParam_) return;
  queryParam_->sortByAgeOnly = true;
  queryParam_->sortByMatchmakingDifficulty =
      showMatchmakingDifficulty_ && index == kSortDropdownIndexMatchmakingDifficulty;
  queryParam_->sortByFamilyLevel = index == kSortDropdownIndexFamilyLevel;
  ShowNewOrder();
}

void RoleSelectGeneralBox::OnArtSortClick(AttrType art) {
  if (!queryParam_) return;
  RoleListQueryParam& query = *queryParam_;
  query.sortByFamilyLevel = false;
  query.sortByMatchmakingDifficulty = false;
  if (query.sortByAgeOnly || query.primarySortType != art) {
    query.sortByAgeOnly = false;
    query.primarySortType = art;
    query.primaryAscending = false;
  } else {
    query.sortByAgeOnly = true;  // The same art again switches its sort off.
  }
  ShowNewOrder();
}

void RoleSelectGeneralBox::OnAgeDirectionClick(bool ascending) {
  if (!queryParam_) return;
  queryParam_->ageAscending = ascending;
  ShowNewOrder();
}

void RoleSelectGeneralBox::OnIncludeWorkingClick() {
  if (!queryParam_) return;
  if (queryParam_->isWorking.has_value()) {
    queryParam_->isWorking.reset();
  } else {
    queryParam_->isWorking = false;
  }
  ShowNewOrder();
}

void RoleSelectGeneralBox::OnFilterClick() {
  if (!queryParam_) return;
  UIManager::Instance().Show<RoleSelectFilterUI>(RoleSelectFilterUIParam{
      .filterParam = *queryParam_,
      .onApplyFilter =
          [this](const RoleListQueryParam& edited) {
            queryParam_ = edited;
            ShowNewOrder();
          },
  });
}

void RoleSelectGeneralBox::SyncSortDropdown() {
  int shown = kSortDropdownIndexAge;
  if (queryParam_) {
    if (queryParam_->sortByMatchmakingDifficulty && showMatchmakingDifficulty_) {
      shown = kSortDropdownIndexMatchmakingDifficulty;
    } else if (queryParam_->sortByFamilyLevel) {
      shown = kSortDropdownIndexFamilyLevel;
    }
  }
  dropdown排序.SetValueWithoutNotify(shown);
}

void RoleSelectGeneralBox::RefreshSortButtons() {
  const bool artSort = queryParam_ && !queryParam_->sortByAgeOnly && !queryParam_->sortByFamilyLevel &&
                       !queryParam_->sortByMatchmakingDifficulty;
  const std::array buttons = {&btnp礼, &btnp乐, &btnp射, &btnp御, &btnp书, &btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    buttons[i]->SetSelected(artSort && queryParam_->primarySortType == SixArts::All[i]);
  }
  const bool ascending = !queryParam_ || queryParam_->ageAscending;
  const auto [rising, falling] = DirectionWords(queryParam_ ? &*queryParam_ : nullptr);
  btnp排序正序.SetText(rising);
  btnp排序倒序.SetText(falling);
  btnp排序正序.SetActive(ascending);
  btnp排序倒序.SetActive(!ascending);
}

void RoleSelectGeneralBox::RefreshIncludeWorkingButton() {
  const bool demandsWorking = queryParam_ && queryParam_->isWorking == true;
  btnp包含已工作.SetActive(!demandsWorking);
  btnp包含已工作.SetSelected(queryParam_ && !queryParam_->isWorking.has_value());
}

void RoleSelectGeneralBox::RebuildList() {
  roleIdList_.clear();
  if (queryParam_) {
    for (const RoleBasic* role : RoleListQuery::Find(*queryParam_)) roleIdList_.push_back(role->id());
  }
  textp角色数量统计.SetText(fmt::format("共 {} 名角色", roleIdList_.size()));
  // An empty list says why below; "共 0 名角色" over "合乎条件的3人都有职司在身" read as a clan without people.
  textp角色数量统计.SetActive(!roleIdList_.empty());
  // Where the difficulty is shown, its sign wants the word more than the scope does.
  textp名单范围.SetText(showMatchmakingDifficulty_ ? std::string(kDifficultyLegend)
                        : !scopeText_.empty()      ? scopeText_
                        : queryParam_              ? ScopeText(*queryParam_)
                                                   : std::string());
  textp名单范围.SetActive(!roleIdList_.empty());
  goEmpty.SetActive(roleIdList_.empty());
  if (roleIdList_.empty()) textp空态.SetText(EmptyListText());
  sv角色.ForceUpdate();
}

// An empty list that only leaves out the people on duty says so: a small clan's every adult often holds a post.
std::string RoleSelectGeneralBox::EmptyListText() const {
  constexpr const char* kNobody = "并无合乎条件之人";
  if (!queryParam_ || queryParam_->isWorking != false) return kNobody;
  RoleListQueryParam withWorking = *queryParam_;
  withWorking.isWorking.reset();
  withWorking.enableSort = false;
  const std::size_t onDuty = RoleListQuery::Find(withWorking).size();
  if (onDuty == 0) return kNobody;
  return fmt::format("合乎条件的{}人{}有职司在身\n点「含任职者」可一并列出", onDuty, onDuty > 1 ? "都" : "");
}

void RoleSelectGeneralBox::RenderRoleBox(RoleSelectBoxView& cell, int index) {
  if (index < 0 || index >= std::ssize(roleIdList_)) return;
  const RoleBasic* role = RoleManager::Instance().GetRole(roleIdList_[index]);
  if (role == nullptr) return;
  const RoleId roleId = role->id();

  cell.avatarRoleMask.Fill(role->MainInfo());
  cell.go工作中.SetActive(role->hasDuty());
  cell.textp工作中.SetText(DutyMark(*role));
  cell.textpName.SetText(role->fullName());
  // The dying whom the news names are found in any list of the clan, where a pill is given.
  cell.textpAge.SetText(fmt::format("{}岁", role->yearAge()) + RoleUI::MortalMark(*role));
  const std::array values = {&cell.textp礼, &cell.textp乐, &cell.textp射, &cell.textp御, &cell.textp书, &cell.textp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) values[i]->SetText(role->GetAttr(SixArts::All[i]));
  cell.textp家族名称.SetText(FamilyLabel(*role));

  const std::string relation = PlayerRelationLabel(*role);
  cell.go玩家关系.SetActive(!relation.empty());
  cell.textp玩家关系.SetText(relation);

  cell.textp说媒难度.SetActive(showMatchmakingDifficulty_);
  if (showMatchmakingDifficulty_) {
    const RoleBasic* proposer =
        queryParam_ ? RoleManager::Instance().GetRole(queryParam_->matchmakingProposerId) : nullptr;
    cell.textp说媒难度.SetText(
        MarryUtils::FormatMatchmakingDifficultyText(MarryUtils::CalcProposeMatchmakingDifficulty(role, proposer)));
  }

  cell.goRoleSelectTraitBox.Fill(TraitUtils::SortTraitIdsForDisplay(role->traitIdList()),
                                 [](auto& trait, int traitId) { ApplyTraitNameStyle(trait.textp特质名, traitId); });

  const auto& bloodlines = role->bloodline().bloodline_id_list();
  cell.go存在血脉.SetActive(!bloodlines.empty());
  cell.go暂无血脉.SetActive(bloodlines.empty());
  if (bloodlines.empty()) {
    cell.goRoleSelectBloodlineBox.Clear();
  } else {
    cell.goRoleSelectBloodlineBox.Fill(bloodlines, [this](auto& badge, int bloodlineId) {
      const cfg::RoleBloodline* row = Table<cfg::TbRoleBloodline>().Get(bloodlineId);
      if (row != nullptr && atlasBinder_) badge.img血脉.SetSprite(atlasBinder_->GetSprite(row->SmallIcon));
    });
  }

  cell.go选中.SetActive(selectedRoleId_ != 0 && selectedRoleId_ == roleId);
  cell.btnpClick.OnClick([this, roleId] {
    if (!onRoleClick_) return;
    const auto click = onRoleClick_;
    click(roleId);
  });
  cell.btnp角色框.OnClick([this, roleId] {
    RoleUIParam param{roleId, RoleUIFamilyRelationTab::Son};
    param.restrictInteraction = restrictInteractionOnRoleUI_;
    UIManager::Instance().Show<RoleUI>(param);
  });
}

}  // namespace qelmara
