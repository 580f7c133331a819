/*
 * Lists one family's buildings by kind, leads to each building on the map, and offers the player a
 * one-tap upgrade of the kind shown. Showing the screen settles the family first, then the tab,
 * then the list; badges and the upgrade button follow from those. The lists hold building ids,
 * which are looked up again when a row is drawn or tapped. The current tab's list serves the
 * scroll view, the building count and the upgrade alike. An upgrade that succeeds refreshes all of
 * them.
 */
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/buildings/production/family_production_collector.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/map/ground/map_build_terrain.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/buildings/process_building_ui.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "ui/screens/estate_economy/school/school_main_ui.h"
#include "views/build_select_perfect_ui_view.h"

namespace qelmara {
namespace {

using BuildTab = BuildSelectPerfectUI::BuildTab;
using OneClickMaxKind = BuildProtocol::OneClickMaxKind;

// The order decides which tab opens first when several need attention: with both Process and
// School flagged, Process wins.
constexpr BuildTab kAttentionOrder[] = {BuildTab::Resource, BuildTab::Process, BuildTab::Industry, BuildTab::School};

// Industry leaves the switch and takes the return at the end, which also gives the function a
// result on every path. ConfirmText is laid out the same way, so a new tab must be added to both.
OneClickMaxKind KindOf(BuildTab tab) {
  switch (tab) {
    case BuildTab::Resource:
      return OneClickMaxKind::Resource;
    case BuildTab::Process:
      return OneClickMaxKind::Process;
    case BuildTab::School:
      return OneClickMaxKind::School;
    case BuildTab::Industry:
      break;
  }
  return OneClickMaxKind::Industry;
}

std::string ConfirmText(BuildTab tab) {
  switch (tab) {
    case BuildTab::Resource:
      return "是否要将所有原料建筑升到满级？";
    case BuildTab::Process:
      return "是否要将所有加工建筑升到满级？";
    case BuildTab::School:
      return "是否要将所有学堂升到满级？";
    case BuildTab::Industry:
      break;
  }
  return "是否要将所有产业建筑升到满级？";
}

std::string Joined(std::string question, const std::string& detail) {
  // An empty detail adds no line break, so optional lines can be chained without leaving blank
  // ones.
  return detail.empty() ? question : question + "\n" + detail;
}

// "Lv3" for one level, "Lv3～5" for a span.
std::string LevelSpan(int low, int high) {
  return low == high ? fmt::format("Lv{}", low) : fmt::format("Lv{}～{}", low, high);
}

// The partial upgrade raises the lowest buildings first, which may not be the ones the household lacks: name them
// before the copper goes. Buildings of one name are counted together with the span of their levels, as two fish ponds
// are not told apart by name; and when the copper reaches every cap, the two choices are the same and the line says so.
std::string PartialPlanLine(const BuildProtocol::OneClickMaxPlan& plan, int copper) {
  // Something can be raised and nothing stays below its cap, so a list of names would tell the
  // player nothing more.
  if (plan.partialUpgradeBuildCount > 0 && plan.partialRemainNotMaxCount == 0) {
    return "铜币足以全部升到满级，部分升级与全部升级所费相同";
  }
  // One entry gathers the buildings that share a displayed name, with the lowest and highest level
  // before and after the upgrade.
  struct Rise {
    std::string name;
    int lowestFrom = 0;
    int highestFrom = 0;
    int lowestTo = 0;
    int highestTo = 0;
    int count = 0;
  };
  std::vector<Rise> rises;
  int buildings = 0;
  for (const auto& [unitId, level] : plan.targetLevels) {
    const BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
    // Buildings that no longer resolve are left out of both the names and the total.
    if (build == nullptr) continue;
    ++buildings;
    const auto* node = dynamic_cast<const BuildIndustryNode*>(build);
    const auto* school = dynamic_cast<const BuildSchool*>(build);
    // Industry nodes and schools have names of their own; the other kinds use the building's name.
    // Grouping goes by this text, so two buildings whose texts differ are listed apart.
    const std::string name = node != nullptr     ? node->fullName()
                             : school != nullptr ? school->schoolName()
                                                 : build->buildName();
    const auto same = std::ranges::find(rises, name, &Rise::name);
    if (same == rises.end()) {
      // The first building of a name sets both ends of each span, so the min and max below have
      // real levels to start from.
      rises.push_back({name, build->level(), build->level(), level, level, 1});
      continue;
    }
    // Two buildings of one name going from 2 to 4 and from 3 to 4 give a span of 2 to 3 before, 4
    // to 4 after and a count of 2, which prints as "×2 Lv2～3→Lv4" after the name.
    same->lowestFrom = std::min(same->lowestFrom, build->level());
    same->highestFrom = std::max(same->highestFrom, build->level());
    same->lowestTo = std::min(same->lowestTo, level);
    same->highestTo = std::max(same->highestTo, level);
    ++same->count;
  }
  constexpr int kNamed = 3;
  std::string line;
  // The first three names are written out, in the order in which the plan's targets first brought
  // them up.
  for (int i = 0; i < std::min<int>(kNamed, std::ssize(rises)); ++i) {
    const Rise& rise = rises[i];
    line += fmt::format("{}{}{} {}→{}", line.empty() ? "" : "、", rise.name,
                        rise.count > 1 ? fmt::format("×{}", rise.count) : "",
                        LevelSpan(rise.lowestFrom, rise.highestFrom), LevelSpan(rise.lowestTo, rise.highestTo));
  }
  if (line.empty()) return {};
  // The total counts buildings, not names: five names covering seven buildings end in "等7座", and
  // those seven include the ones already named.
  if (std::ssize(rises) > kNamed) line += fmt::format("等{}座", buildings);
  // It spends down to the last level it can pay for, which a year of feasts or weddings may then find wanting.
  if (copper >= plan.partialCopperCost) line += fmt::format("，用后府库余 {} 铜币", copper - plan.partialCopperCost);
  return "部分升级先升等级最低者：" + line;
}

// The year's end pays the taxes, the rest, the servants and the purchase before the year's sales come in, so a purse
// spent down on levels meets it short: a head left 1,186 with 17,539 of tax to come was not told.
std::string YearEndLine(std::int64_t left) {
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer(false);
  // The first term is widened to 64 bits, and since the sum runs from left to right, the later
  // additions are done in 64 bits as well.
  const std::int64_t outgo = std::int64_t{ledger.totalTaxCopper} + ledger.homeRestCopper + ledger.servantFoodCopper +
                             ledger.servantSalaryCopper + ledger.householdBuyCopper;
  // Silent when nothing is due or the purse covers it. With 1,186 left and 17,539 due the warning
  // is given; with exactly 17,539 left it is not.
  if (outgo <= 0 || left >= outgo) return {};
  std::vector<std::string> parts;
  if (ledger.totalTaxCopper > 0) parts.emplace_back("赋税");
  if (ledger.homeRestCopper > 0) parts.emplace_back("静养");
  if (ledger.servantFoodCopper + ledger.servantSalaryCopper > 0) parts.emplace_back("仆家开销");
  if (ledger.householdBuyCopper > 0) parts.emplace_back("采买");
  // The last entry exists because a positive total needs at least one positive group among the
  // four tested above. Food and salary are tested as one sum, since they share one name.
  std::string what = parts.back();
  if (parts.size() > 1) {
    parts.pop_back();
    // The last name is copied out before it is removed, then joined with "与": three causes read
    // "赋税、静养与采买", and a single one stands alone.
    what = fmt::format("{}与{}", fmt::join(parts, "、"), what);
  }
  return fmt::format("年末须先付{}约 {} 铜币，余钱不足，府库将一时见底；售卖所得 {} 铜币来年方到", what, outgo,
                     ledger.expectedSaleCopper);
}

template <typename Build>
std::vector<BuildUnitId> IdsOf(const std::vector<Build*>& builds) {
  // Ids are kept in place of pointers, so a building is looked up afresh each time it is needed.
  std::vector<BuildUnitId> ids;
  for (const Build* build : builds) ids.push_back(build->unitId());
  return ids;
}

// An amount with the icon of its item in front, or the bare amount without one.
std::string WithEmoji(int itemId, int amount) {
  return itemId > 0 ? fmt::format("{}{}", EmojiHelper::GetEmoji(itemId), amount) : std::to_string(amount);
}

void FillIndustryLines(BuildSelectBoxView& row, BuildIndustryNode& node, bool own) {
  const cfg::BuildingIndustryNodeMain* kind = Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(node.buildId());
  const cfg::BuildMain* main = node.mainCfg();
  // A node without a row in the industry table counts as the basic kind.
  const bool specialty = kind != nullptr && kind->NodeType == cfg::IndustryNodeType::家族特产;
  row.textpName.SetText(node.fullName());
  row.textp类型.SetText(fmt::format("{}・{}", specialty ? "特产" : "基础", main != nullptr ? main->Name : ""));
  row.textp原料端.SetText(node.GetEffectiveMarketListCount());
  row.textp加工端.SetText(node.GetAnnualSpecialtyProgressGain());
  row.textp年收名目.SetText("名产进度");
  // Another family's progress is hidden, while the lines above are filled in for every owner.
  if (!own) return row.textp预计年收入.SetText("未知");
  const int itemId = node.specialtyItemId();
  // The owner sees progress towards the next specialty as current over needed, or a dash when the
  // node has no specialty item.
  row.textp预计年收入.SetText(itemId < 1
                                  ? std::string("-")
                                  : fmt::format("{} {}/{}", EmojiHelper::GetEmoji(itemId), node.specialtyProgress(),
                                                BuildIndustryNode::kProgressPerSpecialty));
}

void FillResourceLines(BuildSelectBoxView& row, BuildResource& field, bool own) {
  const int output = field.GetEffectiveOutputPerYear();
  row.textpName.SetText(field.buildName());
  row.textp类型.SetText("原料建筑");
  row.textp原料端.SetText(output);
  row.textp加工端.SetText("-");
  row.textp年收名目.SetText("预计年收");
  const int itemId = field.gainItemId();
  // Ownership is tested before the item, so another family's field reads as unknown even when it
  // yields nothing.
  row.textp预计年收入.SetText(!own         ? std::string("未知")
                              : itemId < 1 ? std::string("-")
                                           : fmt::format("{} {}", EmojiHelper::GetEmoji(itemId), output));
}

// The yearly figure is the workshop's capacity; the household takes its raw good first, so a short year makes less,
// as the ledger counts it.
std::string ShortRawText(const BuildProcess& workshop, int made) {
  // Empty when the workshop reaches its capacity. With a capacity of 10 and 6 made, the text names
  // the raw good and gives 6 as this year's output.
  if (made >= workshop.GetEffectiveCapacityPerYear()) return {};
  const cfg::Item* raw = Table<cfg::TbItem>().Get(workshop.consumeItemId());
  return fmt::format("缺{}，今年只制 {}", raw != nullptr ? raw->Name : "原料", made);
}

void FillProcessLines(BuildSelectBoxView& row, BuildProcess& workshop, bool own, const int* made) {
  const int capacity = workshop.GetEffectiveCapacityPerYear();
  row.textpName.SetText(workshop.buildName());
  row.textp类型.SetText("加工建筑");
  // Raw good and product show the same number, as both columns are filled from the workshop's
  // yearly capacity.
  row.textp原料端.SetText(WithEmoji(workshop.consumeItemId(), capacity));
  row.textp加工端.SetText(WithEmoji(workshop.gainItemId(), capacity));
  row.textp年收名目.SetText("预计年收");
  const int itemId = workshop.gainItemId();
  row.textp预计年收入.SetText(!own         ? std::string("未知")
                              : itemId < 1 ? std::string("-")
                                           : fmt::format("{} {}", EmojiHelper::GetEmoji(itemId), capacity));
  // A null pointer means the production figures have no entry for this workshop; the shortage line
  // then stays blank, as RenderRow left it.
  if (own && itemId > 0 && made != nullptr) row.textp缺料.SetText(ShortRawText(workshop, *made));
}

// Takes no ownership flag: seats and the teaching bonus are shown for another family's school too.
void FillSchoolLines(BuildSelectBoxView& row, BuildSchool& school) {
  row.textpName.SetText(school.schoolName());
  row.textp类型.SetText(school.attrName() + "・学堂");
  row.textp老师席位.SetText(fmt::format("{}/{}", school.teacherAssignedCount(), school.teacherSlot()));
  row.textp学生席位.SetText(fmt::format("{}/{}", school.studentCount(), school.studentCapacity()));
  row.textp预计学习加成.SetText(fmt::format("{}经验 <color={}>+{}</color> / 人", school.attrName(),
                                            BuildSelectPerfectUI::LearnBonusColor, school.CalcYearTeachAmount()));
}

}  // namespace

REGISTER_SCREEN(BuildSelectPerfectUI);

void BuildSelectPerfectUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp产业.OnClick([this] { SwitchTab(BuildTab::Industry); });
  view.btnp原料.OnClick([this] { SwitchTab(BuildTab::Resource); });
  view.btnp加工.OnClick([this] { SwitchTab(BuildTab::Process); });
  view.btnp学堂.OnClick([this] { SwitchTab(BuildTab::School); });
  view.btnp一键满级.OnClick([this] { OnOneClickMaxClick(); });
  // The scroll view asks for the row count and for rows by index, and both callbacks read the
  // current tab's list at the time of the call. A change of tab therefore needs no new binding,
  // just a ForceUpdate.
  view.sv角色.Bind(
      [this](BuildSelectBoxView& row, int index) {
        const std::vector<BuildUnitId>& list = currentList();
        // An index past the end is ignored, as the list can be shorter than when the view last
        // counted it.
        if (index < std::ssize(list)) RenderRow(row, list[index]);
      },
      [this] { return static_cast<int>(currentList().size()); });
}

