/*
 * Lists the family members open to matchmaking and starts a match for the one picked. The sort and
 * filter handlers change queryParam_ and then call RefreshRoles, which rebuilds unmarriedList_ and
 * redraws the rows from it by index. A row's button leads either to a choice between two roads or
 * straight to the commoner road. The steps after that choice are static and carry only role ids,
 * so they look the roles up again and need nothing from this screen.
 */
#include "ui/screens/people/marriage/matchmaking/matchmaking_ui.h"

#include <fmt/format.h>

#include <array>
#include <unordered_set>

#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_utils.h"
#include "gameplay/marriage/matchmaking/matchmaking_roads.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/link/link_actions.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/matchmaking_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(MatchmakingUI);

namespace {

// Without a family the limit is the one for influence 0, the same fallback that RefreshInfos uses
// for the figure it shows.
int MatchmakingLimit() {
  const Family* family = FamilyManager::Instance().myFamily();
  return MarryUtils::GetMatchmakingTimesByInfluence(family != nullptr ? family->influence() : 0);
}

}  // namespace

void MatchmakingUI::OnInit() {
  MatchmakingUIView& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.dropdown排序.SetValueWithoutNotify(0);
  // The chosen index is ignored: picking an entry only drops the sort by an art and goes back to
  // age.
  view.dropdown排序.OnValueChanged([this](int) {
    queryParam_.sortByAgeOnly = true;
    RefreshRoles();
  });
  // Each button shows the present direction and a click turns it round. This one is visible while
  // ageAscending is true, so it sets false; the next does the opposite.
  view.btnp排序正序.OnClick([this] { SetAgeAscending(false); });
  view.btnp排序倒序.OnClick([this] { SetAgeAscending(true); });
  // Buttons and SixArts::All are paired by index, so the two must keep the same order and length.
  // The same pairing is repeated in RefreshSortButtons and in the row's values.
  const std::array buttons = {&view.btnp礼, &view.btnp乐, &view.btnp射, &view.btnp御, &view.btnp书, &view.btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    buttons[i]->OnClick([this, art = SixArts::All[i]] { ToggleAttrSort(art); });
  }
  view.btnp筛选.OnClick([this] { OnFilterClick(); });
  view.btnp重置说媒.OnClick([] { LinkMatchmakingReset().OnLinkClicked(); });
  view.sv角色.Bind([this](auto& row, int index) { RenderMatchmakingBox(row, index); },
                   [this] { return GetDisplayCount(); });
  Listen<MarryEvent>([this](const MarryEvent& event) {
    // Other marriage events also arrive here; only a reset of the matchmaking changes what this
    // handler redraws.
    if (event.eventType != MarryEvent::EventType::ResetMatchmaking) return;
    RefreshRoles();
    RefreshInfos();
  });
}

// Starts from a new query, so filters, sorting and the expanded outer house do not survive from an
// earlier showing. All of it must be set before RefreshRoles, which reads it.
void MatchmakingUI::OnShow() {
  queryParam_ = {};
  queryParam_.familyId = FamilyManager::Instance().myFamilyId();
  queryParam_.isDead = false;
  queryParam_.enableSort = true;
  queryParam_.sortByAgeOnly = true;
  queryParam_.ageAscending = false;
  outerHouseExpanded_ = false;
  RefreshRoles();
  RefreshInfos();
}

// Unlike OnShow, this keeps the query and the expansion and only reads the data again, so the
// player returns to the list as it was left.
void MatchmakingUI::OnResume() {
  RefreshRoles();
  RefreshInfos();
}

// The expand footer counts as one more row after the members. With 3 members and a footer this
// gives 4, and index 3 is the footer.
int MatchmakingUI::GetDisplayCount() const {
  return static_cast<int>(unmarriedList_.size()) + (showExpandOuterFooter_ ? 1 : 0);
}

void MatchmakingUI::ExpandOuterHouse() {
  outerHouseExpanded_ = true;
  RefreshRoles();
}

void MatchmakingUI::SetAgeAscending(bool ascending) {
  queryParam_.ageAscending = ascending;
  RefreshRoles();
}

// The first click on an art sorts by it from high to low, a second click on the same art returns
// to age, and a click on another art switches to that one. sortByAgeOnly is tested first because
// primarySortType keeps the last art after the return to age; without the test, clicking that art
// again would not select it.
void MatchmakingUI::ToggleAttrSort(cfg::AttrType art) {
  if (queryParam_.sortByAgeOnly || queryParam_.primarySortType != art) {
    queryParam_.sortByAgeOnly = false;
    queryParam_.primarySortType = art;
    queryParam_.primaryAscending = false;
  } else {
    queryParam_.sortByAgeOnly = true;
  }
  RefreshRoles();
}

