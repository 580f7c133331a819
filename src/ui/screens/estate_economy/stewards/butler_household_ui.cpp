#include "ui/screens/estate_economy/stewards/butler_household_ui.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_refugee_household.h"
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_changed_event.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_events.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_events.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/markets/trade/trade_session.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/framework/atlas/atlas_engine.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/butler_household_ui_view.h"
#include "views/household_caravan_goods_box_view.h"

namespace qelmara {
namespace {

using Phase = AutoTradeComponent::TripPhase;
using Tone = NotifyUIParam::BtnColor;

ButlerManager& Office() { return ButlerManager::Instance(); }
AutoTradeComponent& Caravan() { return Office().autoTrade(); }
std::string CopperTag() { return EmojiHelper::GetEmoji(1); }

// What the home market would pay for the cargo today, sold there in person: a market buys a treasure it does not
// stock dearer than its list price, so the caravan's sale price can be the lower. Empty without a home market.
std::string HomeSaleText(const AutoTradeComponent::Cargo& cargo) {
  const Family* family = FamilyManager::Instance().myFamily();
  const cfg::TradeArea* home = family != nullptr ? TradeComponent::GetTradeAreaByPos(family->centerPos()) : nullptr;
  const msg::TradeAreaInfo* info = home != nullptr ? TradeManager::Instance().GetAreaInfo(home->Id) : nullptr;
  if (info == nullptr) return {};
  TradeSession session = TradeSession::Create(home->Id);
  std::int64_t sum = 0;
  for (const auto& item : cargo)
    sum += std::int64_t{std::max(item.count(), 0)} * session.GetSellReceivePrice(item.template_id());
  // The market pays no more than its fund pool holds.
  const int pool = std::max(info->fund_pool_remain(), 0);
  if (sum > pool) return FormatText("此为卖价，非净赚；本地{0}集市钱池仅余 {1} {2}", home->Name, pool, CopperTag());
  return FormatText("此为卖价，非净赚；在本地{0}集市亲卖可得 {1} {2}", home->Name, sum, CopperTag());
}

NotifyUIParam::BtnParam CloseThen(Tone color, std::string text, Action action) {
  return {.color = color, .text = std::move(text), .onClick = NotifyManager::CloseThen(std::move(action))};
}

}  // namespace

REGISTER_SCREEN(ButlerHouseholdUI);

void ButlerHouseholdUI::OnInit() {
  auto& view = uiView();
  view.sv货物栏.Bind([this](HouseholdCaravanGoodsBoxView& box, int index) { RenderGoodsBox(box, index); },
                     [this] { return static_cast<int>(goodsDisplayIds_.size()); });
  view.btnp一键填充.OnClick([this] { OnAutoFill(); });
  view.btnp出发.OnClick([this] { OnDepart(); });
  view.btnp获取收入.OnClick([this] { OnClaim(); });
  view.btnp一键安排空缺岗位.OnClick([this] { OnReassignDuties(); });
  view.btnp招纳流民.OnClick([this] { OnRecruitRefugees(); });
  view.btnp商运领队.OnClick([this] { OnLeaderClick(); });
  const auto openPosts = [](cfg::DomesticStaffCategory category) {
    UIManager::Instance().Show<FamilyDomesticStaffUI>({.category = category});
  };
  view.btnp安排领队.OnClick([openPosts] { openPosts(cfg::DomesticStaffCategory::管家); });
  view.btnp货运安排.OnClick([openPosts] { openPosts(cfg::DomesticStaffCategory::外院); });
  view.btnp安全安排.OnClick([openPosts] { openPosts(cfg::DomesticStaffCategory::外院); });
  Listen<ButlerAutoTradeChangedEvent>([this](const auto&) {
    if (IsShow()) RefreshContent();
  });
  // Goods handed over elsewhere, as for an order, leave the shelf, which shows and prices only what the bags hold.
  Listen<ItemEvent>([this](const ItemEvent& event) {
    if (IsShow() && event.eventType == ItemEvent::EventType::Remove) RefreshContent();
  });
  Listen<ButlerRefugeeTeamChangedEvent>([this](const auto&) {
    if (IsShow()) RefreshRefugeeButton();
  });
  Listen<DomesticStaffChangedEvent>([this](const auto&) {
    if (IsShow() && !reseating_) RefreshContent();
  });
}

std::optional<Rect> ButlerHouseholdUI::TryGetRecruitRefugeeButtonRect() const {
  if (!IsShow()) return std::nullopt;
  return uiView().btnp招纳流民.screenRect();
}

void ButlerHouseholdUI::RefreshContent() {
  RefreshDutyInfo();
  RefreshRefugeeButton();
  auto& view = uiView();
  const msg::AutoTradeTrip* trip = Office().autoTradeTripOrNull();
  const Phase phase = AutoTradeComponent::GetPhase(trip);
  view.go不存在商队.SetActive(phase == Phase::NoLeader);
  view.go存在商队.SetActive(phase != Phase::NoLeader);
  view.go未出发.SetActive(phase == Phase::Idle);
  view.go出发中.SetActive(phase == Phase::InTransit);
  view.go已到达.SetActive(phase == Phase::Arrived);
  view.go损失预估.SetActive(false);
  if (phase == Phase::NoLeader) return;
  RefreshLeaderAndStats();
  if (phase == Phase::Idle) {
    Caravan().SyncShelfCapacity();
    Caravan().ReleaseUnheldShelfSlots();
    RefreshIdleGoods();
    RefreshPreview();
  } else if (phase == Phase::InTransit) {
    RefreshTransitGoods(true);
    const bool overloaded = AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*trip)) >
                            AutoTradeComponent::GetFreightCapacity();
    view.go损失预估.SetActive(overloaded);
    view.textp预估说明.SetActive(!overloaded);
    view.textp旅途中预估收入.SetText(AutoTradeComponent::FormatTransitText(trip));
    view.textp途中货物.SetText(LoadedText(AutoTradeComponent::CargoOf(*trip)));
  } else {
    RefreshTransitGoods(false);
    view.textp收入数量.SetText(AutoTradeComponent::FormatArrivedText(trip));
  }
}