void BuildSelectPerfectUI::OnShow() {
  const BuildSelectPerfectUIParam* param = uiParam();
  FamilyManager& families = FamilyManager::Instance();
  // A missing parameter or a family id of 0 means the player's own family.
  familyId = param != nullptr && param->familyId != 0 ? param->familyId : families.myFamilyId();
  const Family* family = families.GetFamily(familyId);
  isPlayerFamily = family != nullptr && family->IsPlayer();
  // isPlayerFamily must be set before this call, which reads it to choose the tab.
  currentTab = ResolveDefaultTab();
  RefreshTabs();
  RefreshContent();
}

BuildTab BuildSelectPerfectUI::ResolveDefaultTab() const {
  // Another family's buildings raise no badges here, so there is nothing to choose by and the
  // resource tab opens.
  if (!isPlayerFamily) return BuildTab::Resource;
  const BuildManager& buildings = BuildManager::Instance();
  const auto anyNeedsAttention = [&buildings](BuildTab tab) {
    switch (tab) {
      case BuildTab::Resource:
        return buildings.AnyResourceRedDot();
      case BuildTab::Process:
        return buildings.AnyProcessRedDot();
      case BuildTab::Industry:
        return buildings.AnyIndustryRedDot();
      case BuildTab::School:
        return buildings.AnySchoolRedDot();
    }
    return false;
  };
  const auto found = std::ranges::find_if(kAttentionOrder, anyNeedsAttention);
  // With no badge on any kind, the resource tab is the fallback.
  return found != std::end(kAttentionOrder) ? *found : BuildTab::Resource;
}

