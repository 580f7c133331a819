/*
 * Shows one person's sheet and acts on that person: head and relatives, age and duty, arts,
 * traits, bloodlines, relation tabs, concubine seats, favour and flags. The state shared by the
 * methods is small: roleId_ for who is shown, marryIndex_ for the spouse in the frame,
 * familyRelationTab_ for the open list and restrictInteraction_ for preview mode. OnShow and a tap
 * on a seated concubine both go through NavigateToRole, which checks the person, resets that state
 * and calls RefreshContent to redraw section by section. Clicks and events then redraw just the
 * section they touch, or the whole sheet when more may have changed. Methods look the person up by
 * id again instead of keeping a pointer, so someone who has gone in the meantime ends in a null
 * check.
 */
#include "ui/screens/people/role_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/routines/frame_clock.h"
#include "base/text.h"
#include "config/tables/tb_concubine_main.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_role_attr.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/color_utility.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "core/scene_values.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_event.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/traits/role_temperament_utils.h"
#include "gameplay/roles/traits/trait_utils.h"
#include "ui/framework/link/link_trait.h"
#include "ui/screens/clan/family_tree/family_tree_ui.h"
#include "ui/screens/people/bloodline_main_ui.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "ui/screens/people/role_haircut_ui.h"
#include "ui/screens/people/role_history_ui.h"
#include "ui/screens/people/role_interaction_toast_ui.h"
#include "ui/screens/people/trait_label.h"
#include "views/role_ui_view.h"

namespace qelmara {
namespace {

using cfg::AttrType;
using Tab = RoleUIFamilyRelationTab;

// Seats are drawn up to this number whether unlocked or not. Seat indexes start at 0 and the
// concubine table's ids at 1, so seats 0, 1 and 2 read rows 1, 2 and 3; hence the slotIndex + 1
// further down.
constexpr int kConcubineSlots = 3;
constexpr const char* kLostPerson = RoleProtocol::LostPersonTip;
constexpr char kPreviewOnly[] = "预览中，暂不可交互";

RoleBasic* FindRole(RoleId id) { return RoleManager::Instance().GetRole(id); }

// Ids that no longer lead to a person are dropped and the rest keep their order, so the result can
// be shorter than the input: five ids with two unknown give three roles. Callers must not match
// the result to the ids by index.
std::vector<RoleBasic*> Resolve(std::span<const RoleId> ids) {
  std::vector<RoleBasic*> roles;
  for (const RoleId id : ids) {
    if (RoleBasic* role = FindRole(id)) roles.push_back(role);
  }
  return roles;
}

std::vector<RoleBasic*> SortedByAge(std::span<const RoleId> ids) {
  std::vector<RoleBasic*> roles = Resolve(ids);
  RoleUI::SortRolesByAgeDesc(roles);
  return roles;
}

// Each longevity pill works once in a life, so the sheet names only those still to be taken.
std::string LongevityAdvice(const RoleBasic& role) {
  const std::vector<std::string> left = PillInteractionHandler::LongevityPillsLeft(role);
  const std::vector<std::string> taken = PillInteractionHandler::LongevityPillsTaken(role);
  // The empty cases come first so that the mixed sentence always has a name on both sides. With
  // one pill taken and two left, the last line names the first as used and joins the other two
  // with 、 as still to be had.
  if (left.empty()) return Join(taken, "、") + "皆已服过";
  if (taken.empty()) return "服" + Join(left, "、") + "可添寿元";
  return Join(taken, "、") + "已服过，尚可服" + Join(left, "、");
}

// A poison settles at the next year's start, as a short span does: the worst one held, if any.
const cfg::RoleFlag* HeldPoison(const RoleBasic& role) {
  // The dead and people outside the player's family count as unpoisoned here even if a flag is
  // still active on them, so neither the mark nor the antidote advice appears on their sheets.
  if (role.isDead() || !MarryFlowUtils::IsMyFamilyMember(&role)) return nullptr;
  const RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
  // The order is the ranking: high grade, then middle, then low, and the first active flag is
  // returned. Someone holding both the low and the high poison is reported with the high one;
  // reordering this list would name a milder one.
  for (const int flag :
       {GlobalDefines::角色Flag_高级中毒, GlobalDefines::角色Flag_中级中毒, GlobalDefines::角色Flag_低级中毒}) {
    if (flags.HasActiveFlag(&role, flag)) return Table<cfg::TbRoleFlag>().GetOrDefault(flag);
  }
  return nullptr;
}

// What eases it, as the news says: the antidote in store is taken by itself when the poison strikes.
std::string AntidoteAdvice() {
  return ItemManager::Instance().GetCount(GlobalDefines::item_解毒丹_ID) > 0
             ? "库中备有解毒丹，毒发时自会服下"
             : "库中无解毒丹，可向游商或邻族「内库」求取";
}

// Focus training is no duty and goes with any, so a member's duty alone read as if the steward's training had lapsed.
std::string DutyText(const RoleBasic& role) {
  // Outsiders leave with an empty text before the focus training is asked about, so both the duty
  // and its suffix are shown for family members alone.
  if (!MarryFlowUtils::IsMyFamilyMember(&role)) return "";
  const std::string duty = RoleDutyHelper::GetDisplayText(&role);
  return ButlerManager::Instance().IsInFocusTrain(role.id()) ? duty + "・重点培养" : duty;
}

// A tab is offered for people who can be found, not for stored ids. A list holding nothing but
// unknown ids hides its tab, in step with Resolve, which would give that tab no rows.
bool IsAnyResolved(std::span<const RoleId> ids) {
  return std::ranges::any_of(ids, [](RoleId id) { return FindRole(id) != nullptr; });
}

using TabButton = std::pair<ButtonPro*, Tab>;

// The single pairing of tab buttons and tabs, used to wire clicks, to find a hidden selection and
// to mark the selected button. The array size must match the entries: a larger size would leave
// null button pointers at the end, which the loops dereference. A new tab also needs its case in
// RefreshFamilyRelationTab.
std::array<TabButton, 9> TabButtons(RoleUIView& view) {
  return {{{&view.btnp子嗣, Tab::Son},
           {&view.btnp兄弟, Tab::Brother},
           {&view.btnp侧室, Tab::Concubine},
           {&view.btnp朋友, Tab::Friend},
           {&view.btnp仇敌, Tab::Enemy},
           {&view.btnp暗侣, Tab::SecretLover},
           {&view.btnp发小, Tab::ChildhoodFriend},
           {&view.btnp金兰, Tab::JinLan},
           {&view.btnp娃娃亲, Tab::ChildhoodBetrothal}}};
}

RoleInteractionComponent& Interactions() { return RoleManager::Instance().roleInteractionComponent(); }

// The first row in table order that allows enough concubines wins, so this is the lowest
// sufficient level as long as the limits rise down the table. With limits 0, 1 and 3, a count of 2
// gives the third row; a count of 4 gives null.
const cfg::FamilyLevel* FindFamilyLevelByConcubineCount(int count) {
  for (const cfg::FamilyLevel& level : Table<cfg::TbFamilyLevel>().DataList()) {
    if (level.MaxConcubineCount >= count) return &level;
  }
  return nullptr;
}

}  // namespace

REGISTER_SCREEN(RoleUI);

void RoleUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp关闭.OnClick([this] { Close(); });
  // Buttons are matched to SixArts::All by position, here and again in RefreshAttr. Both lists
  // must keep the same order, or a button would show one art's value and explain another.
  const std::array artButtons = {&view.btnp礼, &view.btnp乐, &view.btnp射, &view.btnp御, &view.btnp书, &view.btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    artButtons[i]->OnClick([this, art = SixArts::All[i]] { OnAttrClick(art); });
  }
  view.btnp对象切换.OnClick([this] { OnSwitchSpouseClick(); });
  view.btnp裁剪.OnClick([this] { OnCutClick(); });
  view.btnp族谱.OnClick([this] { OnFamilyTreeClick(); });
  view.btnp血脉详情.OnClick([this] { OnBloodlineDetailClick(); });
  view.btnp空血脉.OnClick([this] { OnBloodlineDetailClick(); });
  view.btnp日志.OnClick([this] { OnHistoryClick(); });
  const auto tabs = TabButtons(view);
  for (const auto& [button, tab] : tabs) button->OnClick([this, tab] { OnFamilyRelationTabClick(tab); });
  view.btnp问好行为.OnClick([this] { OnInteractionClick(RoleInteractionComponent::Greet); });
  view.btnp侮辱行为.OnClick([this] { OnInteractionClick(RoleInteractionComponent::Insult); });
  view.btnp更多行为.OnClick([this] { OnMoreInteractClick(); });
  view.btnp好感.OnClick([this] { OnFavorDetailClick(); });
  view.btnpFlag.OnClick([this] { OnFlagClick(); });
  view.btnp收藏.OnClick([this] { OnFavoriteClick(); });

