/*
 * Carries out the butler's yearly steps, handles the refugee teams and frees a member from an
 * earlier duty. The yearly dealing of seats is told by comparison: seats, wages, caravan load and
 * troop cap are taken down, DutyOptimalAssign deals the seats, and the differences go into one
 * news brief. The player's own picks are kept in the office with the duty text held when they were
 * noted, so the dealing can tell which of them it moved. Waiting refugee teams are a plain count
 * in the office, and each change to it here is followed by an event.
 */
#include "gameplay/butlers/butler_protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/diagnostics/unbuilt.h"
#include "base/rounding.h"
#include "base/text.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_servant_cost_helper.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/school/school_protocol.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/butlers/butler_events.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/refugees/refugee_recruit_helper.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

ButlerManager& Office() { return ButlerManager::Instance(); }

constexpr char kSettleFailed[] = "安置失败";
// Rolled once per call, so on average one call in four brings a team.
constexpr float kRefugeeArrivalChance = 0.25f;

}  // namespace

// ---- The yearly steps

void ButlerProtocol::TryRollAnnualRefugeeTeam() {
  const int turn = CurrentTurn();
  if (turn < 1) return;
  // Derived from the turn, so that replaying a year from its save brings the same team.
  RngScope stream = GameRng::Derive(RngChannel::流民到来, turn, 0, 0);
  if (!stream.Chance(kRefugeeArrivalChance)) return;
  // A damaged slot can hold any count; one more team must not wrap it round to none.
  Office().SetRefugeeTeamCountForProtocol(SaturatingAdd(Office().refugeeTeamCount(), 1));
  JoyfulNewsManager::Instance().TryAddRefugeeTeamBrief();
  PublishRefugeeTeamChanged();
}

namespace {

// A member's seat and wage before the steward deals the seats again.
struct HeldSeat {
  RoleId id = 0;
  // The display text stands for the seat, so two seats count as the same when their texts match;
  // empty means there is no duty to name.
  std::string duty;
  int wage = 0;
};

// Only a servant draws the seat's wage.
int WageOf(const RoleBasic& role) {
  return FamilyFactionHelper::IsServantHouseMember(&role) ? FamilyFactionServantCostHelper::GetRoleAnnualSalary(&role)
                                                          : 0;
}

// Copies texts and numbers instead of keeping role pointers, since the roles themselves change
// when the seats are dealt. Members without a seat are recorded too, so that one who is given a
// seat shows up as moved.
std::vector<HeldSeat> TakeSeats(const Family& family) {
  std::vector<HeldSeat> seats;
  for (const RoleId id : family.aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
    if (role == nullptr) continue;
    seats.push_back({id, RoleDutyHelper::GetDisplayText(role), WageOf(*role)});
  }
  return seats;
}

// At most this many moves are named; the rest are counted. The player's own picks are all named, up to the second cap.
constexpr std::size_t kNamedMoves = 3;
constexpr std::size_t kNamedHandPicks = 6;

// Compares with the seat held before the dealing, so the picks must not be pruned between the
// dealing and DescribeMoves.
bool WasHandPicked(const HeldSeat& seat) {
  for (const msg::HandPick& pick : Office().handPicks()) {
    if (pick.role_id() == seat.id && pick.duty() == seat.duty) return true;
  }
  return false;
}

// Whom the steward moved: the player's own picks first, then those whose wage changed, and how many in all.
ButlerDutyAssignChanges DescribeMoves(const std::vector<HeldSeat>& before) {
  ButlerDutyAssignChanges changes;
  std::vector<std::string> picked;
  std::vector<std::string> paid;
  std::vector<std::string> unpaid;
  for (const HeldSeat& seat : before) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(seat.id);
    if (role == nullptr) continue;
    const std::string duty = RoleDutyHelper::GetDisplayText(role);
    const int wage = WageOf(*role);
    // A change of either kind counts: a servant who keeps the seat at a new wage is listed as
    // well.
    if (duty == seat.duty && wage == seat.wage) continue;
    ++changes.movedCount;
    // Already counted above, but with no new duty there is nothing to name, so movedCount can
    // exceed the number of moves described.
    if (duty.empty()) continue;
    // With a wage going from 0 to 120 this reads "，年俸120文", from 120 to 0 "，不再领俸", and with no
    // change it is empty. The text starts with its own comma because it is appended to the duty.
    const std::string pay = wage == seat.wage ? "" : wage > 0 ? fmt::format("，年俸{}文", wage) : "，不再领俸";
    // A pick counts as overruled only when the duty itself changed; a picked member whose wage
    // alone moved falls to the next branch.
    if (duty != seat.duty && WasHandPicked(seat)) {
      picked.push_back(fmt::format("{}（亲点的{}）改任{}{}", role->fullName(), seat.duty, duty, pay));
    } else if (wage != seat.wage) {
      paid.push_back(wage > 0 ? fmt::format("{}任{}{}", role->fullName(), duty, pay)
                              : fmt::format("{}改任{}{}", role->fullName(), duty, pay));
    } else {
      unpaid.push_back(fmt::format("{}改任{}", role->fullName(), duty));
    }
  }
  for (std::string& move : picked) {
    if (changes.named.size() < kNamedHandPicks) changes.named.push_back(std::move(move));
  }
  // The picks use up the ordinary places. One pick leaves two places for the others, while five
  // picks raise the cap to five and leave none. The paid list goes first, so wage changes are
  // named before plain moves.
  const std::size_t cap = std::max(kNamedMoves, changes.named.size());
  for (std::vector<std::string>* list : {&paid, &unpaid}) {
    for (std::string& move : *list) {
      if (changes.named.size() < cap) changes.named.push_back(std::move(move));
    }
  }
  return changes;
}