void BuildSelectPerfectUI::SwitchTab(BuildTab tab) {
  // A tap on the open tab does nothing, so the list is not rebuilt.
  if (tab == currentTab) return;
  currentTab = tab;
  RefreshTabs();
  RefreshContent();
}

void BuildSelectPerfectUI::RefreshTabs() {
  auto& view = uiView();
  view.btnp产业.SetSelected(currentTab == BuildTab::Industry);
  view.btnp原料.SetSelected(currentTab == BuildTab::Resource);
  view.btnp加工.SetSelected(currentTab == BuildTab::Process);
  view.btnp学堂.SetSelected(currentTab == BuildTab::School);
}

void BuildSelectPerfectUI::RefreshTabBadges() {
  auto& view = uiView();
  const BuildManager& buildings = BuildManager::Instance();
  const bool own = isPlayerFamily;
  // The bool becomes a count of 1 or 0, and for another family the 0 clears a badge left from an
  // earlier showing.
  view.reddot产业.RefreshWithCount(own && buildings.AnyIndustryRedDot());
  view.reddot原料.RefreshWithCount(own && buildings.AnyResourceRedDot());
  view.reddot加工.RefreshWithCount(own && buildings.AnyProcessRedDot());
  view.reddot学堂.RefreshWithCount(own && buildings.AnySchoolRedDot());
}