  // An avatar change is taken without comparing ids, because the sheet also shows the parents and
  // the spouse, whose heads may be the ones that changed. The other cases carry an id that can be
  // matched against roleId_.
  Listen<RoleEvent>([this](const RoleEvent& event) {
    switch (event.eventType) {
      case RoleEvent::EventType::AvatarChange:
        RefreshHeadAndFamily();
        break;
      case RoleEvent::EventType::ConcubineSlotUnlocked:
        if (event.roleId == roleId_) RefreshFamilyRelationTab();
        break;
      case RoleEvent::EventType::ConcubineAdded:
        // Either side of the new bond may be on the sheet, the one who takes the concubine or the
        // concubine, and both are redrawn in full. The test for 0 keeps a sheet that has shown
        // nobody yet from matching an event with an empty id.
        if (roleId_ != 0 && (event.roleId == roleId_ || event.partnerRoleId == roleId_)) RefreshContent();
        break;
      case RoleEvent::EventType::FavoriteChange:
        if (event.roleId == roleId_) RefreshFavorite();
        break;
      default:
        break;
    }
  });
  Listen<RoleFavorToPlayerFamilyChangedEvent>([this](const RoleFavorToPlayerFamilyChangedEvent& event) {
    if (event.roleId == roleId_) RefreshFavor();
  });
}

void RoleUI::OnShow() {
  const RoleUIParam* param = uiParam();
  if (param == nullptr) return;
  // This has to be set before NavigateToRole, which writes it back into the param and starts the
  // refreshers that read it to hide or refuse actions.
  restrictInteraction_ = param->restrictInteraction;
  NavigateToRole(param->roleId, param->familyRelationTab);
}

void RoleUI::OnClose() { GuideManager::Instance().TryStartGuide1003(); }

RoleBasic* RoleUI::mainRole() const { return FindRole(roleId_); }

