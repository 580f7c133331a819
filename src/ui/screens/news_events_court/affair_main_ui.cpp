/*
 * Shows the family's orders on one tab and its active opportunities on the other. RefreshContent
 * rebuilds the list behind the current tab, then draws one pooled box for each entry, and a box
 * finds its entry again through boxIndex. The lists hold ids and not pointers, so an order or
 * event is looked up anew when its box is drawn or the player follows it. Game events redraw
 * through RefreshDisplay, and OnShow chooses the tab and draws it from scratch.
 */
#include "ui/screens/news_events_court/affair_main_ui.h"

#include "config/tables/tb_tb_industry_order.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/orders/industry_order_protocol.h"
#include "gameplay/buildings/orders/industry_order_ui_text.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/affairs/affair_ui_text.h"
#include "gameplay/events/game_event_events.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_events.h"
#include "messages/court/affair_module.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "views/affair_box_view.h"
#include "views/affair_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(AffairMainUI);

void AffairMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp订单.OnClick([this] { SwitchTab(Tab::Order); });
  view.btnp机缘.OnClick([this] { SwitchTab(Tab::Opportunity); });
  Listen<IndustryOrdersChangedEvent>([this](const IndustryOrdersChangedEvent&) { RefreshDisplay(); });
  // Whether an order can be filled depends on what the family holds.
  Listen<ItemEvent>([this](const ItemEvent&) {
    if (currentTab_ == Tab::Order) RefreshDisplay();
  });
  Listen<GameEventActivatedEvent>([this](const GameEventActivatedEvent& event) {
    // The opportunity list is filled from this lifecycle alone, so the start of any other kind of
    // event cannot add to it.
    if (event.lifecycle == msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK) RefreshDisplay();
  });
  Listen<GameEventResolvedEvent>([this](const GameEventResolvedEvent&) { RefreshDisplay(); });
  Listen<GameEventTimeoutEvent>([this](const GameEventTimeoutEvent&) { RefreshDisplay(); });
}

void AffairMainUI::OnShow() {
  currentTab_ = ResolveInitialTab();
  RefreshContent();
}

// The caller's wish for the opportunity tab wins, then the dot for completable orders, then the
// dot for opportunities. With both dots lit the order tab opens, as it does with neither.
AffairMainUI::Tab AffairMainUI::ResolveInitialTab() const {
  const AffairMainUIParam* param = uiParam();
  if (param != nullptr && param->openOpportunityTab) return Tab::Opportunity;
  if (IndustryOrderManager::Instance().NeedShowOrderCompletableRedDot()) return Tab::Order;
  if (AffairManager::Instance().NeedShowFortuneRedDot()) return Tab::Opportunity;
  return Tab::Order;
}

void AffairMainUI::RefreshDisplay() {
  // Events also arrive while the screen is hidden. Skipping them loses nothing, since OnShow
  // rebuilds the content.
  if (IsShow()) RefreshContent();
}

void AffairMainUI::SwitchTab(Tab tab) {
  if (tab == currentTab_) return;
  currentTab_ = tab;
  RefreshContent();
}