void BuildSelectPerfectUI::RefreshContent() {
  // The list comes first: the upgrade button takes its targets from it and would otherwise judge
  // the buildings of the last refresh.
  RefreshList();
  RefreshTabBadges();
  RefreshOneClickMaxButton();
}

std::vector<BuildUnitId>& BuildSelectPerfectUI::currentList() {
  switch (currentTab) {
    case BuildTab::Industry:
      return industryList;
    case BuildTab::Process:
      return processList;
    case BuildTab::School:
      return schoolList;
    case BuildTab::Resource:
      break;
  }
  return resourceList;
}

// Says nothing about ownership, so callers must test that themselves, as the sort and RenderRow
// do.
bool BuildSelectPerfectUI::NeedsAttention(BuildTab tab, BuildUnitId unitId) const {
  const BuildManager& buildings = BuildManager::Instance();
  switch (tab) {
    case BuildTab::Industry:
      return buildings.IsIndustryRedDot(unitId);
    case BuildTab::Resource:
      return buildings.IsResourceRedDot(unitId);
    case BuildTab::Process:
      return buildings.IsProcessRedDot(unitId);
    case BuildTab::School:
      return buildings.IsSchoolRedDot(unitId);
  }
  return false;
}

void BuildSelectPerfectUI::RefreshList() {
  // All four lists are emptied but just the current tab's is filled again, so the others stay
  // empty until their tab is opened.
  for (auto* list : {&industryList, &resourceList, &processList, &schoolList}) list->clear();
  madeByWorkshop.clear();
  if (const Family* family = FamilyManager::Instance().GetFamily(familyId)) {
    switch (currentTab) {
      case BuildTab::Industry:
        industryList = IdsOf(family->GetIndustryNodeBuildList());
        break;
      case BuildTab::Resource:
        resourceList = IdsOf(family->GetResourceBuildList());
        break;
      case BuildTab::Process:
        processList = IdsOf(family->GetProcessBuildList());
        // Output is worked out for the player's workshops alone. For another family the map stays
        // empty and no shortage is shown.
        if (isPlayerFamily) madeByWorkshop = FamilyProductionCollector::Collect(family).madeByWorkshop;
        break;
      case BuildTab::School:
        schoolList = IdsOf(family->GetSchoolBuildList());
        break;
    }
  }
  std::vector<BuildUnitId>& list = currentList();
  const BuildManager& buildings = BuildManager::Instance();
  const auto attention = [this](BuildUnitId unitId) { return isPlayerFamily && NeedsAttention(currentTab, unitId); };
  std::ranges::stable_sort(list, [&](BuildUnitId a, BuildUnitId b) {
    // Buildings that need attention come first, then higher levels, then larger ids. A flagged Lv2
    // stands above an unflagged Lv5, and of two unflagged Lv5 buildings id 7 stands above id 3.
    // Ending on the id keeps the order the same from one refresh to the next.
    if (attention(a) != attention(b)) return attention(a);
    const int levelA = buildings.GetBuild(a)->level();
    const int levelB = buildings.GetBuild(b)->level();
    if (levelA != levelB) return levelA > levelB;
    return a > b;
  });
  auto& view = uiView();
  view.textp建筑数量统计.SetText(fmt::format("共 {} 座建筑", list.size()));
  view.go空.SetActive(list.empty());
  // Runs after the sort, since the redraw reads the rows from the list by index.
  view.sv角色.ForceUpdate();
}