// Turns this same sheet to another person, whereas a tap on a relation row asks UIManager to show
// a RoleUI. Nothing in the state changes until the person has been found, so a failed lookup
// closes the sheet with its old state intact.
void RoleUI::NavigateToRole(RoleId targetRoleId, RoleUIFamilyRelationTab tab) {
  const RoleBasic* role = FindRole(targetRoleId);
  // A sheet of nobody would show another person's leftovers.
  if (role == nullptr) {
    ShowTips(kLostPerson);
    return Close();
  }
  roleId_ = targetRoleId;
  // The latest record is shown first: three records give index 2. With no record the result is -1,
  // the same value RefreshHeadAndFamily uses for an empty spouse frame.
  marryIndex_ = static_cast<int>(role->GetMarryBoxPartnerRecords().size()) - 1;
  familyRelationTab_ = tab;
  // The param follows the person now shown, so an OnShow that runs again with it returns here and
  // not to whoever the sheet was first opened for.
  if (RoleUIParam* param = uiParam()) *param = RoleUIParam{targetRoleId, tab, restrictInteraction_};
  RefreshContent();
}

void RoleUI::RefreshContent() {
  if (mainRole() == nullptr) return;
  // This goes before RefreshMarrySelect because it brings marryIndex_ back into range, and the
  // dots there are compared with that index.
  RefreshHeadAndFamily();
  RefreshRoleInfo();
  RefreshAttr();
  RefreshTrait();
  RefreshBloodline();
  RefreshFamilyRelationTab();
  RefreshMarrySelect();
  RefreshFavor();
  RefreshFlag();
  RefreshFavorite();
}

// True when the sheet shows either party. roleId_ is 0 before anyone has been shown, and without
// that check a caller passing 0 for one party would match it.
bool RoleUI::ShouldRefreshForConcubineChange(RoleId masterRoleId, RoleId partnerRoleId) const {
  return roleId_ != 0 && (roleId_ == masterRoleId || roleId_ == partnerRoleId);
}

void RoleUI::TryRefreshAfterConcubineAdded(RoleId masterRoleId, RoleId partnerRoleId) {
  if (ShouldRefreshForConcubineChange(masterRoleId, partnerRoleId)) RefreshContent();
}

void RoleUI::RefreshHeadAndFamily() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  view.avatarMySelf.Fill(role->MainInfo());
  view.go自己辞世.SetActive(role->isDead());
  view.go已死亡.SetActive(role->isDead());
  view.btnp裁剪.SetActive(role->isAdult());

  for (auto* frame : {&view.go父亲, &view.go母亲, &view.go对象}) frame->restrictInteraction = restrictInteraction_;
  // The second argument tells the sex of the person framed, true for a man: the father gets true,
  // the mother false, and the spouse below the opposite of the sheet's own person. It is passed
  // even when there is no spouse.
  view.go父亲.SetRoleId(role->fatherId(), true);
  view.go母亲.SetRoleId(role->motherId(), false);

  const std::vector<msg::PartnerRecord> records = role->GetMarryBoxPartnerRecords();
  const msg::PartnerRecord* selected = nullptr;
  if (records.empty()) {
    marryIndex_ = -1;
    view.go对象.SetRoleId(-1, !role->isMale());
    view.go对象.SetBtnClick([] { ShowTips("此人还未拥有配偶"); });
  } else {
    // The records can change while the sheet is open, so an index that no longer fits falls back
    // to the latest one: index 2 with two records left becomes 1. This keeps the element access
    // below within bounds.
    if (marryIndex_ < 0 || marryIndex_ >= std::ssize(records)) marryIndex_ = static_cast<int>(records.size()) - 1;
    selected = &records[marryIndex_];
    view.go对象.SetRoleId(selected->partner_id(), !role->isMale());
    // The frame is reused from person to person, so each branch sets its click. Otherwise the tip
    // set for someone unmarried could stay on the frame once a married person is shown.
    view.go对象.SetNormalBtnClick();
  }
  const RoleBasic* partner = selected != nullptr ? FindRole(selected->partner_id()) : nullptr;
  // The badge marks a husband who married into his wife's house, so it needs a woman's sheet, a
  // male partner and a record of subordinate tier. A partner who can no longer be found gets no
  // badge, since his sex cannot be read.
  view.go对象.go入赘.SetActive(selected != nullptr && !role->isMale() && partner != nullptr && partner->isMale() &&
                               selected->partner_tier() == msg::PartnerTier::PARTNER_TIER_SUBORDINATE);
  view.go父亲.textp关系.SetText("父亲");
  view.go母亲.textp关系.SetText("母亲");
  view.go对象.textp关系.SetText("配偶");
}

void RoleUI::RefreshMarrySelect() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  const auto count = role->GetMarryBoxPartnerRecords().size();
  view.go对象切换.SetActive(count >= 2);
  if (count < 2) return view.goRoleMarrySelectBox.Clear();
  view.goRoleMarrySelectBox.Fill(count, [this](auto& dot, int index) {
    dot.go选中.SetActive(index == marryIndex_);
    dot.go未选中.SetActive(index != marryIndex_);
  });
}

void RoleUI::OnSwitchSpouseClick() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  const int count = static_cast<int>(role->GetMarryBoxPartnerRecords().size());
  if (count < 2) return;
  // Steps round the records and wraps: with three of them, index 2 goes to 0. The head is redrawn
  // before the dots so that they follow the index it settled on.
  marryIndex_ = (marryIndex_ + 1) % count;
  RefreshHeadAndFamily();
  RefreshMarrySelect();
}