void ButlerHouseholdUI::RefreshLeaderAndStats() {
  auto& view = uiView();
  const RoleBasic* leader = RoleManager::Instance().GetRole(AutoTradeComponent::GetTradeLeaderRoleId());
  const bool living = leader != nullptr && !leader->isDead();
  view.avatarRoleMask.SetActive(living);
  if (living) view.avatarRoleMask.Fill(leader->id());
  view.textp商运领队名字.SetText(living ? leader->fullName() : "");
  view.textp货运量.SetText(std::to_string(AutoTradeComponent::GetFreightCapacity()));
  view.textp安全率.SetText(FormatText("{0}%", Caravan().GetSafetyRateBp(Office().autoTradeTripOrNull()) / 100));
}

void ButlerHouseholdUI::RefreshIdleGoods() {
  goodsDisplayIds_ = Caravan().ShelfSlots();
  goodsCanFill_ = true;
  goodsDangerFromIndex_ = INT_MAX;
  goodsForOrders_ = ButlerProtocol::OrderGoodIdsOnTheShelf();
  uiView().sv货物栏.ForceUpdate();
}

// The shelf shows two rows of its slots: bring the first piece an order needs into view, since it is the one to take
// off and the filling puts the dearest goods first, while ending the view no lower than the last row that holds goods,
// so that a short load is not scrolled away above empty slots. False when none is loaded.
bool ButlerHouseholdUI::ShowFirstOrderPiece() {
  const auto first = std::ranges::find_if(goodsDisplayIds_, [this](int id) { return IsForAnOrder(id); });
  if (first == goodsDisplayIds_.end()) return false;
  engine::ScrollList& shelf = uiView().sv货物栏.scrollView();
  const int columns = std::max(1, shelf.GetInt("columns"));
  const int row = std::min(static_cast<int>(first - goodsDisplayIds_.begin()) / columns, LowestStartRow(columns));
  shelf.ScrollToRow(row * columns);
  return true;
}

// The top row of a view that ends on the last row holding goods.
int ButlerHouseholdUI::LowestStartRow(int columns) const {
  const auto last =
      std::ranges::find_if(goodsDisplayIds_.rbegin(), goodsDisplayIds_.rend(), [](int id) { return id != 0; });
  const int lastIndex = last == goodsDisplayIds_.rend() ? 0 : static_cast<int>(goodsDisplayIds_.rend() - last) - 1;
  return std::max(0, lastIndex / columns - (kShelfRowsInView - 1));
}

// Taking a piece off moves the later ones up, so the shelf was left showing empty slots under a loaded row scrolled
// out of sight above: show the next piece an order needs, or else end the view on the last row that holds goods.
void ButlerHouseholdUI::KeepLoadedInView() {
  if (ShowFirstOrderPiece()) return;
  engine::ScrollList& shelf = uiView().sv货物栏.scrollView();
  const int columns = std::max(1, shelf.GetInt("columns"));
  shelf.ScrollToRow(LowestStartRow(columns) * columns);
}

