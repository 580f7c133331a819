/*
 * Fills a tabbed list of building kinds and sends the chosen one to the map's placement state. The
 * current tab decides which table supplies the ids; those ids fill the boxes, and each box keeps
 * its id in userData for the tap handler and for the tutorial's lookups. Money changes, land
 * purchases and science changes rebuild the list while the tab stays as it is. Locks, room and
 * land for sale are asked of MapProtocol at each drawing, so nothing about them is cached here.
 */
#include "ui/screens/estate_economy/buildings/build_main_ui.h"

#include <fmt/format.h>

#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/items/item_events.h"
#include "gameplay/map/grid/map_grid_event.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "views/build_main_ui_view.h"

namespace qelmara {
namespace {

// Every owned cell is built on, while the clan page counts owned cells against the cap, so "57/71" beside
// "no free cell" read as a contradiction: say what would make room.
std::string NoRoomCaption() {
  // An empty refusal means land can still be bought, so the advice is to buy some. Otherwise the
  // plot limit is told apart from having no land for sale around the estate by comparing the
  // refusal with PlotLimitTip.
  const Refusal noLand = MapProtocol::NoLandForSaleReason();
  if (!noLand) return "无空地可建，需先买地";
  return *noLand == MapProtocol::PlotLimitTip ? "无空地可建，地块已达上限" : "无空地可建，四周无地可买";
}

using BuildTab = BuildMainUI::BuildTab;
using cfg::BuildType;

std::string PriceText(const cfg::BuildMain& row) {
  // A count below 1 reads as free, so a cost of 0 shows no icon or number.
  if (row.BuildCost.Count < 1) return "免费";
  return fmt::format("{0} {1}", EmojiHelper::GetEmoji(row.BuildCost.ItemId), row.BuildCost.Count);
}

std::string BuildTimeText(const cfg::BuildMain& row) {
  return row.BuildTurn < 1 ? "立即" : fmt::format("{0}回合", row.BuildTurn);
}

// This form of any_cast throws when the box holds no int, so userData must be set before the box
// is tapped or searched.
int BuildIdOf(const BuildBuildingBoxView& box) { return std::any_cast<int>(box.userData); }

}  // namespace

REGISTER_SCREEN(BuildMainUI);

BuildType BuildMainUI::GetBuildTypeByTab(BuildTab tab) {
  switch (tab) {
    case BuildTab::Resource:
      return BuildType::原料建筑;
    case BuildTab::Process:
      return BuildType::加工建筑;
    case BuildTab::School:
      return BuildType::学堂;
    case BuildTab::Nature:
      return BuildType::自然造物;
    case BuildTab::Infrastructure:
      return BuildType::水面基建;
    default:
      // Industry has no build type here: RefreshContent takes its ids from the industry node table
      // and does not call this for that tab.
      return BuildType::None;
  }
}

void BuildMainUI::OnInit() {
  auto& view = uiView();
  view.btnp关闭.OnClick([this] { Close(); });
  const std::pair<ButtonPro*, BuildTab> tabs[] = {
      {&view.btnp经营, BuildTab::Industry}, {&view.btnp原料, BuildTab::Resource},
      {&view.btnp加工, BuildTab::Process},  {&view.btnp学堂, BuildTab::School},
      {&view.btnp自然, BuildTab::Nature},   {&view.btnp基建, BuildTab::Infrastructure}};
  for (const auto& [button, tab] : tabs) button->OnClick([this, tab] { SwitchTab(tab); });

  Listen<MoneyEvent>([this](const MoneyEvent&) { RefreshContent(); });
  Listen<MapGridEvent>([this](const MapGridEvent& event) {
    // A bought cell can change the room captions, so other kinds of grid event are passed over.
    if (event.eventType == MapGridEvent::EventType::Buy) RefreshContent();
  });
  Listen<ScienceNodeChangedEvent>([this](const ScienceNodeChangedEvent&) { RefreshContent(); });
}

void BuildMainUI::OnShow() {
  const BuildMainUIParam* param = uiParam();
  // The tab is chosen anew at each showing, and the industry flag wins when both are set. Without
  // a parameter the resource tab opens.
  if (param != nullptr && param->openIndustryTab) {
    currentTab_ = BuildTab::Industry;
  } else if (param != nullptr && param->openProcessTab) {
    currentTab_ = BuildTab::Process;
  } else {
    currentTab_ = BuildTab::Resource;
  }
  RefreshTabs();
  RefreshContent();
}

void BuildMainUI::SwitchTab(BuildTab tab) {
  currentTab_ = tab;
  RefreshTabs();
  RefreshContent();
}

void BuildMainUI::RefreshTabs() {
  auto& view = uiView();
  ButtonPro* const buttons[] = {&view.btnp经营, &view.btnp原料, &view.btnp加工,
                                &view.btnp学堂, &view.btnp自然, &view.btnp基建};
  // The index is compared with the enum's value, so the buttons must stand in the order of
  // BuildTab: Industry is 0 and Infrastructure is 5. A new tab needs its button at the matching
  // place.
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelected(i == static_cast<int>(currentTab_));
}

void BuildMainUI::RefreshContent() {
  buildIds_.clear();
  if (currentTab_ == BuildTab::Industry) {
    for (const auto& row : Table<cfg::TbBuildingIndustryNodeMain>().DataList()) buildIds_.push_back(row.Id);
  } else {
    for (const cfg::BuildMain* row : Table<cfg::TbBuildMain>().GetDataListBybuild_type(GetBuildTypeByTab(currentTab_)))
      buildIds_.push_back(row->Id);
  }
  uiView().goBuildBuildingBox.Fill(buildIds_, [this](BuildBuildingBoxView& box, int buildId) {
    box.userData = buildId;
    RenderEntry(box, buildId);
  });
  uiView().go空.SetActive(buildIds_.empty());
  uiView().scroll建筑.ScrollToTop();
}

void BuildMainUI::RenderEntry(BuildBuildingBoxView& box, int buildId) {
  const cfg::BuildMain* row = Table<cfg::TbBuildMain>().GetOrDefault(buildId);
  if (row == nullptr) return;
  // The handler reads the box's current entry, so it is bound once.
  box.btnp营造.OnClick([this, &box] { OnBuildClick(box); });

  // The picture and its offset come from the building's level 1 row, as a new building would look.
  if (const auto* art = Table<cfg::TbBuilding>().GetDataBymain_id_lv(buildId, 1)) {
    box.img建筑.SetSprite(uiView().atlasBinder().GetSprite(art->ResName));
    box.rtf建筑.SetAnchoredPosition({art->Offset2.X, art->Offset2.Y});
  }
  box.textp建筑名称.SetText(row->Name);
  box.textp建造时间.SetText(BuildTimeText(*row));
  box.textp效果.SetText(row->Desc);

  const int stored = BuildManager::Instance().GetStoredBuildCount(buildId);
  const Refusal lock = MapProtocol::NewBuildLockRefusal(buildId);
  const bool available = !lock;
  box.gray营造.SetIsGray(!available);
  box.textp价格.SetActive(available);
  box.textp解锁条件.SetActive(!available);
  if (available) {
    // Stored buildings take the place of the price: with 2 in store the line reads "剩余 2 个可放置",
    // and with none it shows the cost.
    box.textp价格.SetText(stored > 0 ? fmt::format("剩余 {0} 个可放置", stored) : PriceText(*row));
  } else {
    box.textp解锁条件.SetText(*lock);
  }
  // Room is checked for unlocked kinds alone, so a locked entry shows its condition without a
  // second complaint. Lack of room does not grey the button.
  const bool noRoom = available && MapProtocol::NoRoomReason(buildId).has_value();
  box.textp无空地.SetActive(noRoom);
  if (noRoom) box.textp无空地.SetText(NoRoomCaption());
  box.reddotDot.UnBind();
  box.reddotDot.RefreshWithCount(0);
}

void BuildMainUI::OnBuildClick(const BuildBuildingBoxView& box) {
  const int buildId = BuildIdOf(box);
  // The lock is asked again at the tap, because the box shows the answer from its last drawing. A
  // refusal shows its tip and leaves the screen open.
  if (const Refusal lock = MapProtocol::NewBuildLockRefusal(buildId)) return ShowTips(*lock);
  MapStateController::Instance().ChangeState2Place(buildId, 0);
  Close();
}

std::optional<Rect> BuildMainUI::TryGetBuildButtonRect(int buildId) const {
  const BuildBuildingBoxView* box = FindBuildBox(buildId);
  return box != nullptr ? std::optional(box->btnp营造.screenRect()) : std::nullopt;
}

std::optional<Rect> BuildMainUI::TryGetBuildBoxRect(int buildId) const {
  const BuildBuildingBoxView* box = FindBuildBox(buildId);
  return box != nullptr ? std::optional(box->gameObject().screenRect()) : std::nullopt;
}

BuildBuildingBoxView* BuildMainUI::FindBuildBox(int buildId) const {
  // The view can be read once its assets are loaded; before that there is no box to find.
  if (!IsAssetInit()) return nullptr;
  return uiView().goBuildBuildingBox.Find([buildId](const BuildBuildingBoxView& box) {
    // An inactive box does not count even if it still holds an id. has_value comes before
    // BuildIdOf, which would throw on an empty userData.
    return box.gameObject().activeSelf() && box.userData.has_value() && BuildIdOf(box) == buildId;
  });
}

}  // namespace qelmara