void RoleUI::RefreshRoleInfo() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  view.textp角色名字.SetText(role->fullName());
  const RoleBasic* me = RoleManager::Instance().GetMyRole();
  const std::string title = me != nullptr ? RoleRelationUtils::GetRelation(me->id(), role->id()) : "";
  view.textp角色关系.SetText(title.empty() ? "" : "[" + title + "]");
  // One text line serves three messages, with the last year ahead of poison and poison ahead of
  // duty. MortalMark ranks them the same way, so the mark beside the age and the advice in this
  // line speak of the same danger; change the order in both places or in neither.
  const bool lastYear = RoleUI::IsInLastYear(*role);
  const cfg::RoleFlag* poison = lastYear ? nullptr : HeldPoison(*role);
  view.textp角色年龄.SetText(fmt::format("{}岁", role->yearAge()) + MortalMark(*role));
  view.textpID.SetText(SceneValues::Current().isDebug ? fmt::format("ID:{}", role->id()) : "");
  if (lastYear) {
    view.textp职业.SetText(LongevityAdvice(*role));
  } else if (poison != nullptr) {
    view.textp职业.SetText(AntidoteAdvice());
  } else {
    view.textp职业.SetText(DutyText(*role));
  }
}

void RoleUI::RefreshAttr() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  const std::array buttons = {&view.btnp礼, &view.btnp乐, &view.btnp射, &view.btnp御, &view.btnp书, &view.btnp数};
  for (std::size_t i = 0; i < SixArts::All.size(); ++i) {
    // An art without its row has nothing to explain.
    buttons[i]->SetActive(Table<cfg::TbRoleAttr>().GetDataBytype(SixArts::All[i]) != nullptr);
    buttons[i]->SetText(std::to_string(role->GetAttr(SixArts::All[i])));
  }
}

void RoleUI::OnAttrClick(AttrType art) {
  const RoleBasic* role = mainRole();
  const cfg::RoleAttr* row = Table<cfg::TbRoleAttr>().GetDataBytype(art);
  if (role == nullptr || row == nullptr) return;
  auto& view = uiView();
  const std::array anchors = {&view.rtf礼, &view.rtf乐, &view.rtf射, &view.rtf御, &view.rtf书, &view.rtf数};
  // The anchor is found from the enum value less one, so the arts must be numbered 1 to 6 in the
  // order of this array; the value 3 picks 射. A value outside that range would read past the
  // array, and the buttons pass only entries of SixArts::All.
  const engine::Node& anchor = *anchors[static_cast<int>(art) - 1];
  NotifyManager::Instance().ShowToast(fmt::format("{}，经验: {} / {}", row->Desc, role->GetAttrExpCurrent(art),
                                                  GlobalDefines::单次属性提升需要的最大经验值),
                                      anchor.screenRect());
}

void RoleUI::RefreshTrait() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  const std::vector<int> traitIds = TraitUtils::SortTraitIdsForDisplay(role->traitIdList());
  uiView().go无特质.SetActive(traitIds.empty());
  uiView().goRoleTraitBox.StartRender();
  for (const int traitId : traitIds) {
    uiView().goRoleTraitBox.Render([&](auto& chip, bool) {
      chip.userData = traitId;
      ApplyTraitNameStyle(chip.textp特质, traitId);
      // The trait id is copied because the loop variable is gone by the time of a tap. The chip is
      // held by reference, so the box has to keep it in place for as long as it can be clicked;
      // the bloodline cells rely on the same.
      chip.btnpClick.OnClick([&chip, traitId] {
        NotifyManager::Instance().ShowToast(LinkTrait::GetTraitDesc(traitId), chip.rtfClick.screenRect());
      });
    });
  }
  uiView().goRoleTraitBox.EndRender();
}

void RoleUI::RefreshBloodline() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  // A bloodline that the tables no longer know has no cell, so a person with only such ones shows none.
  std::vector<const cfg::RoleBloodline*> rows;
  for (const int id : role->bloodline().bloodline_id_list()) {
    if (const cfg::RoleBloodline* row = Table<cfg::TbRoleBloodline>().Get(id)) rows.push_back(row);
  }
  view.scroll血脉.SetActive(!rows.empty());
  view.btnp血脉详情.SetActive(!rows.empty());
  view.btnp空血脉.SetActive(rows.empty());
  // The scroll is hidden by now, so the cells of the person shown before can stay in the box
  // unseen until the next fill.
  if (rows.empty()) return;
  const AtlasBinder atlas = view.atlasBinder();
  view.goRoleBloodlineBox.StartRender();
  for (const cfg::RoleBloodline* row : rows) {
    view.goRoleBloodlineBox.Render([&](auto& cell, bool) {
      cell.img血脉图标.SetSprite(atlas.GetSprite(row->SmallIcon));
      cell.textp血脉名称.SetText(row->FullName);
      cell.textp血脉名称.SetColor(ColorUtility::GetColorByHtml(row->ColorHtml));
      cell.btnpClick.OnClick(
          [&cell, desc = row->Desc] { NotifyManager::Instance().ShowToast(desc, cell.rtfClick.screenRect()); });
    });
  }
  view.goRoleBloodlineBox.EndRender();
  view.scroll血脉.ScrollToTop();
}