void AffairMainUI::RefreshContent() {
  auto& view = uiView();
  const bool orders = currentTab_ == Tab::Order;
  view.btnp订单.SetSelected(orders);
  view.btnp机缘.SetSelected(!orders);
  view.scroll订单.SetActive(orders);
  view.scroll内容.SetActive(!orders);

  if (orders) {
    orderInstanceIds.clear();
    if (const auto* active = IndustryOrderManager::Instance().ActiveOrders()) {
      for (const msg::IndustryOrderActive& order : *active) orderInstanceIds.push_back(order.instance_id());
    }
    view.go无订单.SetActive(orderInstanceIds.empty());
    view.go无委托.SetActive(false);
    // Each tab empties the other's pool, so boxes of the hidden list do not linger.
    view.goAffairBox.Clear();
    view.goAffairOrderBox.StartRender();
    for (std::size_t i = 0; i < orderInstanceIds.size(); ++i) {
      view.goAffairOrderBox.Render([this](AffairOrderBoxView& box, bool isFirstUse) {
        // Boxes are reused, so the click handlers are attached only on a box's first use. They
        // read boxIndex when tapped and so act on the entry the box shows now, not the one it was
        // first drawn for.
        if (isFirstUse) {
          box.btnp完成.OnClick([this, &box] { OnCompleteOrderClick(box.boxIndex); });
          box.btnp任务方.OnClick([this, &box] { OnOrderIssuerClick(box.boxIndex); });
        }
        RenderOrderBox(box, box.boxIndex);
      });
    }
    view.goAffairOrderBox.EndRender();
    return;
  }

  RebuildOpportunityList();
  // The order tab has returned by now, so opportunities are marked as seen only when their own tab
  // is drawn.
  AffairManager::Instance().MarkFortunesSeen();
  view.go无订单.SetActive(false);
  view.go无委托.SetActive(opportunityList.empty());
  view.goAffairOrderBox.Clear();
  view.goAffairBox.StartRender();
  for (std::size_t i = 0; i < opportunityList.size(); ++i) {
    view.goAffairBox.Render([this](AffairBoxView& box, bool isFirstUse) {
      if (isFirstUse) box.btnp前往.OnClick([this, &box] { OnGoOpportunityClick(box.boxIndex); });
      RenderOpportunityBox(box, box.boxIndex);
    });
  }
  view.goAffairBox.EndRender();
}

// An event is listed if it is still active, its graph is known and that graph is an opportunity.
// Task events of another affair type are left out here, so the empty notice can show while such
// events are running.
void AffairMainUI::RebuildOpportunityList() {
  opportunityList.clear();
  const GameEventManager& events = GameEventManager::Instance();
  for (const GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_TASK)) {
    if (instance == nullptr || !instance->IsActive()) continue;
    const GameEventGraph* graph = events.repository().GetGraph(instance->GraphId());
    if (graph == nullptr || graph->affairType != GameEventAffairType::Opportunity) continue;
    opportunityList.push_back({instance->GraphId(), instance->InstanceId(), instance->FamilyId1()});
  }
}

void AffairMainUI::RenderOpportunityBox(AffairBoxView& box, int index) {
  // With 3 entries the indexes 0 to 2 pass, while -1 and 3 are turned away. std::ssize is signed,
  // so a negative index is compared as a negative number.
  if (index < 0 || index >= std::ssize(opportunityList)) return;
  const AffairListItem& item = opportunityList[index];
  const GameEventManager& events = GameEventManager::Instance();
  // The box also has parts that an opportunity does not use. They are hidden on every draw, and
  // the family name is blanked.
  box.go委托.SetActive(false);
  box.go机缘.SetActive(true);
  box.textp任务名称.SetText(AffairUIText::FormatTitle(item.graphId));
  box.textp任务描述.SetText(AffairUIText::FormatBrief(item.graphId));
  box.textp任务状态.SetText("<color=#466183>进行中</color>");
  box.btnp接取.SetActive(false);
  box.btnp前往.SetActive(true);
  box.textp剩余完成时间.SetActive(true);
  box.textp剩余完成时间.SetText(AffairUIText::FormatCountdown(events.GetInstance(item.instanceId), true));
  box.btnp世家.SetActive(false);
  box.textp世家名称.SetText("");
}