// What the caravan on the road carries and can carry; nothing while it is not on the road.
struct CaravanLoad {
  int pieces = 0;
  int capacity = 0;
  int Over() const { return std::max(pieces - capacity, 0); }
};

std::optional<CaravanLoad> CaravanOnTheRoad() {
  const msg::AutoTradeTrip* trip = Office().autoTradeTripOrNull();
  // The trip pointer may be null here; the dereference below relies on GetPhase reporting
  // InTransit only for a trip that exists.
  if (AutoTradeComponent::GetPhase(trip) != AutoTradeComponent::TripPhase::InTransit) return std::nullopt;
  return CaravanLoad{AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*trip)),
                     AutoTradeComponent::GetFreightCapacity()};
}

// The steward deals the caravan's seats too: when his seating leaves it carrying more than it can, say so in spring,
// while there is a year to put an abler leader or driver in.
std::string CaravanLossAfterDealing(const std::optional<CaravanLoad>& before) {
  const std::optional<CaravanLoad> after = CaravanOnTheRoad();
  // Speaks only when the overload grew. With 100 pieces and a capacity falling from 90 to 70, the
  // overload goes from 10 to 30 and the note names all 30; a capacity rising to 95 leaves 5 over
  // and gives no note.
  if (!before || !after || after->Over() <= before->Over()) return {};
  return fmt::format("商队正往{}途中，载货{}件，货运量由{}降为{}，年末将损毁{}件，可在「内务编制」补上商运领队或车夫",
                     AutoTradeComponent::GetAreaName(Office().autoTradeTripOrNull()->target_area_id()), after->pieces,
                     before->capacity, after->capacity, after->Over());
}

// A pick is the player's while its holder still holds it; one moved, dead or gone is forgotten.
void ForgetLapsedHandPicks() {
  std::vector<msg::HandPick>& picks = Office().GetHandPicksForProtocol();
  std::erase_if(picks, [](const msg::HandPick& pick) {
    const RoleBasic* role = RoleManager::Instance().GetAliveRole(pick.role_id());
    return role == nullptr || RoleDutyHelper::GetDisplayText(role) != pick.duty();
  });
}

}  // namespace

