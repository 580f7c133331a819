/*
 * Shows a scenic site's bound industry, its level with the upgrade price, and clickable spots
 * scattered over its picture. OnShow stores the site id and fills everything; after that, level
 * and binding events redraw the texts through RefreshContent, while the spots are laid out only by
 * OnShow. Buttons send requests through BuildProtocol and leave the texts to the event listener,
 * except that a tapped spot is removed and the explore count redrawn on the spot. The smaller
 * refresh methods dereference mainBuild() unchecked, so their callers test it first.
 */
#include "ui/screens/estate_economy/scenic/historic_scenic_level_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_historic_scenic_level_main.h"
#include "config/tables/tb_historic_scenic_level_single.h"
#include "config/tables/tb_item.h"
#include "core/audio/audio_engine.h"
#include "core/misc_utils.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/items/item_manager.h"
#include "ui/screens/estate_economy/items/item_box.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_change_industry_ui.h"
#include "views/historic_scenic_explore_box_view.h"
#include "views/historic_scenic_level_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(HistoricScenicLevelUI);

namespace {

constexpr char kHelpTitle[] = "玩法介绍";
constexpr float kDotJitter = 25;

// Green when the player holds enough for the price, red when not; the colour is only a hint and
// blocks nothing.
std::string PriceLine(const cfg::ItemPrice& price) {
  const bool enough = ItemManager::Instance().CheckItemEnough(price);
  return (enough ? "<color=#7FC97D>" : "<color=#B64E48>") + price.GetText();
}

}  // namespace

BuildHistoricScenic* HistoricScenicLevelUI::mainBuild() const {
  return BuildManager::Instance().GetHistoricScenicBuild(buildUnitId);
}

void HistoricScenicLevelUI::OnInit() {
  auto& view = uiView();
  // The pool can be built only once the view exists, hence the optional. RefreshExplore
  // dereferences it unchecked, so this has to run before the first OnShow.
  exploreBoxPool.emplace(view.goHistoricScenicExploreBox.seed());
  view.btnp升级名胜.OnClick([this] { BuildProtocol::UpgradeHistoricScenicLevel(buildUnitId); });
  view.btnp切换行业.OnClick([this] { OnChangeIndustryClick(); });
  view.btnp产业加成玩法.OnClick([] {
    NotifyManager::Instance().SimpleNotify(
        kHelpTitle, "占领后，古迹可为指定产业每年额外增加名品进度。（注：每座古迹同时只能加成一类产业）");
  });
  view.btnp名胜等级玩法.OnClick(
      [] { NotifyManager::Instance().SimpleNotify(kHelpTitle, "升级可提高名品进度加成，并提升寻幽探秘次数上限。"); });
  view.btnp寻幽探秘玩法.OnClick(
      [] { NotifyManager::Instance().SimpleNotify(kHelpTitle, "寻找风景贴图中的黄色光点，获得探秘奖励。"); });
  view.go加成道具.SetItemClick();
  // Only these two events change what RefreshContent draws here. It leaves the spots alone, so an
  // upgrade does not make them jump to new places.
  Listen<HistoricScenicEvent>([this](const HistoricScenicEvent& e) {
    using T = HistoricScenicEvent::EventType;
    if (e.eventType == T::LevelUp || e.eventType == T::ChangeBindId) RefreshContent();
  });
}

void HistoricScenicLevelUI::OnShow() {
  const HistoricScenicLevelUIParam* param = uiParam();
  if (param == nullptr) return Close();
  buildUnitId = param->buildUnitId;
  if (mainBuild() == nullptr) return;
  RefreshContent();
  RefreshExplore();
}

// The null test here covers the four calls below, which use the site without testing it again.
void HistoricScenicLevelUI::RefreshContent() {
  if (mainBuild() == nullptr) return;
  RefreshProduct();
  RefreshLevel();
  RefreshExploreNum();
  RefreshTex();
}

void HistoricScenicLevelUI::RefreshProduct() {
  const BuildHistoricScenic& site = *mainBuild();
  auto& view = uiView();
  const cfg::BuildingIndustryNodeMain* node =
      Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(site.bindIndustryNode());
  // A site whose industry went to another site shows an empty box and no name.
  if (node != nullptr) {
    view.go加成道具.ForceRefresh(node->SpecialtyItemId);
  } else {
    view.go加成道具.SetEmpty();
  }
  const cfg::Item* item = node != nullptr ? Table<cfg::TbItem>().GetOrDefault(node->SpecialtyItemId) : nullptr;
  view.textp加成道具.SetText(item != nullptr ? "加成道具：" + item->Name : "加成道具：无");
  // The bonus counts only for an occupied site, so an unoccupied one gets a grey button and a note
  // in place of the yearly figure.
  view.gray切换行业.SetIsGray(!site.IsOccupied());
  view.textp名产激活.SetText(site.IsOccupied() ? fmt::format("名品进度+{0}/年", site.specialtyProgressPerYear())
                                               : "加成需在占据后生效");
}

