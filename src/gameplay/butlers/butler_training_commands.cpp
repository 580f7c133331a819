/*
 * Edits the butler's three lists, which ButlerManager holds and these functions change in place
 * through references. Focus training stores a person with an attribute and sets no mark on the
 * person here; social training and home rest store bare ids, share one add and one remove routine,
 * and also mark the person. A successful command publishes once list and mark agree. Commands that
 * turn a player down mostly do so through Refuse, while the clean-up calls for a single person
 * give no tip. Separate calls apply training growth and charge the cost of home rest.
 */
#include <algorithm>

#include "core/notify/notify_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/butlers/focus_train_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

// The butler's three programmes for the clan's youth: focus training, social training and home rest.
namespace qelmara {
namespace {

ButlerManager& Office() { return ButlerManager::Instance(); }

// A living member of the player's family, or null.
RoleBasic* PlayerMember(RoleId roleId) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  const Family* family = FamilyManager::Instance().myFamily();
  if (role == nullptr || family == nullptr || role->isDead() || role->familyId() != family->familyId()) return nullptr;
  return role;
}

// Erases the first match and keeps the order of the rest. The result tells the caller whether
// there is anything to unmark and publish.
bool RemoveId(std::vector<RoleId>& list, RoleId roleId) {
  const auto it = std::find(list.begin(), list.end(), roleId);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Social training and home rest: a list of member ids, each holder marked on the person.
struct ButlerDutyList {
  // Must hand out the live list by reference, since the shared routines push to it and erase from
  // it directly. The other members have to belong to the same duty, or list and mark would drift
  // apart.
  std::vector<RoleId>& (ButlerManager::*list)();
  bool (ButlerManager::*holds)(RoleId) const;
  void (RoleBasic::*mark)();
  void (RoleBasic::*unmark)();
  void (*publish)();
  const char* minorTip;
  const char* removeFailedTip;
};

const ButlerDutyList kSocialTrain{&ButlerManager::GetSocialTrainListForProtocol,
                                  &ButlerManager::IsInSocialTrain,
                                  &RoleBasic::SetSocialTrainDuty,
                                  &RoleBasic::ClearSocialTrainDuty,
                                  &ButlerProtocol::PublishSocialTrainChanged,
                                  "未成年不可安排社会历练",
                                  "无法取消社会历练"};
const ButlerDutyList kHomeRest{&ButlerManager::GetHomeRestListForProtocol,
                               &ButlerManager::IsInHomeRest,
                               &RoleBasic::SetHomeRestDuty,
                               &RoleBasic::ClearHomeRestDuty,
                               &ButlerProtocol::PublishHomeRestChanged,
                               ButlerProtocol::MinorHomeRestTip,
                               "无法取消家居静养"};

// Returns false without a tip for a zero id, a person already on the list, someone who is not a
// living member of the player's family, or a busy person when allowReplace is false. Only a minor
// gets a tip.
bool TryAddToDuty(const ButlerDutyList& duty, RoleId roleId, bool allowReplace) {
  if (roleId == 0 || (Office().*duty.holds)(roleId)) return false;
  RoleBasic* role = PlayerMember(roleId);
  if (role == nullptr) return false;
  // Checked before any duty is cleared, so a refused minor loses nothing.
  if (!role->isAdult()) return Refuse(duty.minorTip);
  if (role->hasDuty()) {
    if (!allowReplace) return false;
    ButlerProtocol::ClearOtherDutiesBeforeButlerAssign(role);
    // Another feature's clean-up may have reached the person.
    role = PlayerMember(roleId);
    if (role == nullptr) return false;
  }
  (Office().*duty.list)().push_back(roleId);
  (role->*duty.mark)();
  // Published last, so a listener that reads the list or the person finds both already changed.
  duty.publish();
  return true;
}

// The list decides success. The person is looked up without the living-member test of
// PlayerMember, so an id whose owner has died or can no longer be found can still be taken off.
bool TryRemoveFromDuty(const ButlerDutyList& duty, RoleId roleId) {
  if (!RemoveId((Office().*duty.list)(), roleId)) return false;
  if (RoleBasic* role = RoleManager::Instance().GetRole(roleId)) (role->*duty.unmark)();
  duty.publish();
  return true;
}

// Does not publish. The callers do that, and only when an entry was really erased.
bool RemoveFocusTrain(RoleId roleId) {
  const int index = Office().FindFocusTrainIndex(roleId);
  if (index < 0) return false;
  std::vector<msg::FocusTrainEntry>& entries = Office().GetFocusTrainListForProtocol();
  entries.erase(entries.begin() + index);
  return true;
}

constexpr char kArrangeFocusFailed[] = "无法安排重点培养";
constexpr char kNoIdleYouth[] = "暂无浪荡游子可安排";

}  // namespace

// ---- Focus training

bool ButlerProtocol::TryAddFocusTrain(RoleId roleId, cfg::AttrType attr) {
  if (roleId == 0 || Office().IsInFocusTrain(roleId)) return Refuse(kArrangeFocusFailed);
  // Pruned before the capacity test, since stale entries would otherwise take up places. With a
  // capacity of 3 and three entries, one of them invalid, pruning leaves 2 and the new person
  // fits.
  Office().PruneInvalidFocusTrain();
  std::vector<msg::FocusTrainEntry>& entries = Office().GetFocusTrainListForProtocol();
  if (static_cast<int>(entries.size()) >= FocusTrainHelper::GetUnlockedCapacity()) return Refuse(kArrangeFocusFailed);
  if (PlayerMember(roleId) == nullptr) return Refuse(kArrangeFocusFailed);
  msg::FocusTrainEntry entry;
  entry.set_role_id(roleId);
  // An unsuitable attribute falls back to the default here instead of failing the command;
  // TrySetFocusTrainAttr rejects it.
  entry.set_attr(static_cast<int>(FocusTrainHelper::IsValidTrainAttr(attr) ? attr : FocusTrainHelper::DefaultAttr()));
  entries.push_back(entry);
  PublishFocusTrainChanged();
  return true;
}

bool ButlerProtocol::TryRemoveFocusTrain(RoleId roleId) {
  if (!RemoveFocusTrain(roleId)) return Refuse("无法取消重点培养");
  PublishFocusTrainChanged();
  return true;
}

// Finding no entry is normal here, so nothing is refused and nothing is published.
void ButlerProtocol::ClearFocusTrainHeldByRole(RoleId roleId) {
  if (RemoveFocusTrain(roleId)) PublishFocusTrainChanged();
}

// The number of entries stays the same, so capacity is not checked. The new person must be a
// living family member without an entry of their own.
bool ButlerProtocol::TryReplaceFocusTrain(RoleId oldRoleId, RoleId newRoleId) {
  if (oldRoleId == newRoleId || newRoleId == 0) return Refuse(kArrangeFocusFailed);
  const int index = Office().FindFocusTrainIndex(oldRoleId);
  if (index < 0 || Office().IsInFocusTrain(newRoleId) || PlayerMember(newRoleId) == nullptr) {
    return Refuse(kArrangeFocusFailed);
  }
  // Only the id is overwritten, so the newcomer takes over the old entry's position and attribute.
  msg::FocusTrainEntry& entry = Office().GetFocusTrainListForProtocol()[index];
  entry.set_role_id(newRoleId);
  PublishFocusTrainChanged();
  return true;
}

bool ButlerProtocol::TrySetFocusTrainAttr(RoleId roleId, cfg::AttrType attr) {
  const int index = Office().FindFocusTrainIndex(roleId);
  // The index is tested before it is used, because a person without an entry gives a negative one.
  if (!FocusTrainHelper::IsValidTrainAttr(attr) || index < 0) return false;
  Office().GetFocusTrainListForProtocol()[index].set_attr(static_cast<int>(attr));
  PublishFocusTrainChanged();
  return true;
}

bool ButlerProtocol::TryCycleFocusTrainAttr(RoleId roleId) {
  const msg::FocusTrainEntry* entry = Office().GetFocusTrainEntry(roleId);
  if (entry == nullptr) return false;
  // The next attribute goes through TrySetFocusTrainAttr, which validates it and publishes, so
  // this function needs neither step.
  return TrySetFocusTrainAttr(roleId, FocusTrainHelper::NextAttr(static_cast<cfg::AttrType>(entry->attr())));
}

void ButlerProtocol::ApplyFocusTrainGrowth() {
  // Pruning comes first, so entries it drops earn no growth in this round.
  Office().PruneInvalidFocusTrain();
  // Copied: an art's change is published, and a listener may change the list.
  const std::vector<msg::FocusTrainEntry> entries = Office().focusTrainEntries();
  for (const msg::FocusTrainEntry& entry : entries) {
    const auto attr = static_cast<cfg::AttrType>(entry.attr());
    // Adds 1 to the entry's chosen attribute; an entry whose stored number is not a trainable
    // attribute is skipped but stays on the list.
    if (FocusTrainHelper::IsValidTrainAttr(attr)) RoleProtocol::ModifyAttrVal(entry.role_id(), attr, 1);
  }
}

// ---- Social training

bool ButlerProtocol::TryAddSocialTrain(RoleId roleId, bool allowReplace) {
  return TryAddToDuty(kSocialTrain, roleId, allowReplace);
}

bool ButlerProtocol::TryRemoveSocialTrain(RoleId roleId) {
  // Refuse runs only when the removal failed, as the right side of || is not evaluated after a
  // success.
  return TryRemoveFromDuty(kSocialTrain, roleId) || Refuse(kSocialTrain.removeFailedTip);
}

void ButlerProtocol::ClearSocialTrainHeldByRole(RoleId roleId) { TryRemoveFromDuty(kSocialTrain, roleId); }

// An empty result means at least one living person is eligible. Nothing is changed, so it can be
// asked ahead of the command.
Refusal ButlerProtocol::ArrangeIdleRefusal() {
  const RoleList& living = RoleManager::Instance().GetAliveRoles();
  if (std::ranges::any_of(living, [](const RoleBasic* role) { return Office().IsEligibleSocialTrainIdle(role); })) {
    return std::nullopt;
  }
  return kNoIdleYouth;
}

int ButlerProtocol::AutoArrangeIdleToSocialTrain() {
  const Family* family = FamilyManager::Instance().myFamily();
  if (family != nullptr) Office().PruneInvalidSocialTrain();
  // A missing family takes this branch too, which is why family can be dereferenced below.
  if (const Refusal refusal = family != nullptr ? ArrangeIdleRefusal() : kNoIdleYouth) {
    Refuse(*refusal);
    return 0;
  }
  int sent = 0;
  const RoleList members = RoleManager::Instance().GetAliveRolesOfFamily(family->familyId());
  for (RoleBasic* role : members) {
    if (!Office().IsEligibleSocialTrainIdle(role)) continue;
    // List and mark are set directly instead of through TryAddToDuty, which would publish once per
    // person. The batch is published once after the loop.
    Office().GetSocialTrainListForProtocol().push_back(role->id());
    role->SetSocialTrainDuty();
    ++sent;
  }
  if (sent > 0) PublishSocialTrainChanged();
  return sent;
}

// Counts nonzero ids, including those whose person can no longer be found. Given the ids 4, 0 and
// 9 after pruning, it returns 2.
int ButlerProtocol::AutoCancelAllSocialTrain() {
  Office().PruneInvalidSocialTrain();
  std::vector<RoleId>& list = Office().GetSocialTrainListForProtocol();
  int count = 0;
  for (const RoleId id : list) {
    if (id == 0) continue;
    if (RoleBasic* role = RoleManager::Instance().GetRole(id)) role->ClearSocialTrainDuty();
    ++count;
  }
  // Cleared after the loop, since the ids are needed to find the people whose mark must go.
  list.clear();
  if (count < 1) {
    Refuse("暂无可撤销");
    return 0;
  }
  PublishSocialTrainChanged();
  return count;
}

// ---- Home rest

bool ButlerProtocol::TryAddHomeRest(RoleId roleId, bool allowReplace) {
  return TryAddToDuty(kHomeRest, roleId, allowReplace);
}

bool ButlerProtocol::TryRemoveHomeRest(RoleId roleId) {
  return TryRemoveFromDuty(kHomeRest, roleId) || Refuse(kHomeRest.removeFailedTip);
}

void ButlerProtocol::ClearHomeRestHeldByRole(RoleId roleId) { TryRemoveFromDuty(kHomeRest, roleId); }

int ButlerProtocol::SettleHomeRestAnnualCost() {
  const int cost = Office().GetHomeRestTotalAnnualCost();
  // Copper is taken only for a positive cost, yet the computed cost is returned either way.
  if (cost > 0) ItemProtocol::ForceRemoveCopper(cost);
  return cost;
}

}  // namespace qelmara