void BuildSelectPerfectUI::RenderRow(BuildSelectBoxView& row, BuildUnitId unitId) {
  BuildManager& buildings = BuildManager::Instance();
  BuildBasic* build = buildings.GetBuild(unitId);
  if (build == nullptr) return;
  // Ownership is taken from the building itself and governs the yearly figure, the button's text
  // and whether a tap opens the detail screen.
  const bool own = build->familyId() == FamilyManager::Instance().myFamilyId();
  const BuildTab tab = currentTab;

  // Blank when the level has no row, so that a reused row shows no other building's picture. The map's offsets of
  // the art place it on its cell, and mean nothing here.
  row.img建筑.SetSprite(AtlasEngine::Instance().GetBuildTileSprite(build->buildLvId()));
  row.textp等级.SetText(fmt::format("Lv.{}", build->level()));
  row.go可打工标签.SetActive(false);
  // Marks another family's building that stands next to the player's land; schools are left out.
  row.go相邻标签.SetActive(!own && tab != BuildTab::School && MapBuildTerrain::IsAdjacentToMyFamilyLand(build->pos()));
  row.btnp前往.SetText(own ? "前往" : "定位");
  // The id and tab are captured by value, so the tap opens the screen that fits this building even
  // if the tab has changed since the row was drawn.
  row.btnp前往.OnClick([this, unitId, tab, own] { OnGoClick(unitId, tab, own); });
  row.reddot前往.RefreshWithCount(own && NeedsAttention(tab, unitId));

  // Cleared for every row because only the workshop case writes it; a reused row would otherwise
  // keep the last workshop's shortage.
  row.textp缺料.SetText("");
  row.go产业.SetActive(tab != BuildTab::School);
  row.go学堂.SetActive(tab == BuildTab::School);
  switch (tab) {
    case BuildTab::Industry:
      if (auto* node = buildings.GetIndustryNodeBuild(unitId)) FillIndustryLines(row, *node, own);
      break;
    case BuildTab::Resource:
      if (auto* field = buildings.GetResourceBuild(unitId)) FillResourceLines(row, *field, own);
      break;
    case BuildTab::Process:
      if (auto* workshop = buildings.GetProcessBuild(unitId)) {
        const auto made = madeByWorkshop.find(unitId);
        FillProcessLines(row, *workshop, own, made != madeByWorkshop.end() ? &made->second : nullptr);
      }
      break;
    case BuildTab::School:
      if (auto* school = buildings.GetSchoolBuild(unitId)) FillSchoolLines(row, *school);
      break;
  }
}

