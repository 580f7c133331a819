/*
 * Takes stock of the chores waiting at the start of a year and writes them as one line of
 * key=value pairs. Letters and orders are counted one by one, while the checks before the year's
 * end are yes-or-no answers asked of the managers. The line is kept until the next count, so it
 * must be taken before then.
 */
#include "sim/chore_census.h"

#include <fmt/format.h>

#include "config/enums/order_issuer_type.h"
#include "config/tables/tb_butler_petition.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_manager.h"
#include "messages/court/affair_module.h"
#include "messages/economy/butler.h"

namespace qelmara {

void ChoreCensus::BeginYear() {
  const ButlerManager& office = ButlerManager::Instance();
  int toRead = 0, toApprove = 0, told = 0;
  for (const msg::ButlerRequest& request : office.requestList()) {
    const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
    // Letters already carried out, or with no row in the table, are left out here but still
    // counted in letters=. With seven letters, two of them carried out, the three kinds add up to
    // five.
    if (row == nullptr || request.executed()) continue;
    if (row->Action == cfg::ButlerPetitionAction::阅读)
      ++toRead;
    else if (row->Action == cfg::ButlerPetitionAction::批示)
      ++toApprove;
    else
      ++told;
  }
  int clanDue = 0, courtDue = 0;
  if (const auto* orders = IndustryOrderManager::Instance().ActiveOrders()) {
    for (const msg::IndustryOrderActive& order : *orders) {
      // One turn left means that the order ends with this year. Those issued by the court are
      // counted apart from all the others.
      if (order.remain_turns() != 1) continue;
      (order.issuer_type() == static_cast<int>(cfg::OrderIssuerType::朝廷) ? courtDue : clanDue) += 1;
    }
  }
  // The checks before the year's end that a player meets who presses at once, in their order; the unread letters
  // stop the press outright, the others each ask once.
  const JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const bool unviewedNews = news.NeedShowJoyfulConceptionRedDot() || news.NeedShowJoyfulBirthRedDot() ||
                            news.NeedShowJoyfulFortunePickRedDot() || news.NeedShowJoyfulCrownGiftRedDot() ||
                            news.NeedShowJoyfulDeathRedDot();
  const bool unread = office.HasUnreadPetitions();
  const bool court = IndustryOrderManager::Instance().GetCourtOrderExpiringNextTurn() != nullptr;
  const bool nian = FamilyEnshrineProtocol::IsNianProgressFull();
  const bool ap = RoleManager::Instance().mainRole() != nullptr && RoleManager::Instance().ap() >= 1;
  const bool shortage = YearLedgerSnapshot::HasPlayerHouseholdShortage();
  // This runs from 0 to 5. The court's check adds one at most, however many of its orders are due,
  // and the unread letters stay out because they block instead of asking.
  const int asks = static_cast<int>(court) + static_cast<int>(nian) + static_cast<int>(unviewedNews) +
                   static_cast<int>(ap) + static_cast<int>(shortage);
  // The court and nian checks have no flag of their own: together they are what remains of asks=
  // after news, ap and shortage are taken away.
  line_ = fmt::format(
      "chores year={} letters={} to_read={} to_approve={} told={} clan_orders_due={} court_order_due={} "
      "asks={} letters_block={} news={} ap={} shortage={}",
      CurrentTurn(), office.requestList().size(), toRead, toApprove, told, clanDue, courtDue, asks, unread ? 1 : 0,
      unviewedNews ? 1 : 0, ap ? 1 : 0, shortage ? 1 : 0);
}

}  // namespace qelmara