void ButlerProtocol::TryAnnualButlerDutyAssign() {
  // Done before the check for a butler, so lapsed picks are dropped even in years when none
  // serves.
  ForgetLapsedHandPicks();
  if (!DutyOptimalAssign::HasLivingButler()) return;
  // The letter names whom the steward moved and what the servants' wages come to now: unasked, his seats can double
  // a small clan's wage bill.
  const Family* family = FamilyManager::Instance().myFamily();
  // This and the three figures below must be read before Run, which changes what they are compared
  // with.
  const std::vector<HeldSeat> before = family != nullptr ? TakeSeats(*family) : std::vector<HeldSeat>{};
  const int wagesBefore = FamilyFactionServantCostHelper::PreviewPlayerTotal(family).SalaryCopper;
  const std::optional<CaravanLoad> caravanBefore = CaravanOnTheRoad();
  const int troopCapBefore = FamilyArmyHelper::GetTroopCap(family);
  // When the dealing changed nothing, no brief is sent.
  if (!DutyOptimalAssign::Run().changed) return;
  ButlerDutyAssignChanges changes = DescribeMoves(before);
  changes.caravanLoss = CaravanLossAfterDealing(caravanBefore);
  changes.troopLoss = TroopLossNote(troopCapBefore);
  changes.wagesBefore = wagesBefore;
  changes.wagesAfter = FamilyFactionServantCostHelper::PreviewPlayerTotal(family).SalaryCopper;
  // Has to follow DescribeMoves, which still needs the old picks. A pick the steward moved is
  // dropped here, so it is not reported as the player's again next spring.
  ForgetLapsedHandPicks();
  JoyfulNewsManager::Instance().TryAddButlerDutyAssignBrief(changes);
}

// To be called after the appointment, since it stores the duty the member holds at this moment. A
// member who is not alive or has no duty is ignored.
void ButlerProtocol::NoteHandPick(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetAliveRole(roleId);
  if (role == nullptr || role->dutyKind() == RoleDutyKind::None) return;
  std::vector<msg::HandPick>& picks = Office().GetHandPicksForProtocol();
  // Keeps one pick per member: a later appointment replaces the earlier one.
  std::erase_if(picks, [roleId](const msg::HandPick& pick) { return pick.role_id() == roleId; });
  msg::HandPick& pick = picks.emplace_back();
  pick.set_role_id(roleId);
  pick.set_duty(RoleDutyHelper::GetDisplayText(role));
}

std::string ButlerProtocol::HandPickReassignNote() {
  if (!DutyOptimalAssign::HasLivingButler()) return {};
  return "管家在任，每年开春按才重排未锁定的岗位。要留住此人，任命后在其岗位上点「锁定」。";
}

std::string ButlerProtocol::EmptiedSeatNote(const RoleBasic* holder) {
  if (!DutyOptimalAssign::HasLivingButler()) return {};
  // A null holder gets the general advice below; only a servant's seat brings up the wage.
  if (holder != nullptr && FamilyFactionHelper::IsServantHouseMember(holder))
    return "管家明年开春会补上此缺，空位锁不住；不愿付俸，可换上本家子弟再点「锁定」（不领俸）。";
  return "管家明年开春会补上此缺，空位锁不住；要定下由谁来任，任命后在岗位上点「锁定」。";
}

std::string ButlerProtocol::TroopLossNote(int capBefore) {
  const Family* family = FamilyManager::Instance().myFamily();
  const int cap = FamilyArmyHelper::GetTroopCap(family);
  const int troops = FamilyArmyHelper::GetTroopCount(family);
  // Both conditions are needed. With a cap falling from 50 to 30, 40 troops lose 10 and 25 troops
  // lose none; a clan already over its cap gets no note unless the cap fell.
  if (cap >= capBefore || troops <= cap) return {};
  return fmt::format(
      "部曲上限由{}降为{}，年终将遣散{}人；募兵添兵多少看其御术，"
      "可在「内务编制」换上御术高的族人再点「锁定」",
      capBefore, cap, troops - cap);
}

// ---- Duties

void ButlerProtocol::ClearOtherDutiesBeforeButlerAssign(RoleBasic* role) {
  if (role == nullptr) return;
  const RoleId id = role->id();
  // The first duty that matches is the only one released in a call, so the order of the branches
  // decides which goes if several are set.
  if (role->familyOffice()) {
    FamilyProtocol::ClearOfficesHeldByRole(id);
  } else if (role->managedBuildingUnitId() != 0) {
    BuildProtocol::ClearLeaderHeldByRole(id);
  } else if (role->isResearcher()) {
    ScienceProtocol::ClearResearcherHeldByRole(id);
  } else if (role->isSchoolTeacher()) {
    SchoolProtocol::ClearTeacherHeldByRole(id);
  } else if (role->internalPostId() != 0) {
    // Household posts are released by member, not by post id, as with the other duties in this
    // chain.
    DomesticStaffProtocol::ClearHeldByRole(id);
  } else if (Office().IsInSocialTrain(id) || role->isSocialTrain()) {
    // Either the office's list or the role's own mark is enough to start the clearing, here and
    // for home rest below.
    ClearSocialTrainHeldByRole(id);
  } else if (Office().IsInHomeRest(id) || role->isHomeRest()) {
    ClearHomeRestHeldByRole(id);
  }
}