void RoleUI::OnBloodlineDetailClick() { UIManager::Instance().Show<BloodlineMainUI>({.roleId = roleId_}); }

std::optional<Rect> RoleUI::TryGetTraitsSectionRect() const {
  // Before the assets are loaded there is no view to measure, so these hooks answer with nothing
  // and the caller has to cope with a missing rectangle.
  if (!IsAssetInit()) return std::nullopt;
  return uiView().rtf特质.screenRect();
}

std::optional<Rect> RoleUI::TryGetBackButtonRect() const {
  if (!IsAssetInit()) return std::nullopt;
  return uiView().btnpClose.screenRect();
}

void RoleUI::InvokeTraitClickAt(Vec2 screenPoint) const {
  if (!IsAssetInit()) return;
  const auto& box = uiView().goRoleTraitBox;
  // An empty box has no chip 0 to fall back on. Past this check, a point that hits no chip picks
  // the first one, and where chips overlap the last match wins. The click then runs the same
  // handler as a real tap.
  if (box.usedCount() == 0) return;
  int picked = 0;
  for (int i = 0; i < box.usedCount(); ++i) {
    if (box[i].rtfClick.screenRect().Contains(screenPoint)) picked = i;
  }
  box[picked].btnpClick.Click();
}

// The relation tabs.

std::vector<RoleBasic*> RoleUI::GetSortedSonList(const RoleBasic& role) {
  std::vector<RoleBasic*> sons = Resolve(role.sonIdList());
  // Children are ordered by birth as seen from this parent, not by age in years, which could not
  // separate two born in the same year. The sort is stable, so children the comparison calls equal
  // keep their stored order.
  std::ranges::stable_sort(sons, [&](const RoleBasic* a, const RoleBasic* b) {
    return RoleRelationUtils::CompareBirthOrder(a, b, &role) < 0;
  });
  return sons;
}

std::vector<RoleBasic*> RoleUI::GetSortedBrotherList(const RoleBasic& role) {
  // Siblings are found through the one parent named by bornFromId. If that id is 0 or the parent
  // is gone, the list is empty even when the other parent is known.
  const RoleBasic* parent = role.bornFromId() != 0 ? FindRole(role.bornFromId()) : nullptr;
  if (parent == nullptr) return {};
  std::vector<RoleBasic*> brothers;
  for (RoleBasic* sibling : Resolve(parent->sonIdList())) {
    // The parent's list can also hold children born from someone else, and these are left out. If
    // it holds A and B born from this parent and C born from another, A's sheet lists only B.
    if (sibling->id() != role.id() && sibling->bornFromId() == parent->id()) brothers.push_back(sibling);
  }
  std::ranges::stable_sort(brothers, [&](const RoleBasic* a, const RoleBasic* b) {
    return RoleRelationUtils::CompareBirthOrder(a, b, parent) < 0;
  });
  return brothers;
}

std::vector<RoleBasic*> RoleUI::GetSortedFriendList(const RoleBasic& role) { return SortedByAge(role.friendIdList()); }
std::vector<RoleBasic*> RoleUI::GetSortedEnemyList(const RoleBasic& role) { return SortedByAge(role.enemyIdList()); }
std::vector<RoleBasic*> RoleUI::GetSortedSecretLoverList(const RoleBasic& role) {
  return SortedByAge(role.secretLoverIdList());
}
std::vector<RoleBasic*> RoleUI::GetSortedChildhoodFriendList(const RoleBasic& role) {
  return SortedByAge(role.childhoodFriendIdList());
}
std::vector<RoleBasic*> RoleUI::GetSortedJinLanList(const RoleBasic& role) { return SortedByAge(role.jinLanIdList()); }

// The news warns of a member's last year, and the sheet and the person rows say the same.
bool RoleUI::IsInLastYear(const RoleBasic& role) {
  // A lifespan no more than a year above the present age counts: at 59 a lifespan of 60 gives true
  // and 61 gives false. A lifespan of 0 or less is ruled out first, as it would otherwise pass the
  // comparison and mark the person as dying.
  return !role.isDead() && MarryFlowUtils::IsMyFamilyMember(&role) && role.lifespan() > 0 &&
         role.lifespan() <= role.yearAge() + 1;
}

// In the news's own words, for the old and the short-lived alike: a second word read as a second state. One mark, so
// that a long kinship title still leaves it room; a last year outranks a poison, which the news and 近况 name too.
std::string RoleUI::MortalMark(const RoleBasic& role) {
  // The leading space belongs to the mark, because callers append it straight after the age;
  // someone with nothing to warn of gets an empty string and no trailing gap.
  if (IsInLastYear(role)) return " <color=#B64E48>寿数将尽</color>";
  const cfg::RoleFlag* poison = HeldPoison(role);
  return poison != nullptr ? " <color=#B64E48>" + poison->Name + "</color>" : "";
}

void RoleUI::SortRolesByAgeDesc(std::vector<RoleBasic*>& roles) {
  // Oldest first, and people of the same age keep the order they came in: ages 30, 45, 30 become
  // 45, then the first 30, then the second. An unstable sort could swap equals from one refresh to
  // the next.
  std::ranges::stable_sort(roles, std::ranges::greater{}, &RoleBasic::yearAge);
}

