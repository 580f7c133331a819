/*
 * Shows the family's research: its points, one of two technology trees and a row of researcher
 * seats, with the actions that unlock nodes and fill seats. Progress is read from ScienceManager
 * and the helpers at each redraw, and the screen itself keeps just the chosen tab and the layout
 * of the tree on display. Game events lead to RefreshDisplay, which redraws everything if the page
 * is showing. Within a tree redraw BuildLayout must come first, because the node boxes, their
 * connecting lines and the content height all use the positions it leaves behind.
 */
#include "ui/screens/estate_economy/science/science_main_ui.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "config/config_table.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_science_research.h"
#include "config/tables/tb_science_tree.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/offices/family_office_helper.h"
#include "gameplay/roles/duties/duty_lock_ui_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/queries/role_list_query.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/estate/science.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/science_main_ui_view.h"
#include "views/science_node_box_view.h"
#include "views/science_research_box_view.h"

namespace qelmara {
namespace {

// The number of boxes drawn, locked ones included, not the number of seats the family has opened.
constexpr int kSeatCount = 3;

// Gives null for id 0, an unknown id or a dead role, so a seat in any of these cases counts as
// having no researcher.
RoleBasic* LivingRole(RoleId roleId) {
  if (roleId == 0) return nullptr;
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  return role != nullptr && !role->isDead() ? role : nullptr;
}

// The stored list may be shorter than the row of boxes: with one entry, seats 1 and 2 give 0, the
// id that LivingRole takes as nobody.
RoleId SeatedId(int seat) {
  const auto& seats = ScienceManager::Instance().ResearchProgress().researcher_list();
  return seat >= 0 && seat < seats.size() ? seats[seat].npc_id() : 0;
}

// The family level that grants the seat, without the price note.
std::string UnlockCondition(int seat) {
  for (const cfg::FamilyLevel& row : Table<cfg::TbFamilyLevel>().DataList()) {
    // Seats count from 0, so seat 1 needs a level that allows at least 2 researchers. The first
    // matching row wins, which names the lowest level only while the table runs from low to high.
    if (row.MaxResearchCount > seat) return row.Name + "解锁";
  }
  return "未开放";
}

}  // namespace

REGISTER_SCREEN(ScienceMainUI);

void ScienceMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp安排书吏.OnClick([] { UIManager::Instance().Show(UIDefines::FamilyOfficeUI); });
  view.btnp家族科技.OnClick([this] { SwitchTab(cfg::TabType::家族); });
  view.btnp园林科技.OnClick([this] { SwitchTab(cfg::TabType::景观); });
  Listen<SciencePointsChangedEvent>([this](const SciencePointsChangedEvent&) { RefreshDisplay(); });
  Listen<ScienceNodeChangedEvent>([this](const ScienceNodeChangedEvent&) { RefreshDisplay(); });
  Listen<ScienceResearcherSlotChangedEvent>([this](const ScienceResearcherSlotChangedEvent&) { RefreshDisplay(); });
  Listen<FamilyLevelBreakthroughEvent>([this](const FamilyLevelBreakthroughEvent&) { RefreshDisplay(); });
  // The scribe button depends on whether its office is vacant, so a change of office has to redraw
  // this page too.
  Listen<FamilyOfficeChangedEvent>([this](const FamilyOfficeChangedEvent&) { RefreshDisplay(); });
}

void ScienceMainUI::OnShow() {
  // Each opening starts on the family tree. The tab must be set before the redraw, which reads it
  // for the buttons and for the tree.
  currentTab = cfg::TabType::家族;
  RefreshAll();
}

// Events can arrive while the page is hidden; they are dropped here because OnShow redraws it all
// from current data.
void ScienceMainUI::RefreshDisplay() {
  if (IsShow()) RefreshAll();
}

std::optional<Rect> ScienceMainUI::TryGetArrangeScribeButtonRect() const {
  // Whether the assets are loaded is tested before the view is touched. A hidden button also gives
  // no rectangle, so a caller must be ready for none.
  if (!IsAssetInit() || !uiView().btnp安排书吏.activeInHierarchy()) return std::nullopt;
  return uiView().btnp安排书吏.screenRect();
}

