/*
 * Shows the household's yearly account and, when goods are short, leads through buying them into
 * the next year. Each showing builds one snapshot, and all sections, the steward's lines and the
 * footer are drawn from it, so their figures agree. The purchase button passes first the negative
 * copper gate, then the purchase question, and only then ends the year through the main screen.
 * The section rectangles at the end let other code point at parts of the list.
 */
#include "ui/screens/main/year_ledger_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/tables/tb_family_annual_tax.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/families/settlement/negative_copper_cross_year_gate.h"
#include "gameplay/families/settlement/player_annual_settlement_pass.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/ledger/year_ledger_steward.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "ui/screens/main/main_ui.h"
#include "views/year_ledger_ui_view.h"

namespace qelmara {
namespace {

std::string CopperTag() { return EmojiHelper::GetEmoji(GlobalDefines::item_铜币_ID); }

// The item's icon and its name, or its id when it has neither.
std::string ItemLabel(int itemId) {
  const cfg::Item* row = Table<cfg::TbItem>().GetOrDefault(itemId);
  if (row == nullptr || row->Name.empty()) return fmt::format("{}", itemId);
  return EmojiHelper::GetEmoji(itemId) + row->Name;
}

// A folded section says so: a tap that landed on its header by chance left a heading over nothing.
void Toggle(engine::Node& content, engine::Node& folded) {
  content.SetActive(!content.activeSelf());
  // Reads the state just set above, so the folded mark is shown exactly when the content is not.
  folded.SetActive(!content.activeSelf());
}

}  // namespace

REGISTER_SCREEN(YearLedgerUI);

void YearLedgerUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp确定.OnClick([this] { Close(); });
  view.btnp采买跨年.OnClick([this] { OnBuyAndCrossYearClick(); });
  view.btnp产出.OnClick([&view] { Toggle(view.go产出, view.textp产出收起); });
  view.btnp家用.OnClick([&view] { Toggle(view.go家用, view.textp家用收起); });
  view.btnp售卖.OnClick([&view] { Toggle(view.go售卖, view.textp售卖收起); });
  view.btnp税收.OnClick([&view] { Toggle(view.go税收, view.textp税收收起); });
}

void YearLedgerUI::OnShow() {
  auto& view = uiView();
  // Sections folded during an earlier showing are opened again; the tax section is set further
  // down, because it may be hidden altogether.
  view.go产出.SetActive(true);
  view.go家用.SetActive(true);
  view.go售卖.SetActive(true);
  for (engine::Node* folded : {&view.textp产出收起, &view.textp家用收起, &view.textp售卖收起, &view.textp税收收起}) {
    folded->SetActive(false);
  }
  snapshot_ = YearLedgerSnapshot::BuildForPlayer();
  const YearLedgerSnapshot& ledger = *snapshot_;

  // A tax feature still locked does not hide real costs: servant food of 30 copper is enough to
  // show the section, as is any home rest, salary or tribute above zero.
  const bool showTaxes = FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockDefines::AnnualTax) ||
                         ledger.homeRestCopper > 0 || ledger.servantFoodCopper > 0 || ledger.servantSalaryCopper > 0 ||
                         ledger.vassalTributeCopper > 0;
  view.btnp税收.SetActive(showTaxes);
  view.go税收.SetActive(showTaxes);
  const std::int64_t copper = ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID);
  std::string line = YearLedgerSteward::Line(ledger, copper);
  // The fare comes first: a house handed over on a lean one pays for it in standing every year.
  for (const std::string& note :
       {YearLedgerSteward::LeanFareNote(ledger, copper), YearLedgerSteward::RichFareNote(ledger),
        YearLedgerSteward::WaitingSaleNote(), YearLedgerSteward::StockNote(ledger),
        YearLedgerSteward::BoughtNote(ledger), YearLedgerSteward::OfferingNote(ledger),
        YearLedgerSteward::HouseholdPartsNote(), YearLedgerSteward::EatenYieldNote(ledger),
        YearLedgerSteward::SparePurseNote(ledger, copper)}) {
    // A note that does not apply comes back empty and is left out, so no blank lines appear
    // between the others.
    if (!note.empty()) line += "\n" + note;
  }
  view.textp提示.SetText(line);

  RenderProduction();
  RenderHousehold();
  RenderSales();
  RenderTaxes();
  RenderFooter();
  view.scroll账本.ScrollToTop();
}