void MatchmakingUI::OnFilterClick() {
  UIManager::Instance().Show<RoleSelectFilterUI>(RoleSelectFilterUIParam{
      .filterParam = queryParam_,
      .onApplyFilter =
          [this](const RoleListQueryParam& applied) {
            // The whole query is replaced, sorting included, so RefreshRoles also has to redraw
            // the sort buttons.
            queryParam_ = applied;
            RefreshRoles();
          },
  });
}

// The query gives the order and the marriage manager gives eligibility; a role must be in both.
// With 3 main-house and 2 outer-house members, the collapsed list holds 3 and a footer, and the
// expanded one holds 5 without a footer.
void MatchmakingUI::RefreshRoles() {
  const std::vector<RoleId> eligibleIds = MarryManager::Instance().GetUnmarriedList();
  const std::unordered_set<RoleId> eligible(eligibleIds.begin(), eligibleIds.end());
  unmarriedList_.clear();
  bool anyOuter = false;
  for (const RoleBasic* role : RoleListQuery::Find(queryParam_)) {
    if (!eligible.contains(role->id())) continue;
    const bool mainHouse = FamilyFactionHelper::IsMainHouseMember(role);
    // Noted before the expansion is checked, so outer members who are left out of the list still
    // bring up the footer.
    anyOuter = anyOuter || !mainHouse;
    if (mainHouse || outerHouseExpanded_) unmarriedList_.push_back(role->id());
  }
  // Must be settled before ForceUpdate and the empty check below, since both go through
  // GetDisplayCount.
  showExpandOuterFooter_ = !outerHouseExpanded_ && anyOuter;

  RefreshSortButtons();
  MatchmakingUIView& view = uiView();
  view.textp待说媒人数.SetText(fmt::format("共{}人", unmarriedList_.size()));
  view.sv角色.ForceUpdate();
  // The footer counts as content: with only outer-house members and a collapsed list, the count
  // above reads 0 but the empty sign stays hidden.
  view.go空.SetActive(GetDisplayCount() == 0);
}

void MatchmakingUI::RefreshSortButtons() {
  MatchmakingUIView& view = uiView();
  const auto [rising, falling] = RoleSelectGeneralBox::DirectionWords(&queryParam_);
  view.btnp排序正序.SetText(rising);
  view.btnp排序倒序.SetText(falling);
  view.btnp排序正序.SetActive(queryParam_.ageAscending);
  view.btnp排序倒序.SetActive(!queryParam_.ageAscending);
  const std::array buttons = {&view.btnp礼, &view.btnp乐, &view.btnp射, &view.btnp御, &view.btnp书, &view.btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    // While sorting by age no art is selected, even though primarySortType still holds one.
    buttons[i]->SetSelected(!queryParam_.sortByAgeOnly && queryParam_.primarySortType == SixArts::All[i]);
  }
}

void MatchmakingUI::RefreshInfos() {
  const Family* family = FamilyManager::Instance().myFamily();
  const int influence = family != nullptr ? family->influence() : 0;
  const int limit = MatchmakingLimit();
  MatchmakingUIView& view = uiView();
  view.textp家族威望.SetText(fmt::format("家族威望  <size=42><color=#8E1A0B>{}</color></size>", influence));
  view.textp说媒人数.SetText(fmt::format("每年可说媒  <size=42><color=#8E1A0B>{}</color></size> 次", limit));
  view.textp说媒次数.SetText(fmt::format("今年已说媒  <size=42><color=#8E1A0B>{} / {}</color></size> 次",
                                         MarryManager::Instance().GetMatchmakingTimesCurTurn(), limit));
}