void BuildSelectPerfectUI::OnGoClick(BuildUnitId unitId, BuildTab tab, bool openDetail) {
  const BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
  // The building is looked up at the tap and may be gone since the row was drawn, in which case
  // nothing happens.
  if (build == nullptr) return;
  CameraUtils::CameraFocus(build->pos());
  // For another family's building the tap ends with the camera move.
  if (!openDetail) return;
  switch (tab) {
    case BuildTab::Industry:
      UIManager::Instance().Show<IndustryBuildingUI>({unitId});
      return;
    case BuildTab::Resource:
      UIManager::Instance().Show<ResourceBuildingUI>({unitId});
      return;
    case BuildTab::Process:
      UIManager::Instance().Show<ProcessBuildingUI>({unitId});
      return;
    case BuildTab::School:
      UIManager::Instance().Show<SchoolMainUI>({unitId});
      return;
  }
}

// Returns a copy, so the targets held by an open notice do not change when the list is rebuilt.
std::vector<BuildUnitId> BuildSelectPerfectUI::CollectOneClickTargets() { return currentList(); }

void BuildSelectPerfectUI::RefreshOneClickMaxButton() {
  auto& view = uiView();
  const std::vector<BuildUnitId> targets = CollectOneClickTargets();
  const bool shown = isPlayerFamily && BuildProtocol::AnyOneClickMaxTarget(targets);
  view.btnp一键满级.SetActive(shown);
  // The scroll area takes one of two heights, depending on whether the button is on screen.
  view.rtf角色.SetHeight(shown ? ScrollHeightWithMaxBtn : ScrollHeightWithoutMaxBtn);
}