RoleBasic* RoleUI::GetChildhoodBetrothalPartner(const RoleBasic* role) {
  if (role == nullptr || !RoleProtocol::HasChildhoodBetrothal(role->id())) return nullptr;
  const RoleId partnerId = RoleProtocol::GetChildhoodBetrothalPartnerId(role->id());
  return partnerId != 0 ? FindRole(partnerId) : nullptr;
}

void RoleUI::OnFamilyRelationTabClick(RoleUIFamilyRelationTab tab) {
  familyRelationTab_ = tab;
  // A tab the player picks is also kept in the param, unlike the fallback in
  // RefreshFamilyRelationTab, which changes only the field.
  if (RoleUIParam* param = uiParam()) param->familyRelationTab = tab;
  RefreshFamilyRelationTab();
}

void RoleUI::RefreshFamilyRelationTab() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  auto& view = uiView();
  // Visibility has to be settled before the fallback loop below, which reads activeSelf to learn
  // whether the wanted tab exists for this person. The buttons for children and brothers are not
  // hidden here, so the children are always there to fall back on.
  view.btnp侧室.SetActive(role->CanShowConcubineTab());
  view.btnp朋友.SetActive(IsAnyResolved(role->friendIdList()));
  view.btnp仇敌.SetActive(IsAnyResolved(role->enemyIdList()));
  view.btnp暗侣.SetActive(IsAnyResolved(role->secretLoverIdList()));
  view.btnp发小.SetActive(IsAnyResolved(role->childhoodFriendIdList()));
  view.btnp金兰.SetActive(IsAnyResolved(role->jinLanIdList()));
  view.btnp娃娃亲.SetActive(HasShowableChildhoodBetrothal(role));
  view.btnp发小.SetText(role->isMale() ? "青梅" : "竹马");
  view.btnp金兰.SetText(role->isMale() ? "结义" : "金兰");

  const auto tabs = TabButtons(view);
  // A hidden tab falls back to the children, without rewriting what the sheet was opened with.
  Tab shown = familyRelationTab_;
  // A sheet opened on the friends tab for someone without friends ends up on the children. A
  // visible tab passes through unchanged.
  for (const auto& [button, tab] : tabs) {
    if (tab == shown && !button->activeSelf()) shown = Tab::Son;
  }
  // The field takes the tab really shown, so a sheet opened from a row starts on that one. A tab
  // that appears again later is therefore not selected by itself.
  familyRelationTab_ = shown;
  for (const auto& [button, tab] : tabs) button->SetSelected(tab == shown);
  view.go子嗣和兄弟.SetActive(shown != Tab::Concubine);
  view.go侧室.SetActive(shown == Tab::Concubine);

  switch (shown) {
    case Tab::Son:
      return RenderRelationList(GetSortedSonList(*role), false);
    case Tab::Brother:
      return RenderRelationList(GetSortedBrotherList(*role), false);
    case Tab::Concubine:
      return RefreshConcubineList();
    case Tab::Friend:
      return RenderRelationList(GetSortedFriendList(*role), false);
    case Tab::Enemy:
      return RenderRelationList(GetSortedEnemyList(*role), false);
    case Tab::SecretLover:
      return RenderRelationList(GetSortedSecretLoverList(*role), false);
    case Tab::ChildhoodFriend:
      return RenderRelationList(GetSortedChildhoodFriendList(*role), false);
    case Tab::JinLan:
      return RenderRelationList(GetSortedJinLanList(*role), false);
    case Tab::ChildhoodBetrothal: {
      std::vector<RoleBasic*> partner;
      if (RoleBasic* betrothed = GetChildhoodBetrothalPartner(role)) partner.push_back(betrothed);
      return RenderRelationList(partner, true);
    }
  }
}

void RoleUI::RenderRelationList(const std::vector<RoleBasic*>& roles, bool betrothal) {
  auto& view = uiView();
  const RoleId sheetRoleId = roleId_;
  view.goRoleSimpleInfoBox.Fill(roles, [&](auto& row, RoleBasic* other) {
    // The handler keeps the id and not the pointer, and looks the person up again on the tap,
    // since the role may be gone by then; the tip covers that case.
    const RoleId otherId = other->id();
    row.avatarRole.Fill(other->MainInfo());
    row.avatarRole.SetGrayscale(other->isDead());
    row.go辞世.SetActive(other->isDead());
    row.textp名字.SetText(other->fullName());
    row.textp年龄.SetText(fmt::format("{}岁", other->yearAge()));
    row.textp关系.SetText(betrothal ? "娃娃亲" : RoleRelationUtils::GetRelation(sheetRoleId, otherId));
    row.textp职业.SetText(DutyText(*other));
    row.btnpClick.OnClick([this, otherId] {
      // roleId_ is read at the time of the tap, so a row for the person already on the sheet does
      // nothing.
      if (otherId == roleId_) return;
      if (FindRole(otherId) == nullptr) return ShowTips(kLostPerson);
      // The restriction is passed on, so walking from relative to relative in a preview stays a
      // preview.
      UIManager::Instance().Show<RoleUI>(RoleUIParam{otherId, familyRelationTab_, restrictInteraction_});
    });
  });
  view.goRelationEmpty.SetActive(roles.empty());
  view.scroll子嗣和兄弟.ScrollToTop();
}

// The concubine seats.