void ScienceMainUI::RefreshAll() {
  auto& view = uiView();
  view.textp科研点数.SetText(std::to_string(ScienceManager::Instance().ResearchProgress().research_points()));
  const Family* family = FamilyManager::Instance().myFamily();
  // Offered only while the office is both open to the family and empty, so the button goes away
  // once someone is appointed.
  view.btnp安排书吏.SetActive(FamilyOfficeHelper::IsOfficeUnlocked(family) &&
                              FamilyOfficeHelper::IsOfficeVacant(family, cfg::FamilyOfficeType::书史));
  RefreshTabs();
  RefreshResearchers();
  RefreshTree();
}

void ScienceMainUI::RefreshTabs() {
  uiView().btnp家族科技.SetSelected(currentTab == cfg::TabType::家族);
  uiView().btnp园林科技.SetSelected(currentTab == cfg::TabType::景观);
}

void ScienceMainUI::SwitchTab(cfg::TabType tab) {
  // Pressing the current tab returns at once and so keeps the player's scroll position.
  if (tab == currentTab) return;
  currentTab = tab;
  RefreshTabs();
  RefreshTree();
  // Scrolling follows RefreshTree because that sets the new content height. The root sits at the
  // middle and the top, so the view goes there; other redraws leave the scroll alone.
  uiView().scroll科技树.SetHorizontalNormalizedPosition(0.5f);
  uiView().scroll科技树.ScrollToTop();
}

// ---- The tree

void ScienceMainUI::RefreshTree() {
  BuildLayout(currentTab == cfg::TabType::景观 ? GardenRootId : FamilyRootId);
  auto& pool = uiView().goScienceNodeBox;
  pool.StartRender();
  for (const cfg::ScienceTree* row : layoutNodes_) {
    pool.Render([&](ScienceNodeBoxView& box, bool isFirstUse) {
      // Bound once per box, though the box may show another node after a tab switch. The node id
      // is therefore read from userData at the click. The cast asks for exactly int and throws on
      // another type, so RenderNodeBox must go on storing an int there.
      if (isFirstUse) box.btnp科技.OnClick([this, &box] { OnTechClick(std::any_cast<int>(box.userData)); });
      RenderNodeBox(box, *row);
    });
  }
  pool.EndRender();
  ApplyContentSize();
}

// Walks the tree breadth first from the root, giving each node a depth and a column, then turns
// these into positions. A node reached from several parents is placed once, by the parent met
// first, which gives it its smallest depth.
void ScienceMainUI::BuildLayout(int rootId) {
  layoutNodes_.clear();
  nodePositions_.clear();
  // With no row for the root both containers stay empty, so no boxes are drawn and the content
  // shrinks to its padding.
  if (ScienceHelper::GetNodeCfg(rootId) == nullptr) return;

  struct Placement {
    int depth = 0;
    // Stays -1 for the root alone, which is how it ends up at x = 0 and not in one of the three
    // columns.
    int column = -1;
  };
  OrderedMap<int, Placement> placed;
  placed.emplace(rootId, Placement{});
  std::deque<int> queue{rootId};
  while (!queue.empty()) {
    const int id = queue.front();
    queue.pop_front();
    const cfg::ScienceTree* row = ScienceHelper::GetNodeCfg(id);
    if (row == nullptr) continue;
    // Taken as a copy, since placed grows inside the loop below.
    const Placement parent = placed.at(id);
    for (std::size_t k = 0; k < row->To.size(); ++k) {
      const int child = row->To[k];
      // Skipping nodes already placed keeps the first position and also ends the walk if the links
      // form a loop. Children without a row are dropped here, so each id in placed has one.
      if (placed.contains(child) || ScienceHelper::GetNodeCfg(child) == nullptr) continue;
      // The root's children get columns 0, 1 and 2 by their place in To, with later ones held at
      // 2; every deeper node inherits its parent's column. A skipped child still uses up its
      // number: if the first has no row, the second is still in column 1.
      const int column = id == rootId ? std::min(static_cast<int>(k), 2) : parent.column;
      placed.emplace(child, Placement{parent.depth + 1, column});
      queue.push_back(child);
    }
  }

  std::vector<std::pair<int, Placement>> order(placed.begin(), placed.end());
  // Orders boxes from top to bottom and then by column, with ties left in the map's order, so the
  // same tree is always drawn in the same sequence.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    return a.second.depth != b.second.depth ? a.second.depth < b.second.depth : a.second.column < b.second.column;
  });
  for (const auto& [id, placement] : order) {
    // The range test guards the array index against the root's -1.
    const float x = placement.column >= 0 && placement.column <= 2 ? ColXs[placement.column] : 0.0f;
    // Depth counts down from the root: a node at depth 2 is placed two RowStepY below RootPosY.
    const float y = RootPosY - RowStepY * static_cast<float>(placement.depth);
    nodePositions_.emplace(id, Vec2{x, y});
    layoutNodes_.push_back(ScienceHelper::GetNodeCfg(id));
  }
}