bool ButlerHouseholdUI::IsForAnOrder(int templateId) const {
  return goodsCanFill_ && templateId != 0 && std::ranges::find(goodsForOrders_, templateId) != goodsForOrders_.end();
}

// A slot holds one piece, and taking one out moves the later pieces up, so a row of fish looks the same after one of
// them goes: the count of each good says what is still loaded.
// The goods that an open order asks for come first, since those are the ones a player takes off.
std::string ButlerHouseholdUI::LoadedText(AutoTradeComponent::Cargo cargo) {
  constexpr std::size_t kNamed = 3;
  if (cargo.empty()) return {};
  const auto wanted = [](int itemId) {
    const auto* orders = IndustryOrderManager::Instance().ActiveOrders();
    if (orders == nullptr) return false;
    return std::ranges::any_of(*orders, [itemId](const msg::IndustryOrderActive& order) {
      const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
      return row != nullptr &&
             std::ranges::any_of(row->Requirements, [itemId](const auto& need) { return need.first == itemId; });
    });
  };
  std::ranges::stable_partition(cargo, wanted, &msg::AutoTradeCargoItem::template_id);
  std::vector<std::string> goods;
  for (const msg::AutoTradeCargoItem& item : cargo) {
    if (goods.size() == kNamed) break;
    const cfg::Item* row = Table<cfg::TbItem>().Get(item.template_id());
    if (row != nullptr) goods.push_back(FormatText("{0}×{1}", row->Name, item.count()));
  }
  std::string text = FormatText("已装{0}/{1}件：{2}", AutoTradeComponent::CountCargoPieces(cargo),
                                AutoTradeComponent::GetFreightCapacity(), Join(goods, "、"));
  if (cargo.size() > kNamed) text += FormatText("等{0}种", cargo.size());
  return text;
}

void ButlerHouseholdUI::RefreshPreview() {
  const AutoTradeComponent::Cargo cargo = Caravan().BuildCargoFromShelf();
  uiView().textp已装货物.SetText(LoadedText(cargo));
  int areaId = 0, income = 0;
  const bool found = !cargo.empty() && AutoTradeComponent::TryPickBestMarket(cargo, areaId, income);
  uiView().textp前往市场.SetText(found ? AutoTradeComponent::FormatPreviewText(areaId, income) : "");
  uiView().textp本地售价.SetText(found ? HomeSaleText(cargo) : "");
}

void ButlerHouseholdUI::RefreshTransitGoods(bool inTransit) {
  const msg::AutoTradeTrip* trip = Office().autoTradeTripOrNull();
  goodsDisplayIds_ =
      trip != nullptr ? AutoTradeComponent::ExpandCargoToSlots(AutoTradeComponent::CargoOf(*trip)) : std::vector<int>{};
  goodsCanFill_ = false;
  const int capacity = AutoTradeComponent::GetFreightCapacity();
  goodsDangerFromIndex_ =
      inTransit && capacity < static_cast<int>(goodsDisplayIds_.size()) ? std::max(capacity, 0) : INT_MAX;
  uiView().sv货物栏.ForceUpdate();
}

void ButlerHouseholdUI::RenderGoodsBox(HouseholdCaravanGoodsBoxView& box, int index) {
  if (index < 0 || index >= static_cast<int>(goodsDisplayIds_.size())) return;
  const int templateId = goodsDisplayIds_[index];
  box.btnp道具.SetActive(templateId != 0);
  box.btnp填充.SetActive(goodsCanFill_ && templateId == 0);
  box.btnp撤销.SetActive(goodsCanFill_ && templateId != 0);
  box.go危险.SetActive(index >= goodsDangerFromIndex_);
  box.go订单.SetActive(IsForAnOrder(templateId));
  if (templateId != 0 && Table<cfg::TbItem>().Get(templateId) != nullptr) {
    box.img道具.SetSprite(AtlasEngine::Instance().GetItemSprite(templateId));
  }
  box.btnp道具.OnClick([templateId] {
    if (templateId != 0) UIManager::Instance().Show<ItemUI>({.itemId = templateId});
  });
  box.btnp填充.OnClick([this] { OnFillSlotClick(); });
  box.btnp撤销.OnClick([this, index] {
    if (!ButlerProtocol::TryClearShelfSlot(index)) return;
    RefreshContent();
    KeepLoadedInView();
  });
}