void BuildSelectPerfectUI::OnOneClickMaxClick() {
  if (!isPlayerFamily) return;
  const std::vector<BuildUnitId> targets = CollectOneClickTargets();
  const OneClickMaxKind kind = KindOf(currentTab);
  const BuildProtocol::OneClickMaxPlan plan = BuildProtocol::BuildOneClickMaxPlan(kind, targets);
  // Nothing to raise means no notice is shown.
  if (plan.targetBuildCount < 1) return;
  const int copper = ItemManager::Instance().copper();

  NotifyUIParam::BtnParam full{.text = "全部升级"};
  // The full upgrade may cost copper, yuanbao or both. A single currency fits the button's price
  // field; two need a text of their own, with yuanbao first. When neither is due the first case
  // applies and the price is 0 copper.
  if (plan.fullYuanbaoCost < 1) {
    full.price = cfg::ItemPrice{GlobalDefines::item_铜币_ID, plan.fullCopperCost};
  } else if (plan.fullCopperCost < 1) {
    full.price = cfg::ItemPrice{GlobalDefines::item_元宝_ID, plan.fullYuanbaoCost};
  } else {
    full.priceText =
        fmt::format("{} {} {} {}", EmojiHelper::GetEmoji(GlobalDefines::item_元宝_ID), plan.fullYuanbaoCost,
                    EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID), plan.fullCopperCost);
  }
  // A refused or failed upgrade leaves the list as it is.
  const auto refreshIfDone = [this](bool done) {
    if (done) RefreshContent();
  };
  // The kind and the target ids are handed over, not the plan, so the protocol works from the
  // buildings as they stand when the button is pressed.
  full.onClick = NotifyManager::CloseThen(
      [kind, targets, refreshIfDone] { refreshIfDone(BuildProtocol::TryExecuteOneClickFull(kind, targets)); });
  // The partial upgrade is priced in copper alone.
  NotifyUIParam::BtnParam partial{.text = "部分升级",
                                  .onClick = NotifyManager::CloseThen([kind, targets, refreshIfDone] {
                                    refreshIfDone(BuildProtocol::TryExecuteOneClickPartial(kind, targets));
                                  }),
                                  .price = cfg::ItemPrice{GlobalDefines::item_铜币_ID, plan.partialCopperCost}};
  NotifyUIParam::BtnParam cancel{.color = NotifyUIParam::BtnColor::Red, .text = "取消", .onClick = [] {
                                   NotifyManager::Instance().CloseNotify();
                                 }};
  // The message has up to three lines: the question, what the partial upgrade would raise, and the
  // year-end warning. The warning is reckoned from the copper left after the partial upgrade, not
  // after the full one.
  NotifyManager::Instance().Notify(
      NotifyUIParam{.title = "一键满级",
                    .content = Joined(Joined(ConfirmText(currentTab), PartialPlanLine(plan, copper)),
                                      YearEndLine(copper - plan.partialCopperCost)),
                    .btnParamList = {std::move(partial), std::move(full), std::move(cancel)}});
}

}  // namespace qelmara