void YearLedgerUI::RenderProduction() {
  uiView().textp产出空.SetActive(snapshot_->productionEntries.empty());
  uiView().go产出Box.Fill(snapshot_->productionEntries, [](auto& row, const YearLedgerSnapshot::Entry& entry) {
    row.textp名字.SetText(ItemLabel(entry.itemId));
    row.textp数目.SetText(fmt::format("+{}", entry.amount));
  });
}

void YearLedgerUI::RenderHousehold() {
  uiView().go家用Box.Fill(snapshot_->householdEntries, [](auto& row, const YearLedgerSnapshot::HouseholdEntry& entry) {
    row.textp名字.SetText(ItemLabel(entry.itemId));
    row.textp数目.SetText(
        fmt::format("<color={}>{}</color> / {}", entry.satisfied() ? ColorOk : ColorBad, entry.have, entry.need));
  });
}

void YearLedgerUI::RenderSales() {
  uiView().textp售卖空.SetActive(snapshot_->saleEntries.empty());
  uiView().go售卖Box.Fill(snapshot_->saleEntries, [](auto& row, const YearLedgerSnapshot::SaleEntry& entry) {
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(entry.itemId);
    row.textp名字.SetText(
        fmt::format("{}{} {}份", EmojiHelper::GetEmoji(entry.itemId), item != nullptr ? item->Name : "", entry.amount));
    row.textp数目.SetText(fmt::format("{} {}", entry.copper, CopperTag()));
  });
}

void YearLedgerUI::RenderTaxes() {
  auto& rows = uiView().go税收Box;
  rows.StartRender();
  for (const YearLedgerSnapshot::TaxEntry& tax : snapshot_->taxEntries) {
    // Taxes of zero get no row. For the rest the sign comes from isIncome alone, so the amount is
    // expected to be positive: 120 reads -120 as a cost and +120 as income.
    if (tax.copper == 0) continue;
    auto& row = rows.Render();
    row.textp名字.SetText(tax.name);
    const std::string amount = fmt::format("{}{} ", tax.isIncome ? "+" : "-", tax.copper) + CopperTag();
    row.textp数目.SetText(tax.isIncome ? "<color=#432D1E>" + amount + "</color>" : amount);
    row.btnp税收讲解.SetActive(!tax.hideExplain);
    // The id is captured by value: `tax` refers into the snapshot, which the next showing replaces
    // while the button may keep its handler.
    row.btnp税收讲解.OnClick([this, taxId = tax.taxId] { ShowTaxExplain(taxId); });
  }
  rows.EndRender();
}

void YearLedgerUI::RenderFooter() {
  auto& view = uiView();
  const YearLedgerSnapshot& ledger = *snapshot_;
  const int net = ledger.netAfterTaxAndBuyCopper();
  // Only a net below zero is coloured as bad; exactly 0 is printed plain.
  const std::string netText = net >= 0 ? fmt::format("{}", net) : fmt::format("<color={}>{}</color>", ColorBad, net);
  view.textp收益提示.SetText(fmt::format("次年预计售卖可得：{} {}\n抵扣税收采买收益：{} {}", ledger.expectedSaleCopper,
                                         CopperTag(), netText, CopperTag()));
  const bool shortage = ledger.HasHouseholdShortage();
  // Exactly one of the two buttons is shown. With a shortage it is the purchase that leads into
  // the next year; without one it is the confirm button, which merely closes the ledger.
  view.btnp采买跨年.SetActive(shortage);
  view.textp采买费用.SetActive(shortage);
  view.btnp确定.SetActive(!shortage);
  if (shortage) view.textp采买费用.SetText(fmt::format("采买费用：{} {}", ledger.householdBuyCopper, CopperTag()));
}