// The three handlers are cleared before anything else, so a row object that served another index
// cannot keep its old click, whichever of the early returns is taken. A row is either the footer
// or a member, and its two parts are switched accordingly.
template <typename Row>
void MatchmakingUI::RenderMatchmakingBox(Row& row, int index) {
  const bool isFooter = showExpandOuterFooter_ && index == static_cast<int>(unmarriedList_.size());
  row.go角色.SetActive(!isFooter);
  row.btnp展开外家.SetActive(isFooter);
  row.btnp展开外家.OnClick({});
  row.btnp角色框.OnClick({});
  row.btnp说媒.OnClick({});
  if (isFooter) {
    // The footer returns before the red dot is worked out below, so a dot left by a member has to
    // be cleared here.
    row.reddot说媒.RefreshWithCount(0);
    row.btnp展开外家.OnClick([this] { ExpandOuterHouse(); });
    return;
  }
  if (index < 0 || index >= static_cast<int>(unmarriedList_.size())) return;
  const RoleId id = unmarriedList_[index];
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  if (role == nullptr) return;
  // The handler holds the id and not the role pointer, so it does not depend on how long the role
  // object lives.
  row.btnp角色框.OnClick([id] { UIManager::Instance().Show<RoleUI>({.roleId = id}); });
  row.avatarRoleMask.Fill(role->MainInfo());
  row.textpName.SetText(role->fullName());
  row.textpAge.SetText(fmt::format("{}岁", role->yearAge()));
  const std::array values = {&row.textp礼, &row.textp乐, &row.textp射, &row.textp御, &row.textp书, &row.textp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) values[i]->SetText(role->GetAttr(SixArts::All[i]));
  const MarryManager& marriage = MarryManager::Instance();
  // The condition is passed as a count, 1 or 0. The role's own mark is not enough: the manager's
  // figure for this turn must also be at least 1.
  row.reddot说媒.RefreshWithCount(marriage.GetLastMatchmakingTimesCurTurn() >= 1 &&
                                  marriage.IsMatchmakingRedDotRole(id));
  row.btnp说媒.OnClick([this, id] { ShowMatchmakingTypeDialog(id); });
}

// The betrothal refusal comes first, so it holds for both houses. An outer-house member then goes
// straight to the commoner road without a dialog; only the main house is offered the choice.
void MatchmakingUI::ShowMatchmakingTypeDialog(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  if (const Refusal refusal = RoleInteractionComponent::ChildhoodBetrothalRefusal(role, 0)) return ShowTips(*refusal);
  if (!FamilyFactionHelper::IsMainHouseMember(role)) return OnSeekCommonerClick(roleId);
  using Btn = NotifyUIParam::BtnParam;
  NotifyManager::Instance().Notify(NotifyUIParam{
      .title = "说媒",
      .content = "请问要为" + role->fullName() + "如何说媒？",
      .btnParamList =
          {Btn{.text = "访求名门", .onClick = NotifyManager::CloseThen([roleId] { OnSeekNobilityClick(roleId); })},
           Btn{.text = "托媒新缘", .onClick = NotifyManager::CloseThen([roleId] { OnSeekCommonerClick(roleId); })},
           Btn{.color = NotifyUIParam::BtnColor::Red, .text = "暂不说媒", .onClick = NotifyManager::CloseThen({})}},
  });
}

void MatchmakingUI::OnSeekCommonerClick(RoleId roleId) {
  // When the start is refused, the candidate screen is not opened and the player stays here.
  if (!MatchmakingRoads::StartCommonerMatchmaking(roleId)) return;
  UIManager::Instance().Show<SelectMarryUI>({});
}

void MatchmakingUI::OnSeekNobilityClick(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return;
  RoleListQueryParam query = MatchmakingRoads::BuildNobilityMatchQuery(*role);
  // Tested before the picker opens, so that the player gets a message instead of an empty list.
  // The query is moved away only afterwards.
  if (RoleListQuery::Find(query).empty()) return ShowTips("暂无适合的名门对象");
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = std::move(query),
       .onRoleClick = [roleId](RoleId picked) { OnNobilityTargetSelected(roleId, picked); },
       .showMatchmakingDifficulty = true,
       .restrictInteractionOnRoleUI = true});
}

// Checks the pair before any screen changes. On a refusal the picker stays open and another target
// can be chosen; only an accepted pair closes it.
void MatchmakingUI::OnNobilityTargetSelected(RoleId matchRoleId, RoleId targetRoleId) {
  const RoleBasic* member = RoleManager::Instance().GetRole(matchRoleId);
  const RoleBasic* target = RoleManager::Instance().GetRole(targetRoleId);
  if (member == nullptr || target == nullptr) return;
  if (const Refusal refusal = MatchmakingRoads::NobilityPairRefusal(member, target)) return ShowTips(*refusal);
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  // The roles swap sides here: the next screen is opened for the outside target, and the family
  // member is passed as the locked choice.
  UIManager::Instance().Show<RoleMarrySelectUI>(
      {.roleId = targetRoleId,
       .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(*target),
       .lockedMyRoleId = matchRoleId});
}

}  // namespace qelmara