void ButlerHouseholdUI::OnFillSlotClick() {
  if (const Refusal refusal = ButlerProtocol::FillShelfRefusal()) return ShowTips(*refusal);
  const int free = ButlerProtocol::FreeShelfPlaces();
  UIManager::Instance().Show<ItemSelectUI>(
      {.itemType = cfg::ItemType::珍品,
       .itemSubType = cfg::ItemSubType::None,
       .selectLimit = free,
       .onClose = [this](const std::vector<ItemUnitId>& chosen) {
         if (chosen.empty()) return;
         std::size_t next = 0;
         const std::vector<int> slots = Caravan().ShelfSlots();
         for (int i = 0; i < static_cast<int>(slots.size()) && next < chosen.size(); ++i) {
           if (slots[i] != 0) continue;
           const GoodsStack* stack = ItemManager::Instance().GetGoodsInfo(chosen[next++]);
           if (stack != nullptr) ButlerProtocol::TryFillShelfSlot(i, stack->templateId);
         }
         RefreshContent();
       }});
}

void ButlerHouseholdUI::OnAutoFill() {
  ButlerProtocol::AutoFillShelf();
  RefreshContent();
  ShowFirstOrderPiece();
}

void ButlerHouseholdUI::OnDepart() {
  if (const Refusal refusal = ButlerProtocol::DepartAutoTradeRefusal()) return ShowTips(*refusal);
  // The filling takes an order's goods as readily as any: ask before they leave, since the order's lapse may wound.
  if (const std::string wanted = ButlerProtocol::OrderGoodsOnTheShelf(); !wanted.empty()) {
    ShowFirstOrderPiece();
    return NotifyManager::Instance().Notify(
        "出发确认",
        FormatText("货架上有订单要用的{0}，商队带走便交不上订单。标「订」的货物点「－」可取下。仍要出发吗？", wanted),
        "取消", "仍要出发", [this] { ConfirmDepart(); });
  }
  ConfirmDepart();
}

void ButlerHouseholdUI::ConfirmDepart() {
  int areaId = 0, income = 0;
  AutoTradeComponent::TryPickBestMarket(Caravan().BuildCargoFromShelf(), areaId, income);
  const std::string content = income < 1 ? "确认出发？"
                                         : FormatText("确认出发前往{0}？预估收入 {1} {2}",
                                                      AutoTradeComponent::GetAreaName(areaId), income, CopperTag());
  NotifyManager::Instance().Notify("出发确认", content, "取消", "确定", [this] {
    if (!ButlerProtocol::TryDepartAutoTrade()) return;
    PlayRewardSound();
    RefreshContent();
  });
}

void ButlerHouseholdUI::OnClaim() {
  int income = 0;
  if (!ButlerProtocol::TryClaimAutoTradeIncome(income)) return;
  PlayRewardSound();
  ShowTips(FormatText("已领取贸易收入 {0} {1}", income, CopperTag()));
  RefreshContent();
}

void ButlerHouseholdUI::OnLeaderClick() {
  const RoleBasic* leader = RoleManager::Instance().GetRole(AutoTradeComponent::GetTradeLeaderRoleId());
  if (leader != nullptr && !leader->isDead()) {
    UIManager::Instance().Show<RoleUI>({.roleId = leader->id()});
  } else {
    UIManager::Instance().Show<FamilyDomesticStaffUI>({.category = cfg::DomesticStaffCategory::管家});
  }
}

// ---- Duties

void ButlerHouseholdUI::RefreshDutyInfo() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return uiView().textp岗位信息.SetText("");
  const int vacant = DutyOptimalAssign::CountUnfilledSeats();
  int idle = 0;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(family->familyId())) {
    if (role->isAdult() && !role->hasDuty()) ++idle;
  }
  const int minors = static_cast<int>(family->childList().size());
  uiView().textp岗位信息.SetText(FormatText("[<color=#B64E48>缺岗:{0}</color> ", vacant) +
                                 FormatText("<color=#38732B>空闲族人:{0}</color> ", idle) +
                                 FormatText("<color=#467E98>未成年族人:{0}</color>]", minors));
}

std::string ButlerHouseholdUI::WageNote(int seats) {
  if (seats < 1) return {};
  return FormatText(
      "缺岗之中有{0}处本可由仆人来任，只是仆人任之的年俸超出今年盈余的一半，按才任用便空着不排。"
      "要任，可在其岗位上亲自任命，或换上本家子弟（本家子弟任差不领俸）。",
      seats);
}