void YearLedgerUI::ShowTaxExplain(int taxId) {
  // Home rest has its own id and takes its texts from the helper, so it is answered before the tax
  // table is searched.
  if (taxId == YearLedgerSnapshot::kHomeRestTaxId) {
    return NotifyManager::Instance().SimpleNotify(HomeRestHelper::YearLedgerName, HomeRestHelper::YearLedgerExplain);
  }
  const cfg::FamilyAnnualTax* row = Table<cfg::TbFamilyAnnualTax>().GetOrDefault(taxId);
  if (row == nullptr) return;
  if (!snapshot_) snapshot_ = YearLedgerSnapshot::BuildForPlayer();
  NotifyManager::Instance().SimpleNotify(row->Name, PlayerAnnualSettlementPass::BuildTaxExplain(row));
}

void YearLedgerUI::OnBuyAndCrossYearClick() {
  if (!snapshot_ || !snapshot_->HasHouseholdShortage()) return;
  // The gate comes before the purchase question and may arm a penalty, which is why declining the
  // purchase has to clear it again.
  NegativeCopperCrossYearGate::TryConfirmInsistCrossYear([this] { ConfirmPurchase(); });
}

void YearLedgerUI::ConfirmPurchase() {
  if (!snapshot_) snapshot_ = YearLedgerSnapshot::BuildForPlayer();
  // The cost is copied into the confirm action, so the amount charged is the one the question
  // named, even if the snapshot is rebuilt meanwhile.
  const int cost = snapshot_->householdBuyCopper;
  // With nothing to pay there is no question, and the year ends with a purchase of 0.
  if (cost < 1) return EndYear(0);
  NotifyManager::Instance().Notify(
      "提示",
      fmt::format("家用仍存缺口，族人将会心生不满。是否前往市场采买补足家用？需扣除 {} ", cost) + CopperTag() + "。",
      [this, cost] { EndYear(cost); },
      // Staying in the year: what the gate armed must not strike.
      [] { NegativeCopperCrossYearGate::ClearPendingStarvationPenalty(); });
}

// The purchase is paid only as the year really turns, so a year that the harvest stops costs nothing.
void YearLedgerUI::EndYear(int purchaseCopper) {
  Close();
  const auto pay = [purchaseCopper] { PlayerAnnualSettlementPass::PayHouseholdPurchase(purchaseCopper); };
  // A ready main screen gathers the waiting harvest first and gets the payment as an action to run
  // later. Without one there is no harvest to wait for, so the payment is made here and the turn
  // follows directly.
  if (MainUI* main = UIManager::Instance().GetUI<MainUI>(); main != nullptr && main->IsAssetInit()) {
    return main->TryProceedNextTurnFromIntercept(pay);
  }
  pay();
  LoadManager::Instance().NextTurnOrLeave();
}

std::optional<Rect> YearLedgerUI::TryGetHouseholdSectionRect() const {
  // The view can be read only once its assets are there; before that the caller gets no rectangle.
  if (!IsAssetInit()) return std::nullopt;
  return uiView().go家用.screenRect();
}

// The tax rows lie at the list's foot, partly under the summary below it: they are brought into the list's view,
// and only what the view shows is pointed at, so that the summary is neither lit nor taken for tax rows.
std::optional<Rect> YearLedgerUI::TryGetTaxSectionRect() const {
  if (!IsAssetInit()) return std::nullopt;
  auto& view = uiView();
  const Rect shown = view.scroll账本.screenRect();
  Rect rows = view.go税收.screenRect();
  // Scrolls only when the rows stick out above or below the view. Centring moves them, so their
  // rectangle has to be read again.
  if (rows.y < shown.y || rows.yMax() > shown.yMax()) {
    view.scroll账本.CenterOn(view.go税收);
    rows = view.go税收.screenRect();
  }
  // The overlap of rows and view: rows from 60 to 180 in a view from 100 to 500 give 100 to 180, a
  // height of 80. Left edge and width are taken from the rows unclipped.
  const float low = std::max(rows.y, shown.y);
  const float high = std::min(rows.yMax(), shown.yMax());
  // No overlap, or one without height, leaves nothing to point at.
  if (high <= low) return std::nullopt;
  return Rect{rows.x, low, rows.width, high - low};
}

}  // namespace qelmara