void ScienceMainUI::ApplyContentSize() {
  float lowest = 0;
  for (const auto& [id, position] : nodePositions_) lowest = std::min(lowest, position.y);
  // Positions run downward from the top edge as negative numbers, so subtracting the lowest gives
  // the length needed. With a padding of 200 and the lowest node at -900 the height is 1100. Only
  // the height changes; the width is kept.
  const float height = nodePositions_.empty() ? ContentPadY : std::max(ContentPadY - lowest, ContentPadY);
  engine::Node& content = uiView().rtf科技树;
  content.SetSize({content.size().x, height});
}

void ScienceMainUI::RenderNodeBox(ScienceNodeBoxView& box, const cfg::ScienceTree& row) {
  box.userData = row.Id;
  if (const auto found = nodePositions_.find(row.Id); found != nodePositions_.end()) {
    // Anchored to the top centre of the content, which is the origin that BuildLayout's
    // coordinates assume. Another anchor would shift the whole tree.
    box.root.SetAnchor({0.5f, 1.0f});
    box.root.SetAnchoredPosition(found->second);
  }
  const int level = ScienceHelper::GetNodeLevel(row.Id);
  box.textp节点名称.SetText(row.Nane);
  box.textp节点进度.SetText(fmt::format("{0}/{1}", level, ScienceHelper::GetEffectiveMaxLevel(row)));
  if (const engine::Sprite icon = uiView().atlasBinder().GetSprite(row.IconName)) box.img图标.SetSprite(icon);
  box.btnp科技.SetSelected(level >= 1);
  // Only a node still at level 0 with unmet prerequisites is grey; one already researched keeps
  // its colour whatever its prerequisites say.
  box.gray科技.SetIsGray(level < 1 && !ScienceHelper::ArePrerequisitesMet(row.Id));
  box.reddotDot.UnBind();
  box.reddotDot.RefreshWithCount(ScienceHelper::IsTechResearchableRedDot(row.Id));
  UpdateNodeLines(box, row);
}

void ScienceMainUI::UpdateNodeLines(ScienceNodeBoxView& box, const cfg::ScienceTree& row) {
  bool left = false, right = false, down = false;
  // Needs the node to have a position, which holds for each row in layoutNodes_ because
  // BuildLayout fills both together.
  const Vec2 self = nodePositions_.at(row.Id);
  for (const int child : row.To) {
    const auto found = nodePositions_.find(child);
    if (found == nodePositions_.end()) continue;
    // The lines are drawn by the parent, toward its children. A child further left lights the left
    // line, one further right the right line, and a difference within 1 counts as straight below,
    // so tiny float differences do not matter. Offsets of -300, 0 and 300 show all three.
    const float dx = found->second.x - self.x;
    if (dx < -1) {
      left = true;
    } else if (dx > 1) {
      right = true;
    } else {
      down = true;
    }
  }
  box.go左连线.SetActive(left);
  box.go右连线.SetActive(right);
  box.go垂线.SetActive(down);
}