void HistoricScenicLevelUI::RefreshLevel() {
  const BuildHistoricScenic& site = *mainBuild();
  auto& view = uiView();
  view.textp等级.SetText(fmt::format("等级：{0}级", site.level()));
  view.textp探秘上限.SetText(fmt::format("探秘上限：{0}次", site.exploreLimit()));
  view.textp探秘增加.SetText(fmt::format("绑定产业名品进度+{0}/年", site.specialtyProgressPerYear()));
  view.gray升级名胜.SetIsGray(!site.IsOccupied());
  view.reddot升级名胜.RefreshWithCount(0);
  const bool top = site.level() == site.maxLevel();
  view.btnp升级名胜.SetActive(!top);
  view.gray升级名胜.SetActive(!top);
  view.go已满级.SetActive(top);
  if (!top) {
    const cfg::HistoricScenicLevelSingle* row = site.levelCfg();
    // A grey button answers only when tapped: an unoccupied site says at once why it cannot rise.
    if (!site.IsOccupied()) {
      view.textp升级价格.SetText("<color=#B64E48>占据后方可升级</color>");
    } else {
      view.textp升级价格.SetText(row != nullptr ? PriceLine(row->LvUpNeedConsume) : "");
    }
  }
}

void HistoricScenicLevelUI::RefreshExploreNum() {
  const BuildHistoricScenic& site = *mainBuild();
  uiView().textp探秘线索.SetText(fmt::format("探秘：{0}/{1}", site.exploreTimes(), site.exploreLimit()));
  // The dot is a plain on or off mark: three explorations left still give a count of 1.
  uiView().reddot寻幽探秘.RefreshWithCount(site.exploreTimes() > 0 ? 1 : 0);
}

void HistoricScenicLevelUI::RefreshTex() {
  const cfg::HistoricScenicLevelMain* row =
      Table<cfg::TbHistoricScenicLevelMain>().GetOrDefault(mainBuild()->buildId());
  if (row != nullptr) uiView().tex贴图.SetSprite(row->ResPath);
}

// Returns the old spots to the pool and lays out one per remaining exploration at a random place
// in the area, so with exploreTimes() at 3 there are three spots. Needs an existing site and a
// pool already built by OnInit.
void HistoricScenicLevelUI::RefreshExplore() {
  for (auto& box : activeExploreBoxes) exploreBoxPool->Release(box);
  activeExploreBoxes.clear();
  const BuildHistoricScenic& site = *mainBuild();
  const Rect area = uiView().rtf探秘区.rect();
  for (int i = 0; i < site.exploreTimes(); ++i) {
    auto box = exploreBoxPool->Get();
    const float x = MiscUtils::RandomNumber(area.x, area.xMax());
    const float y = MiscUtils::RandomNumber(area.y, area.yMax());
    box->gameObject().SetLocalPosition({x, y});
    // Each dot's layout position is stored in dotBase the first time the dot is seen; try_emplace
    // keeps that first value on later passes, even though the dot has moved since.
    for (engine::Node* dot : {&box->rtf光点1, &box->rtf光点2, &box->rtf光点3}) {
      // From where the layout put the dot, so that a reused spot does not drift.
      const Vec2 base = dotBase.try_emplace(dot, dot->anchoredPosition()).first->second;
      // The offset runs from 0 up to kDotJitter on both axes, never negative: a dot laid out at
      // (10, 40) lands between (10, 40) and (35, 65).
      const float dx = MiscUtils::RandomNumber(0.0f, kDotJitter);
      const float dy = MiscUtils::RandomNumber(0.0f, kDotJitter);
      dot->SetAnchoredPosition(base + Vec2{dx, dy});
    }
    // The handler keeps a raw pointer, used only to find the box again in activeExploreBoxes,
    // which holds the shared one.
    HistoricScenicExploreBoxView* raw = box.get();
    box->btnpClick.OnClick([this, raw] { OnExploreClick(raw); });
    activeExploreBoxes.push_back(std::move(box));
  }
}

// The request names only the site, not the spot, so all spots are worth the same and it does not
// matter which is tapped. Just the tapped box is taken away, and the others keep their places.
void HistoricScenicLevelUI::OnExploreClick(HistoricScenicExploreBoxView* box) {
  PlayRewardSound();
  BuildProtocol::StartExplore(buildUnitId);
  const auto it = std::find_if(activeExploreBoxes.begin(), activeExploreBoxes.end(),
                               [box](const auto& shown) { return shown.get() == box; });
  if (it != activeExploreBoxes.end()) {
    // Release comes before erase, because erase destroys the element that the iterator points to.
    exploreBoxPool->Release(*it);
    activeExploreBoxes.erase(it);
  }
  if (mainBuild() != nullptr) RefreshExploreNum();
}

void HistoricScenicLevelUI::OnChangeIndustryClick() {
  const BuildHistoricScenic* site = mainBuild();
  if (site == nullptr) return;
  // Greying the button does not stop the tap from arriving here, so occupation is tested again and
  // the player is told the reason.
  if (!site->IsOccupied()) return ShowTips("需要占据后才可切换");
  UIManager::Instance().Show<HistoricScenicChangeIndustryUI>({.curBuildUnitId = buildUnitId});
}

}  // namespace qelmara
