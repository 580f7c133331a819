/*
 * Follows the clan members whose span is about to end, and the longevity pills that could be had
 * for them, through one turn of the year. The first call sorts the warned into lists by id and
 * writes the offers down as text at once, because the shelves and orders may change later. The
 * second call, made after the turn, looks the same ids up again to see who died. The order of the
 * three pills is shared by the counts, the masks and the printed letters.
 */
#include "sim/cure_census.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// The position in this array is the pill's index in PillCounts, its bit in the mask and its letter
// in "xyb", so a change of order must be made in all of them.
constexpr std::array<int, 3> kLifePills = {GlobalDefines::item_续命散_ID, GlobalDefines::item_延寿丹_ID,
                                           GlobalDefines::item_不老丸_ID};

// Counts of the three longevity pills, weakest first, as "a/b/c".
struct PillCounts {
  std::array<int, 3> counts{};
  void Add(int itemId) {
    const auto found = std::ranges::find(kLifePills, itemId);
    // Items that are not longevity pills are passed over, so callers can hand in whole shelves.
    if (found != kLifePills.end()) ++counts[found - kLifePills.begin()];
  }
  std::string Text() const { return fmt::format("{}/{}/{}", counts[0], counts[1], counts[2]); }
};

template <typename Shelf>
PillCounts CountShelf(const Shelf& shelf) {
  PillCounts pills;
  for (const auto& place : shelf) pills.Add(place.item_id());
  return pills;
}

}  // namespace

void CureCensus::BeginYear() {
  turn_ = CurrentTurn();
  warnedShort_.clear();
  warnedOld_.clear();
  shortAges_.clear();
  wounded_ = 0;
  warnedNoPillLeft_ = 0;
  for (std::vector<RoleId>& warned : warnedByPillsTaken_) warned.clear();
  for (std::vector<RoleId>& warned : warnedByPillsLeft_) warned.clear();
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return;
  for (const RoleId id : family->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr) continue;
    // The wounded are counted before the test below, so they need not be among the warned.
    if (role->HasTrait(GlobalDefines::特质_身受重伤)) ++wounded_;
    // Just the last year before the end counts: a span of 60 is warned of at 59, not at 58 or 60.
    // A span of 0 or less is never warned of.
    if (role->lifespan() <= 0 || role->lifespan() != role->yearAge() + 1) continue;
    if (PillInteractionHandler::LongevityPillsLeft(*role).empty()) ++warnedNoPillLeft_;
    // The cap at 3 keeps the index within the four lists.
    warnedByPillsTaken_[std::min<std::size_t>(PillInteractionHandler::LongevityPillsTaken(*role).size(), 3)].push_back(
        id);
    std::size_t left = 0;
    for (const int pill : PillInteractionHandler::LongevityPillIdsLeft(*role)) {
      // Each pill sets the bit of its place: the first and third still open give 1 + 4 = 5. The
      // ids must all come from kLifePills, which keeps the mask from 0 to 7.
      left |= std::size_t{1} << (std::ranges::find(kLifePills, pill) - kLifePills.begin());
    }
    warnedByPillsLeft_[left].push_back(id);
    if (role->lifespan() < GlobalDefines::MIN_NORMAL_LIFESPAN) {
      warnedShort_.push_back(id);
      shortAges_.push_back(role->yearAge());
    } else {
      warnedOld_.push_back(id);
    }
  }

  const RoamingMerchantManager& merchant = RoamingMerchantManager::Instance();
  const PillCounts copper = CountShelf(merchant.CopperSlots());
  const PillCounts yuanbao = CountShelf(merchant.YuanbaoSlots());
  // The inner treasuries: every pill on a neighbour's shelf, and those the grace held with that clan could take.
  PillCounts treasuries, reachable;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (clan == nullptr || clan->IsDestroyed() || clan->Npc() == nullptr) continue;
    for (const auto& slot : clan->Npc()->Proto().treasury_slots()) {
      treasuries.Add(slot.item_id());
      // Each pill is weighed against the clan's full grace, and nothing is spent. At a cost of 30
      // each, a grace of 40 would count two pills, though it could not pay for both.
      if (clan->grace() >= FamilyTreasuryProtocol::GetGraceCost(slot.item_id())) reachable.Add(slot.item_id());
    }
  }
  PillCounts orders;
  if (const auto* active = IndustryOrderManager::Instance().ActiveOrders()) {
    for (const auto& order : *active) {
      const cfg::IndustryOrder* row = IndustryOrderManager::GetTemplate(&order);
      if (row == nullptr) continue;
      for (const auto& [itemId, count] : row->RewardItems) {
        // A reward of two pills counts as two, so orders= gives pills and not orders.
        for (int i = 0; i < count; ++i) orders.Add(itemId);
      }
    }
  }
  PillCounts held;
  for (const int pill : kLifePills) {
    held.counts[std::ranges::find(kLifePills, pill) - kLifePills.begin()] = ItemManager::Instance().GetCount(pill);
  }
  offered_ = fmt::format(
      "merchant={} copper_shelf={} yuanbao_shelf={} treasuries={} treasuries_in_grace={} orders={} held={} "
      "yuanbao={}",
      merchant.IsPresent() ? 1 : 0, copper.Text(), yuanbao.Text(), treasuries.Text(), reachable.Text(), orders.Text(),
      held.Text(), ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID));
}