void ScienceMainUI::OnTechClick(int techId) {
  const cfg::ScienceTree* row = ScienceHelper::GetNodeCfg(techId);
  if (row == nullptr) return;
  const bool open = ScienceHelper::GetNodeLevel(techId) < ScienceHelper::GetEffectiveMaxLevel(*row);
  const std::string title = row->Nane.empty() ? "科技" : row->Nane;
  const std::string content = ScienceHelper::FormatTechNotifyContent(row, open);
  // A node at its maximum, or one that cannot be afforded, gets a plain notice without a confirm
  // button, so the player can still read what it does.
  if (!open || !ScienceHelper::CanAffordResearch(techId)) {
    NotifyManager::Instance().SimpleNotify(title, content);
    return;
  }
  NotifyManager::Instance().Notify(title, content + "\n是否解锁？", "取消", "确定", [this, techId] {
    // The attempt is made when the player confirms, and its result decides: on failure there is no
    // tip, sound or redraw.
    if (!ScienceProtocol::TryResearch(techId)) return;
    ShowTips("解锁成功");
    AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
    RefreshDisplay();
  });
}

// ---- The researchers

void ScienceMainUI::RefreshResearchers() {
  auto& pool = uiView().goScienceResearchBox;
  pool.StartRender();
  for (int seat = 0; seat < kSeatCount; ++seat) {
    pool.Render([&](ScienceResearchBoxView& box, bool isFirstUse) {
      if (isFirstUse) BindResearchBox(box);
      RenderResearchBox(box, seat);
    });
  }
  pool.EndRender();
}

void ScienceMainUI::RenderResearchBox(ScienceResearchBoxView& box, int seat) {
  const bool unlocked = ScienceHelper::IsResearcherSlotUnlocked(seat);
  // The holder is looked up only for an open seat, so a locked box never shows a person. A dead
  // holder leaves the seat drawn as ready for an appointment.
  const RoleBasic* researcher = unlocked ? LivingRole(SeatedId(seat)) : nullptr;
  const bool seated = researcher != nullptr;
  box.textp权柄.SetText(fmt::format("权{0}", GlobalDefines::权柄_研究员));
  box.go锁.SetActive(!unlocked);
  box.go解锁条件.SetActive(!unlocked);
  box.go加号.SetActive(unlocked && !seated);
  box.go可任命.SetActive(unlocked && !seated);
  box.go姓名.SetActive(seated);
  box.avatarRoleMask.SetActive(seated);
  box.btnp撤职.SetActive(unlocked && seated);
  DutyLockUiHelper::Refresh(&box.btnp锁职位, &box.btnp解锁职位, researcher);

  std::string condition;
  if (!unlocked) {
    condition = UnlockCondition(seat);
    // The note about paying is added only when the seat has a price; otherwise the box names just
    // the family level.
    if (ScienceHelper::GetResearcherUnlockPrice(seat)) condition += "\n<size=30><color=#B64E48>(消耗元宝可提前解锁)";
  }
  box.textp解锁条件.SetText(condition);

  if (seated) {
    box.avatarRoleMask.Fill(researcher->id());
    box.textp姓名.SetText(researcher->fullName());
    const cfg::ScienceResearch* bonus = ScienceHelper::GetResearcherBonus(researcher->GetAttr(cfg::AttrType::书));
    // A missing bonus row and a value below 1 both print +0; a value of 3 prints +3.
    std::string gain = fmt::format("+{0}/年", bonus != nullptr && bonus->AddValue >= 1 ? bonus->AddValue : 0);
    // A servant draws the seat's wage, the dearest a servant can, and the steward may have seated him unasked.
    if (FamilyFactionHelper::IsServantHouseMember(researcher))
      gain += fmt::format(" <color=#B64E48>年俸{}</color>",
                          FamilyFactionServantCostHelper::GetRoleAnnualSalary(researcher));
    box.textp加成.SetText(gain);
  } else {
    box.textp姓名.SetText("");
    box.textp加成.SetText("");
  }
  box.reddotDot.UnBind();
  box.reddotDot.RefreshWithCount(ScienceHelper::IsResearcherSlotAppointableRedDot(seat));
}