std::string ButlerHouseholdUI::StewardSeatNote() {
  if (DutyOptimalAssign::HasLivingButler()) return {};
  return "管家之位仍空着，按才任用不替管家择人：可到家族页「内务编制」的「管家」一栏，点「虚位以待」任命。";
}

void ButlerHouseholdUI::OnReassignDuties() {
  NotifyManager::Instance().Notify(
      "提示", "是否按照才能重新安排全部岗位？闲人将安排社会历练。", "取消", "确定", [this] {
        const int troopCapBefore = FamilyArmyHelper::GetTroopCap(FamilyManager::Instance().myFamily());
        reseating_ = true;
        const DutyOptimalAssign::Result result = DutyOptimalAssign::Run();
        reseating_ = false;
        // The pass never seats a steward, so a house whose steward died is told where his seat is filled; nor a servant
        // whose wage the year cannot spare, which a small house took for a seat it had forgotten.
        const std::string notes = StewardSeatNote() + WageNote(result.leftForWages);
        if (!result.changed) {
          // The pass frees every seat before it deals them again, and the page counted the idle at each freed one.
          RefreshDutyInfo();
          std::string told =
              DutyOptimalAssign::CountUnfilledSeats() < 1 ? "岗位已是当前最优配置" : "暂无合适族人可安排";
          if (notes.empty()) return ShowTips(told);
          return NotifyManager::Instance().SimpleNotify("提示", notes, [told] { ShowTips(told); });
        }
        PlayRewardSound();
        const int moved = result.appointed + result.socialTrain;
        std::string told = moved < 1 ? std::string("府中岗位已按才任用") : FormatText("已按才任用 {0} 人", moved);
        RefreshContent();
        // Troops are lost only at the year's end, with nothing said: a player who reseated a grown clan found a third
        // of them gone the next year.
        const std::string troopLoss = ButlerProtocol::TroopLossNote(troopCapBefore);
        const std::string all = troopLoss.empty() ? notes : troopLoss + "。" + notes;
        if (all.empty()) return ShowTips(told);
        NotifyManager::Instance().SimpleNotify("提示", all, [told] { ShowTips(told); });
      });
}

// ---- Refugees

void ButlerHouseholdUI::RefreshRefugeeButton() {
  uiView().btnp招纳流民.SetText(FormatText("招纳流民(剩余{0}队)", Office().refugeeTeamCount()));
}

void ButlerHouseholdUI::OnRecruitRefugees() {
  if (const Refusal refusal = ButlerProtocol::SettleRefugeeRefusal()) return ShowTips(*refusal);
  if (Office().refugeeTeamCount() >= 1) {
    const cfg::RefugeeHousehold* household = ButlerProtocol::TryPickRefugeeHousehold();
    if (household == nullptr) return;
    const int householdId = household->Id;
    NotifyUIParam dialog;
    dialog.title = "安置流民";
    dialog.content = household->Desc;
    dialog.btnParamList.push_back(CloseThen(Tone::Red, "取消", {}));
    dialog.btnParamList.push_back(CloseThen(Tone::Red, "打发", [this] {
      if (!ButlerProtocol::TryDismissRefugeeTeam()) return;
      PlayFailSound();
      ShowTips("已打发一队流民");
      RefreshRefugeeButton();
    }));
    dialog.btnParamList.push_back(CloseThen(Tone::Green, "安置", [this, householdId] {
      int members = 0;
      std::string surname;
      if (!ButlerProtocol::TrySettleRefugeeHousehold(householdId, members, surname)) return;
      PlayRewardSound();
      ShowTips(FormatText("{0}家{1}口人加入家族", surname, members));
      RefreshContent();
    }));
    NotifyManager::Instance().Notify(std::move(dialog));
    return;
  }
  const cfg::ItemPrice price = GlobalDefines::招纳流民消耗;
  NotifyManager::Instance().Notify("寻访流民",
                                   FormatText("附近暂无流民可安置。是否消耗{0}元宝，立刻增加一队流民？", price.Count),
                                   price, "取消", "确定", [this] {
                                     if (!ButlerProtocol::TryBuyRefugeeTeamWithYuanbao()) return;
                                     PlayRewardSound();
                                     ShowTips("已寻来一队流民");
                                     RefreshRefugeeButton();
                                   });
}

}  // namespace qelmara