std::string CureCensus::TakeYear() const {
  const RoleManager& roles = RoleManager::Instance();
  const auto deaths = [&roles](const std::vector<RoleId>& ids) {
    return std::ranges::count_if(ids, [&roles](RoleId id) {
      // The lookup must find the dead as well, hence GetRole. An id that no longer finds anyone is
      // not counted as a death.
      const RoleBasic* role = roles.GetRole(id);
      return role != nullptr && role->isDead();
    });
  };
  std::string ages;
  for (const int age : shortAges_) ages += fmt::format("{}{}", ages.empty() ? "" : ",", age);
  std::string byPills;
  // All four groups are printed, even when empty, so the place tells the number taken:
  // "5:1/2:0/0:0/1:1" says that five had taken none and one of them died.
  for (const std::vector<RoleId>& warned : warnedByPillsTaken_) {
    byPills += fmt::format("{}{}:{}", byPills.empty() ? "" : "/", warned.size(), deaths(warned));
  }
  // Each mask of pills still open as "xyb:warned:died" (x 续命散, y 延寿丹, b 不老丸), the masks met only.
  std::string byLeft;
  for (std::size_t mask = 0; mask < warnedByPillsLeft_.size(); ++mask) {
    if (warnedByPillsLeft_[mask].empty()) continue;
    std::string name;
    for (std::size_t pill = 0; pill < kLifePills.size(); ++pill) {
      // Mask 5 has bits 0 and 2 set and gives "xb"; mask 0 gives no letters and is printed as "-".
      if ((mask >> pill & 1) != 0) name += "xyb"[pill];
    }
    byLeft += fmt::format("{}{}:{}:{}", byLeft.empty() ? "" : ",", name.empty() ? "-" : name,
                          warnedByPillsLeft_[mask].size(), deaths(warnedByPillsLeft_[mask]));
  }
  return fmt::format(
      "cures year={} warned_short={} warned_old={} warned_no_pill_left={} short_ages={} wounded={} {} "
      "short_deaths={} old_deaths={} warned_by_pills_taken={} warned_by_pills_left={}",
      turn_, warnedShort_.size(), warnedOld_.size(), warnedNoPillLeft_, ages.empty() ? "-" : ages, wounded_, offered_,
      deaths(warnedShort_), deaths(warnedOld_), byPills, byLeft.empty() ? "-" : byLeft);
}

}  // namespace qelmara