void ScienceMainUI::BindResearchBox(ScienceResearchBoxView& box) {
  box.btnpClick.OnClick([this, &box] { OnResearcherClick(box.boxIndex); });
  box.btnp撤职.OnClick([this, &box] {
    const int seat = box.boxIndex;
    if (!ScienceHelper::IsResearcherSlotUnlocked(seat) || SeatedId(seat) == 0) return;
    // Read before the seat is cleared, because afterwards the seat no longer leads to the person
    // the note is about.
    const RoleBasic* holder = LivingRole(SeatedId(seat));
    if (!ScienceProtocol::ClearResearcher(seat)) return;
    if (std::string note = ButlerProtocol::EmptiedSeatNote(holder); !note.empty()) ShowTips(note);
    RefreshDisplay();
  });
  box.btnp锁职位.OnClick([this, &box] {
    RoleBasic* researcher = LivingRole(SeatedId(box.boxIndex));
    // Locking changes nothing in the tree or the points, so only the row of seats is redrawn.
    if (researcher != nullptr && DutyLockUiHelper::TryLock(researcher)) RefreshResearchers();
  });
  box.btnp解锁职位.OnClick([this, &box] {
    RoleBasic* researcher = LivingRole(SeatedId(box.boxIndex));
    if (researcher != nullptr && DutyLockUiHelper::TryUnlock(researcher)) RefreshResearchers();
  });
}

void ScienceMainUI::OnResearcherClick(int seat) {
  if (FamilyManager::Instance().myFamily() == nullptr) return;
  // An open seat goes straight to the picker, filled or not; everything below deals with locked
  // seats.
  if (ScienceHelper::IsResearcherSlotUnlocked(seat)) return OpenResearcherSelect(seat);
  const std::string condition = UnlockCondition(seat);
  // Seats must be opened in order: a click on seat 2 while seat 1 is locked only says that the
  // earlier one comes first, and no price is offered.
  for (int lower = 0; lower < seat; ++lower) {
    if (!ScienceHelper::IsResearcherSlotUnlocked(lower)) {
      return ShowTips("请先解锁前一个研究员席位（当前席位需" + condition + "）");
    }
  }
  const std::optional<cfg::ItemPrice> price = ScienceHelper::GetResearcherUnlockPrice(seat);
  // Without a price the seat cannot be bought early, so the player is told the level it needs.
  if (!price) return ShowTips("研究员席位需" + condition);
  NotifyManager::Instance().Notify("提示",
                                   fmt::format("研究员席位需{0}，是否花费{1}元宝提前解锁？", condition, price->Count),
                                   *price, "取消", "确定", [this, seat] {
                                     if (ScienceProtocol::TryUnlockResearcherSlot(seat) && IsShow())
                                       RefreshResearchers();
                                   });
}

void ScienceMainUI::OpenResearcherSelect(int seat) {
  RoleListQueryParam query;
  query.familyId = FamilyManager::Instance().myFamilyId();
  query.isAdult = true;
  query.isWorking = false;
  query.isDead = false;
  query.enableSort = true;
  // Sorts by the same attribute that sets a researcher's yearly gain, so the best candidates come
  // first.
  query.primarySortType = cfg::AttrType::书;
  query.primaryAscending = false;
  UIManager::Instance().Show<RoleSelectPerfectUI>(
      {.queryParam = query,
       .onRoleClick =
           [seat](RoleId roleId) {
             const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
             if (role == nullptr) return;
             // Holds only the seat and the role id, as it may run after a confirm dialog. It runs
             // directly when no consent is needed, so both ways take the same steps.
             const auto appoint = [seat, roleId] {
               // On failure the picker stays open and no hand pick is noted.
               if (!ScienceProtocol::AppointResearcher(seat, roleId)) return;
               ButlerProtocol::NoteHandPick(roleId);
               UIManager::Instance().Close(UIDefines::RoleSelectPerfectUI);
               // The screen is fetched again instead of being captured, and RefreshDisplay itself
               // checks that it is showing.
               if (auto* screen = UIManager::Instance().GetUI<ScienceMainUI>()) screen->RefreshDisplay();
             };
             if (RoleDutyHelper::NeedsReplaceConfirmForResearcher(role, seat)) {
               NotifyManager::Instance().Notify("调任确认",
                                                RoleDutyHelper::BuildAssignResearcherConfirmContent(*role, seat),
                                                "取消", "确定", appoint);
               return;
             }
             appoint();
           },
       .note = ButlerProtocol::HandPickReassignNote()});
}

}  // namespace qelmara