void AffairMainUI::RenderOrderBox(AffairOrderBoxView& box, int index) {
  if (index < 0 || index >= std::ssize(orderInstanceIds)) return;
  const msg::IndustryOrderActive* order = IndustryOrderManager::Instance().GetOrder(orderInstanceIds[index]);
  const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(order);
  if (row == nullptr) return;
  box.textp任务名称.SetText(row->Name);
  box.textp任务方名称.SetText(IndustryOrderUIText::FormatIssuerName(order, row));
  box.textp任务描述.SetText(row->Desc);
  const Family* player = FamilyManager::Instance().myFamily();
  // The cap's text is kept by itself so that it can be found again at the end of the line. If the
  // line has 30 bytes and ends in a cap of 12, the break goes in at byte 18, just before the cap,
  // so no character is split. Without a player family the cap is empty and the line stays whole.
  const std::string cap = player != nullptr ? player->DescribeInfluenceCap() : std::string();
  std::string line = IndustryOrderUIText::FormatRequirementLine(order, row, cap);
  // The cap's words take a line of their own: after a court order's two goods and two pills they ran past the card.
  if (!cap.empty() && line.ends_with(cap)) line.insert(line.size() - cap.size(), "\n");
  box.textp任务需求.SetText(line);
  box.textp剩余完成时间.SetText(IndustryOrderUIText::FormatRemainTurns(order->remain_turns()));
  box.go朝廷惩罚提示.SetActive(row->IssuerType == cfg::OrderIssuerType::朝廷);
  // Only a clan's order that names its family can be followed. OnOrderIssuerClick tests the same
  // conditions, so the two must change together.
  box.btnp任务方.SetInteractable(row->IssuerType == cfg::OrderIssuerType::世家 && order->issuer_family_id() != 0);
  box.reddot订单可完成.RefreshWithCount(IndustryOrderManager::HasEnoughRequirements(order));
}

void AffairMainUI::OnCompleteOrderClick(int index) {
  if (index < 0 || index >= std::ssize(orderInstanceIds)) return;
  // The callback goes through RefreshDisplay, so if it runs after the screen is hidden it redraws
  // nothing.
  IndustryOrderProtocol::TryCompleteFromUI(orderInstanceIds[index], [this] { RefreshDisplay(); });
}

void AffairMainUI::OnOrderIssuerClick(int index) {
  if (index < 0 || index >= std::ssize(orderInstanceIds)) return;
  const msg::IndustryOrderActive* order = IndustryOrderManager::Instance().GetOrder(orderInstanceIds[index]);
  const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(order);
  if (row == nullptr || row->IssuerType != cfg::OrderIssuerType::世家 || order->issuer_family_id() == 0) return;
  const FamilyId familyId = order->issuer_family_id();
  const Family* family = FamilyManager::Instance().GetNpcFamily(familyId);
  if (family == nullptr) return;
  // The family is found and its centre read before anything closes, so an unknown clan leaves this
  // screen as it was.
  const Cell center = family->centerPos();
  Close();
  CameraUtils::CameraFocus(center);
  UIManager::Instance().Show<FamilyMainUI>({.familyId = familyId});
}

void AffairMainUI::OnGoOpportunityClick(int index) {
  if (index < 0 || index >= std::ssize(opportunityList)) return;
  GameEventManager& events = GameEventManager::Instance();
  const GameEventInstance* instance = events.GetInstance(opportunityList[index].instanceId);
  // The event may have ended since the list was drawn, so it is checked again before the screen
  // closes and the camera moves.
  if (instance == nullptr || !instance->IsActive()) return;
  const Cell location = instance->Location1();
  Close();
  CameraUtils::CameraFocus(location);
  events.ShowEventUI(*instance);
}

void AffairMainUI::SwitchToOrderTabForGuide() { SwitchTab(Tab::Order); }

// Gives the first visible box, in pool order, whose order comes from the court. It is null while
// the layout is not loaded or the other tab is open. Boxes are reused, so the pointer should not
// be kept past the next redraw.
AffairOrderBoxView* AffairMainUI::FindCourtOrderBox() const {
  if (!IsAssetInit() || currentTab_ != Tab::Order) return nullptr;
  auto& pool = uiView().goAffairOrderBox;
  for (int i = 0; i < pool.usedCount(); ++i) {
    AffairOrderBoxView& box = pool[i];
    if (!box.gameObject().activeSelf() || box.boxIndex < 0 || box.boxIndex >= std::ssize(orderInstanceIds)) continue;
    const msg::IndustryOrderActive* order = IndustryOrderManager::Instance().GetOrder(orderInstanceIds[box.boxIndex]);
    if (order != nullptr && order->issuer_type() == static_cast<int>(cfg::OrderIssuerType::朝廷)) return &box;
  }
  return nullptr;
}

std::optional<Rect> AffairMainUI::TryGetCourtOrderBoxRect() const {
  const AffairOrderBoxView* box = FindCourtOrderBox();
  if (box == nullptr) return std::nullopt;
  return box->gameObject().screenRect();
}

}  // namespace qelmara