std::vector<RoleBasic*> RoleUI::GetActiveConcubineRoleList(const RoleBasic& role) {
  std::vector<RoleBasic*> concubines;
  for (const msg::PartnerRecord& record : role.partnerList()) {
    // An end_turn of 0 marks a bond that still lasts. Of an ended side bond, a lasting side bond
    // and a lasting subordinate one, only the second goes on to the lookup, and a dead or missing
    // partner is dropped after that.
    if (record.end_turn() != 0 || record.partner_tier() != msg::PartnerTier::PARTNER_TIER_SIDE) continue;
    RoleBasic* partner = FindRole(record.partner_id());
    if (partner != nullptr && !partner->isDead()) concubines.push_back(partner);
  }
  SortRolesByAgeDesc(concubines);
  return concubines;
}

std::string RoleUI::BuildConcubineUnlockConditionText(const ConcubineBoxData& data) {
  const cfg::ConcubineMain* cfg = Table<cfg::TbConcubineMain>().Get(data.slotIndex + 1);
  const RoleBasic* role = FindRole(data.roleId);
  if (cfg == nullptr || role == nullptr) return {};
  const Family* family = role->family();
  const cfg::FamilyLevel* level = family != nullptr ? family->GetLevelCfg() : nullptr;
  // The family level is named only when it is what stands in the way: for seat index 1 a lineal
  // person needs a limit of 2, so a family limited to 1 is shown the first level that allows 2.
  // Without a family, with a limit high enough, or if no level reaches that number, the price is
  // shown instead.
  if (role->IsLinealRole() && level != nullptr && level->MaxConcubineCount < data.slotIndex + 1) {
    if (const cfg::FamilyLevel* unlocking = FindFamilyLevelByConcubineCount(data.slotIndex + 1)) {
      return unlocking->Name + "解锁";
    }
  }
  return "消耗" + cfg->Price.GetText() + "解锁";
}

void RoleUI::RefreshConcubineList() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  const std::vector<RoleBasic*> concubines = GetActiveConcubineRoleList(*role);
  const int unlocked = role->GetUnlockedConcubineSlotCount();
  uiView().goRoleConcubineBox.Fill(kConcubineSlots, [&](auto& seat, int index) {
    // Concubines fill the seats from the first, oldest first, so a person's seat can shift when
    // another joins or dies. An occupied seat shows its occupant even beyond the unlocked count:
    // with one seat unlocked and two concubines, the second seat shows the second person and no
    // lock.
    const RoleBasic* concubine = index < std::ssize(concubines) ? concubines[index] : nullptr;
    // The click handler gets its own copy of this snapshot, with 0 as the concubine id of an empty
    // seat. It describes the seat as it was drawn, so the list must be redrawn when the seats
    // change.
    const ConcubineBoxData data{role->id(), index, index < unlocked, concubine != nullptr ? concubine->id() : 0};
    const cfg::ConcubineMain* cfg = Table<cfg::TbConcubineMain>().Get(index + 1);
    seat.textp标题.SetText(cfg != nullptr ? cfg->Name : fmt::format("侧室{}", index + 1));
    seat.go角色.SetActive(concubine != nullptr);
    seat.go添加.SetActive(concubine == nullptr && data.unlocked);
    seat.go锁定.SetActive(concubine == nullptr && !data.unlocked);
    if (concubine != nullptr) {
      seat.textp解锁条件.SetText("");
      seat.avatarRoleMask.Fill(concubine->MainInfo());
      seat.textp名字.SetText(concubine->fullName());
      seat.textp年龄.SetText(fmt::format("{}岁", concubine->yearAge()));
    } else {
      seat.textp解锁条件.SetText(data.unlocked ? "" : BuildConcubineUnlockConditionText(data));
      seat.textp名字.SetText("");
      seat.textp年龄.SetText("");
    }
    seat.btnpClick.OnClick([this, data] { OnConcubineSlotClick(data); });
  });
}

void RoleUI::OnConcubineSlotClick(const ConcubineBoxData& data) {
  // The occupant is tested before the lock because a seat can be filled beyond the unlocked count.
  // Looking at an occupant is allowed in a preview; the two branches after it refuse there.
  if (data.concubineId != 0) return NavigateToRole(data.concubineId, Tab::Concubine);
  if (data.unlocked) return OnTakeConcubineClick(data);
  OnLockedConcubineSlotClick(data);
}

void RoleUI::OnTakeConcubineClick(const ConcubineBoxData& data) {
  if (restrictInteraction_) return ShowTips(kPreviewOnly);
  // The selection screen opens only when the matchmaking was started; on false this sheet stays as
  // it is and says nothing itself.
  if (MarryProtocol::StartConcubineMatchmaking(data.roleId)) UIManager::Instance().Show<SelectMarryUI>({});
}

void RoleUI::OnLockedConcubineSlotClick(const ConcubineBoxData& data) {
  if (restrictInteraction_) return ShowTips(kPreviewOnly);
  const RoleBasic* role = FindRole(data.roleId);
  if (role == nullptr) return;
  if (const Refusal refusal = RoleProtocol::ConcubineSlotUnlockRefusal(*role, data.slotIndex)) {
    return ShowTips(*refusal);
  }
  const cfg::ConcubineMain* cfg = Table<cfg::TbConcubineMain>().Get(data.slotIndex + 1);
  // Seats open strictly in order: with one unlocked, only index 1 gets past this line, and other
  // indexes end here without a prompt.
  if (cfg == nullptr || role->GetUnlockedConcubineSlotCount() != data.slotIndex) return;
  // The callback captures the seat data by value and not the sheet, so it still works if the sheet
  // is closed while the question is open. Nothing is redrawn here; the ConcubineSlotUnlocked
  // listener in OnInit does that.
  NotifyManager::Instance().Notify("解锁侧室", "是否消耗 " + cfg->Price.GetText() + " 解锁" + cfg->Name + "栏位？",
                                   cfg->Price,
                                   [data] { RoleProtocol::TryUnlockConcubineSlot(data.roleId, data.slotIndex); });
}

