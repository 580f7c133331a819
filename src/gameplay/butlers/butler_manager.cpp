/*
 * Keeps the state of the butler's office: petitions, the training and rest rosters, the caravan's
 * trip, the refugee team count and the hand picks. Load replaces this state from the save and Save
 * writes it back, and both prune the rosters on the way. For social training and home rest, the
 * roster decides and the duty on each role is brought into line with it. The turn hooks hand the
 * yearly work to ButlerProtocol, and the red dot queries work out their answers afresh at each
 * call.
 */
#include "gameplay/butlers/butler_manager.h"

#include <algorithm>

#include "config/tables/tb_butler_petition.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/duty_optimal_assign.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

using cfg::ButlerPetitionAction;

void AppendUnique(std::vector<RoleId>& list, RoleId id) {
  // Id 0 stands for no role and is dropped. A repeated id keeps its first place, so a roster read
  // from a save holds each role once.
  if (id != 0 && std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

int IndexOf(const std::vector<RoleId>& list, RoleId id) {
  const auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool HasUnexecutedWithAction(const std::vector<msg::ButlerRequest>& list, bool (*wanted)(ButlerPetitionAction)) {
  return std::any_of(list.begin(), list.end(), [wanted](const msg::ButlerRequest& request) {
    // Petitions already carried out, and those without a configuration row, never match.
    if (request.executed()) return false;
    const cfg::ButlerPetition* row = ButlerManager::GetPetitionConfig(&request);
    return row != nullptr && wanted(row->Action);
  });
}

// A roster of a butler's duty: the listed members hold it, and nobody else of the family does.
template <typename Holds, typename Give, typename Take>
void PruneDutyRoster(std::vector<RoleId>& list, Holds holds, Give give, Take take) {
  const FamilyManager& families = FamilyManager::Instance();
  const FamilyId familyId = families.myFamilyId();
  RoleManager& roles = RoleManager::Instance();
  // Walking backwards keeps the indices still to be visited valid when an entry is erased.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
    RoleBasic* role = list[i] != 0 ? roles.GetRole(list[i]) : nullptr;
    if (role == nullptr) {
      list.erase(list.begin() + i);
    } else if (role->isDead() || !role->isAdult() || role->familyId() != familyId) {
      // The role still exists, so its duty has to be taken along with its place, or it would stay
      // bound to a roster it has left.
      if (holds(*role)) take(*role);
      list.erase(list.begin() + i);
    } else if (!holds(*role)) {
      // A valid member whose duty is missing gets it back, since the roster is what decides.
      give(*role);
    }
  }
  // The roster itself is clean by now; without a player family there are no members left to
  // compare with it.
  if (families.myFamily() == nullptr) return;
  // Copied, since a duty change may reach the index.
  const RoleList members = roles.GetAliveRolesOfFamily(familyId);
  for (RoleBasic* role : members) {
    // The reverse case: with 4 and 7 on the roster, a living member 9 who still holds the duty
    // loses it.
    if (holds(*role) && IndexOf(list, role->id()) < 0) take(*role);
  }
}

}  // namespace

void ButlerManager::Load(msg::GameMainData& data) {
  // Everything is emptied first, because sections absent from the save are skipped below and would
  // otherwise keep the values of the game played before.
  requestList_.clear();
  focusTrainEntries_.clear();
  socialTrainRoleIds_.clear();
  homeRestRoleIds_.clear();
  autoTradeTrip_.reset();
  refugeeTeamCount_ = 0;
  handPicks_.clear();
  // Save does not write the shelf, so it starts empty after each load.
  autoTrade_.ClearShelf();
  // A save without this module gets an empty one, and the reads below then yield defaults.
  if (!data.has_butler_module()) data.mutable_butler_module();
  const msg::ButlerModule& module = data.butler_module();
  refugeeTeamCount_ = module.refugee_team_count();
  for (const msg::ButlerRequest& request : module.request_list()) requestList_.push_back(request);
  if (module.has_focus_train()) {
    for (const msg::FocusTrainEntry& entry : module.focus_train().entries()) {
      if (entry.role_id() != 0) focusTrainEntries_.push_back(entry);
    }
  }
  if (module.has_social_train()) {
    for (const auto id : module.social_train().role_ids()) AppendUnique(socialTrainRoleIds_, id);
  }
  if (module.has_home_rest()) {
    for (const auto id : module.home_rest().role_ids()) AppendUnique(homeRestRoleIds_, id);
  }
  if (module.has_auto_trade() && module.auto_trade().has_trip()) autoTradeTrip_ = module.auto_trade().trip();
  for (const msg::HandPick& pick : module.hand_picks()) {
    if (pick.role_id() != 0) handPicks_.push_back(pick);
  }
  // Pruning looks up roles and the player's family and may change duties, so both must be loaded
  // before this runs.
  PruneInvalidFocusTrain();
  PruneInvalidSocialTrain();
  PruneInvalidHomeRest();
}

void ButlerManager::Save(msg::GameMainData& data) {
  msg::ButlerModule& module = *data.mutable_butler_module();
  // The list is emptied before it is filled, since appending to what the message already holds
  // would double the entries. The other lists below follow the same rule.
  module.clear_request_list();
  for (const msg::ButlerRequest& request : requestList_) *module.add_request_list() = request;

  msg::FocusTrainInfo& focus = *module.mutable_focus_train();
  focus.clear_entries();
  PruneInvalidFocusTrain();
  for (const msg::FocusTrainEntry& entry : focusTrainEntries_) *focus.add_entries() = entry;

  msg::SocialTrainInfo& social = *module.mutable_social_train();
  social.clear_role_ids();
  PruneInvalidSocialTrain();
  for (const RoleId id : socialTrainRoleIds_) social.add_role_ids(id);

  msg::HomeRestInfo& rest = *module.mutable_home_rest();
  rest.clear_role_ids();
  PruneInvalidHomeRest();
  for (const RoleId id : homeRestRoleIds_) rest.add_role_ids(id);

  msg::AutoTradeInfo& trade = *module.mutable_auto_trade();
  if (autoTradeTrip_) {
    *trade.mutable_trip() = *autoTradeTrip_;
  } else {
    // Clearing the field makes the next load see no trip; otherwise a finished trip left in the
    // message would come back.
    trade.clear_trip();
  }
  module.set_refugee_team_count(refugeeTeamCount_);
  module.clear_hand_picks();
  for (const msg::HandPick& pick : handPicks_) *module.add_hand_picks() = pick;
}

// This must run before the turn number advances, because the settlement counts a caravan due next
// turn as arriving.
void ButlerManager::GameTurnEnd() { ButlerProtocol::SettleAutoTradeTransitYearEnd(); }

void ButlerManager::GameTurnStart() {
  ButlerProtocol::ApplyFocusTrainGrowth();
  ButlerProtocol::TryRollAnnualRefugeeTeam();
  ButlerProtocol::TryAnnualButlerDutyAssign();
}

// ---- Petitions

const cfg::ButlerPetition* ButlerManager::GetPetitionConfig(const msg::ButlerRequest* request) {
  if (request == nullptr) return nullptr;
  // A row is found by type and variant together, so petitions of one type can differ in text and
  // action.
  return Table<cfg::TbButlerPetition>().Get(static_cast<cfg::ButlerRequestType>(request->type()), request->variant());
}

RoleId ButlerManager::GetRequestRoleId(const msg::ButlerRequest* request) {
  if (request == nullptr) return 0;
  // Only these two payloads name a role; all other petitions answer 0.
  switch (request->payload_case()) {
    case msg::ButlerRequest::kOuterMarriage:
      return request->outer_marriage().role_id();
    case msg::ButlerRequest::kSocialTrain:
      return request->social_train().role_id();
    default:
      return 0;
  }
}

int ButlerManager::FindOuterMarriageIndex(RoleId roleId) const {
  for (std::size_t i = 0; i < requestList_.size(); ++i) {
    const msg::ButlerRequest& request = requestList_[i];
    // The payload is tested before its role id is read, since an unset one would answer 0 and
    // match a search for role 0.
    if (request.type() == static_cast<int>(cfg::ButlerRequestType::外家求祝福) && request.has_outer_marriage() &&
        request.outer_marriage().role_id() == roleId) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int ButlerManager::CountUnexecuted() const {
  return static_cast<int>(std::count_if(requestList_.begin(), requestList_.end(),
                                        [](const msg::ButlerRequest& request) { return !request.executed(); }));
}

bool ButlerManager::HasUnreadPetitions() const {
  // Counts only petitions meant for reading. The red dot query below also includes those that wait
  // for a decision.
  return HasUnexecutedWithAction(requestList_, [](ButlerPetitionAction a) { return a == ButlerPetitionAction::阅读; });
}

bool ButlerManager::NeedShowRequestRedDot() const {
  return HasUnexecutedWithAction(requestList_, [](ButlerPetitionAction a) {
    return a == ButlerPetitionAction::阅读 || a == ButlerPetitionAction::批示;
  });
}

// ---- Focus training

int ButlerManager::FindFocusTrainIndex(RoleId roleId) const {
  for (std::size_t i = 0; i < focusTrainEntries_.size(); ++i) {
    if (focusTrainEntries_[i].role_id() == roleId) return static_cast<int>(i);
  }
  return -1;
}

const msg::FocusTrainEntry* ButlerManager::GetFocusTrainEntry(RoleId roleId) const {
  const int index = FindFocusTrainIndex(roleId);
  // The pointer leads into the vector, so it holds only until the entries are next added to,
  // pruned or reloaded.
  return index < 0 ? nullptr : &focusTrainEntries_[index];
}

void ButlerManager::PruneInvalidFocusTrain() {
  const FamilyId familyId = FamilyManager::Instance().myFamilyId();
  const RoleManager& roles = RoleManager::Instance();
  for (int i = static_cast<int>(focusTrainEntries_.size()) - 1; i >= 0; --i) {
    msg::FocusTrainEntry& entry = focusTrainEntries_[i];
    const RoleBasic* role = entry.role_id() != 0 ? roles.GetRole(entry.role_id()) : nullptr;
    // Age is not tested here, unlike in the two duty rosters, so children may stay in focus
    // training.
    if (role == nullptr || role->isDead() || role->familyId() != familyId) {
      focusTrainEntries_.erase(focusTrainEntries_.begin() + i);
    } else if (!FocusTrainHelper::IsValidTrainAttr(static_cast<cfg::AttrType>(entry.attr()))) {
      // An entry with an attribute that can't be trained keeps its place and falls back to the
      // default.
      entry.set_attr(static_cast<int>(FocusTrainHelper::DefaultAttr()));
    }
  }
  const auto capacity = static_cast<std::size_t>(FocusTrainHelper::GetUnlockedCapacity());
  // The cut comes after invalid entries are gone, so they take no one's place. With 5 entries left
  // and a capacity of 3, the first three stay.
  if (focusTrainEntries_.size() > capacity) focusTrainEntries_.resize(capacity);
}

// ---- Social training and home rest

int ButlerManager::FindSocialTrainIndex(RoleId roleId) const { return IndexOf(socialTrainRoleIds_, roleId); }

int ButlerManager::FindHomeRestIndex(RoleId roleId) const { return IndexOf(homeRestRoleIds_, roleId); }

namespace {

bool IsIdleAdultOfPlayer(const RoleBasic* role) {
  const Family* family = FamilyManager::Instance().myFamily();
  // The null test comes first, and without a player family nobody qualifies. Holding any duty
  // rules a person out.
  return role != nullptr && !role->isDead() && role->isAdult() && family != nullptr &&
         role->familyId() == family->familyId() && !role->hasDuty();
}

}  // namespace

bool ButlerManager::IsEligibleSocialTrainIdle(const RoleBasic* role) const {
  // The first test fails for null, so the id is read only from an existing role.
  return IsIdleAdultOfPlayer(role) && !IsInSocialTrain(role->id());
}

void ButlerManager::PruneInvalidSocialTrain() {
  PruneDutyRoster(
      socialTrainRoleIds_, [](const RoleBasic& role) { return role.isSocialTrain(); },
      [](RoleBasic& role) { role.SetSocialTrainDuty(); }, [](RoleBasic& role) { role.ClearSocialTrainDuty(); });
}

void ButlerManager::PruneInvalidHomeRest() {
  PruneDutyRoster(
      homeRestRoleIds_, [](const RoleBasic& role) { return role.isHomeRest(); },
      [](RoleBasic& role) { role.SetHomeRestDuty(); }, [](RoleBasic& role) { role.ClearHomeRestDuty(); });
}

int ButlerManager::GetHomeRestTotalAnnualCost() {
  // The cost depends on the head count, so people who no longer qualify are removed before it is
  // reckoned. Asking for the cost can therefore change the roster and the duties.
  PruneInvalidHomeRest();
  return HomeRestHelper::GetTotalAnnualCost(static_cast<int>(homeRestRoleIds_.size()));
}

// ---- The caravan and the household tab

bool ButlerManager::HasUnclaimedAutoTrade() const {
  return AutoTradeComponent::GetPhase(autoTradeTripOrNull()) == AutoTradeComponent::TripPhase::Arrived;
}

bool ButlerManager::HasOverloadedAutoTradeInTransit() const {
  // The transit test also guards the dereference of the trip. With 30 pieces and a capacity of 25
  // this is true, and the year end would shed 5 unless capacity rises before then.
  return AutoTradeComponent::GetPhase(autoTradeTripOrNull()) == AutoTradeComponent::TripPhase::InTransit &&
         AutoTradeComponent::CountCargoPieces(AutoTradeComponent::CargoOf(*autoTradeTrip_)) >
             AutoTradeComponent::GetFreightCapacity();
}

bool ButlerManager::NeedShowAutoTradeDepartRedDot() const {
  if (AutoTradeComponent::GetPhase(autoTradeTripOrNull()) != AutoTradeComponent::TripPhase::Idle) return false;
  const auto treasures = ItemManager::Instance().GetGoodsByType(cfg::ItemType::珍品);
  // An empty stack doesn't count: at least one piece of treasure must be held.
  return std::any_of(treasures.begin(), treasures.end(), [](const GoodsStack& stack) { return stack.count > 0; });
}

bool ButlerManager::NeedShowAppointTradeLeaderRedDot() const {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr || !family->HasEstate()) return false;
  // The dot appears only when the player can act on it: the post must be unlocked and vacant, and
  // an idle adult must be there to fill it.
  if (DomesticStaffHelper::GetUnlockedSlotCount(DomesticStaffDefines::PostId_商运领队, family) < 1) return false;
  if (AutoTradeComponent::HasTradeLeader()) return false;
  const RoleManager& roles = RoleManager::Instance();
  return std::ranges::any_of(family->livingRoleList(), [&roles](RoleId id) {
    const RoleBasic* role = roles.GetRole(id);
    return role != nullptr && !role->isDead() && role->isAdult() && !role->hasDuty();
  });
}

bool ButlerManager::NeedShowVacantDutyRedDot() const {
  // With every seat filled the family need not be searched.
  if (DutyOptimalAssign::CountUnfilledSeats() <= 0) return false;
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return false;
  const RoleManager& roles = RoleManager::Instance();
  return std::ranges::any_of(family->livingRoleList(), [&](RoleId id) {
    const RoleBasic* role = roles.GetRole(id);
    // Home rest is checked on both the roster and the role, because the two may differ until the
    // next pruning, and a resting person should not be counted as free for a post.
    return role != nullptr && !role->isDead() && role->isAdult() && !role->hasDuty() && !IsInHomeRest(id) &&
           !role->isHomeRest();
  });
}

bool ButlerManager::NeedShowHouseholdRedDot() const {
  // Any one reason is enough. An overloaded caravan has its own query and does not light this dot.
  return NeedShowAppointTradeLeaderRedDot() || NeedShowAutoTradeDepartRedDot() || HasUnclaimedAutoTrade() ||
         NeedShowVacantDutyRedDot();
}

}  // namespace qelmara