// ---- Refugee teams

const cfg::RefugeeHousehold* ButlerProtocol::TryPickRefugeeHousehold() {
  const cfg::RefugeeHousehold* household = RefugeeRecruitHelper::TryPickHousehold();
  if (household == nullptr) Refuse("暂无流民可安置");
  return household;
}

Refusal ButlerProtocol::SettleRefugeeRefusal() {
  // An empty result means that a household may join.
  if (!FamilyFactionServantCostHelper::IsServantHouseholdAtCap()) return std::nullopt;
  return FormatText("仆家已达上限（{0}/{1}），提升门第可解锁更多",
                    FamilyFactionServantCostHelper::GetServantHouseholdCount(),
                    FamilyFactionServantCostHelper::GetMaxServantHouseholdCount());
}

bool ButlerProtocol::TrySettleRefugeeHousehold(int householdId, int& memberCount, std::string& householdSurname) {
  // Both results are reset first, so every refusal leaves the caller with 0 and an empty surname.
  memberCount = 0;
  householdSurname.clear();
  if (Office().refugeeTeamCount() < 1) return Refuse(kSettleFailed);
  if (const Refusal refusal = SettleRefugeeRefusal()) return Refuse(*refusal);
  const std::optional<SettledHousehold> settled = RefugeeRecruitHelper::TrySettle(householdId);
  if (!settled) return Refuse(kSettleFailed);
  memberCount = settled->memberCount;
  householdSurname = settled->householdSurname;
  // The team is used up only once the household has settled; a failed settlement leaves it
  // waiting.
  Office().SetRefugeeTeamCountForProtocol(Office().refugeeTeamCount() - 1);
  PublishRefugeeTeamChanged();
  return true;
}

bool ButlerProtocol::TryDismissRefugeeTeam() {
  if (Office().refugeeTeamCount() <= 0) return Refuse("打发失败");
  Office().SetRefugeeTeamCountForProtocol(Office().refugeeTeamCount() - 1);
  PublishRefugeeTeamChanged();
  return true;
}

bool ButlerProtocol::TryBuyRefugeeTeamWithYuanbao() {
  // A team can be bought only while none waits, so a purchase never brings the count above one.
  if (Office().refugeeTeamCount() >= 1) return false;
  const cfg::ItemPrice price = GlobalDefines::招纳流民消耗;
  // The count is raised only after the price has been taken; if the check or the removal fails, no
  // team comes.
  if (!ItemProtocol::CheckItemEnough(price) || !ItemManager::Instance().TryRemoveItem(price)) return false;
  Office().SetRefugeeTeamCountForProtocol(Office().refugeeTeamCount() + 1);
  PublishRefugeeTeamChanged();
  return true;
}

// ---- Events

void ButlerProtocol::PublishRequestChanged() { Publish(ButlerRequestChangedEvent{}); }
// The events are sent without any values filled in, so a listener has to read the new state from
// the office. Publish after the change is made, or it would read the old one.
void ButlerProtocol::PublishFocusTrainChanged() { Publish(ButlerFocusTrainChangedEvent{}); }
void ButlerProtocol::PublishSocialTrainChanged() { Publish(ButlerSocialTrainChangedEvent{}); }
void ButlerProtocol::PublishHomeRestChanged() { Publish(ButlerHomeRestChangedEvent{}); }
void ButlerProtocol::PublishAutoTradeChanged() { Publish(ButlerAutoTradeChangedEvent{}); }
void ButlerProtocol::PublishRefugeeTeamChanged() { Publish(ButlerRefugeeTeamChangedEvent{}); }

}  // namespace qelmara