// Favour, flags, the favourite mark and the interactions.

void RoleUI::RefreshFavor() {
  RoleBasic* role = mainRole();
  RoleBasic* me = RoleManager::Instance().GetMyRole();
  auto& view = uiView();
  // False on the player's own sheet, which hides the favour button, greeting and insult. If the
  // player's role is not known, everyone counts as another person. The button for more
  // interactions does not depend on this, so it can appear on the player's own sheet too.
  const bool other = me == nullptr || (role != nullptr && role->id() != me->id());
  const bool alive = role != nullptr && !role->isDead();
  const bool actions = alive && !restrictInteraction_ && other;
  const bool more = alive && !restrictInteraction_ && Interactions().HasAnyVisibleMoreInteraction(me, role);
  view.textp好感.SetText(role != nullptr ? std::to_string(role->favorToPlayerFamily()) : "");
  view.btnp好感.SetActive(other);
  view.gray问好行为.SetActive(actions);
  view.gray侮辱行为.SetActive(actions);
  view.btnp更多行为.SetActive(more);
  // The grey state is asked for only while the buttons are shown, which also guarantees that role
  // is not null in these calls.
  if (actions) {
    view.gray问好行为.SetIsGray(Interactions().IsInteractionGrayed(role, RoleInteractionComponent::Greet));
    view.gray侮辱行为.SetIsGray(Interactions().IsInteractionGrayed(role, RoleInteractionComponent::Insult));
  }
}

void RoleUI::OnInteractionClick(int interactionId) {
  RoleBasic* role = mainRole();
  // The conditions behind the buttons are checked again, since the person may have died after the
  // last refresh.
  if (restrictInteraction_ || role == nullptr || role->isDead()) return;
  RoleInteractionExecuteContext context;
  context.OnCompleted = [this] { RefreshFavor(); };
  Interactions().TryExecute(RoleManager::Instance().GetMyRole(), role, interactionId, context);
}

void RoleUI::OnMoreInteractClick() {
  const RoleBasic* role = mainRole();
  if (restrictInteraction_ || role == nullptr || role->isDead()) return;
  if (UIManager::Instance().IsUIShow<RoleInteractionToastUI>()) return;
  // The tap that closes the toast can also land on this button. Without the frame check, the toast
  // would close and open again in the same frame and could not be dismissed from here.
  if (RoleInteractionToastUI::LastCloseFrame == FrameClock::frameCount()) return;
  UIManager::Instance().Show<RoleInteractionToastUI>({
      .roleId = roleId_,
      .attachUI = uiView().rtf更多行为.screenRect(),
      .onInteractionCompleted = [this] { RefreshContent(); },
  });
}

void RoleUI::OnFavorDetailClick() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  NotifyManager::Instance().ShowToast(RoleManager::Instance().roleFavorComponent().BuildFavorDetailText(*role),
                                      uiView().rtf好感.screenRect());
}

void RoleUI::RefreshFlag() {
  const RoleBasic* role = mainRole();
  uiView().btnpFlag.SetActive(role != nullptr && !role->isDead() &&
                              RoleManager::Instance().roleFlagComponent().HasAnyShowableFlag(role));
}

void RoleUI::OnFlagClick() {
  const RoleBasic* role = mainRole();
  if (role == nullptr || role->isDead()) return;
  const std::string text = RoleManager::Instance().roleFlagComponent().BuildShowableFlagNamesText(role);
  if (!text.empty()) NotifyManager::Instance().ShowToast(text, uiView().rtfFlag.screenRect());
}

void RoleUI::RefreshFavorite() { uiView().btnp收藏.SetSelected(RoleProtocol::IsFavorite(roleId_)); }

void RoleUI::OnFavoriteClick() {
  RoleProtocol::ToggleFavorite(roleId_);
  // The mark is read back from RoleProtocol instead of being flipped here, so it shows what was
  // really stored.
  RefreshFavorite();
}

// The other screens of a person.

void RoleUI::OnFamilyTreeClick() {
  const RoleBasic* role = mainRole();
  if (role == nullptr) return;
  if (role->genealogyId() == 0) return ShowTips("此人的族谱已湮没在历史的长河里");
  // The param is built before Close, while the sheet's state and the role are still at hand. A
  // person who is not in the genealogy that their own id points to is passed as 0, so the tree
  // opens without naming them.
  const FamilyTreeUIParam param{role->genealogyId(), role->IsInGenealogyOf(role->genealogyId()) ? role->id() : 0,
                                restrictInteraction_};
  Close();
  UIManager::Instance().Show<FamilyTreeUI>(param);
}

void RoleUI::OnCutClick() { UIManager::Instance().Show<RoleHaircutUI>({.roleId = roleId_}); }

void RoleUI::OnHistoryClick() { UIManager::Instance().Show<RoleHistoryUI>({.roleId = roleId_}); }

}  // namespace qelmara
