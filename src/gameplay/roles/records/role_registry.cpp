/*
 * Owns people through a map and files plain pointers to them in ordered lists: everyone, the
 * living, the watched dead, each family's members and one family's unburied dead. Add stamps each
 * newcomer with a growing order number, by which the lists sort and search. Later changes reach
 * the lists through the On... methods, which read the person's new state. A list only notes who
 * left or joined and tidies itself when read, so Remove must read the lists before it frees
 * anyone.
 */
#include "gameplay/roles/records/role_registry.h"

#include <algorithm>
#include <utility>

#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// Returned by reference for unknown families, so it has to outlive every call.
const RoleList kNobody;

}  // namespace

// Defined here, where RoleBasic is complete, because destroying the map's unique_ptrs needs the
// full type.
RoleRegistry::RoleRegistry() = default;
RoleRegistry::~RoleRegistry() = default;

namespace {

// Room for the ids that a counter has handed out, with a margin for those of removed people.
constexpr RoleId kDenseMargin = 4096;

}  // namespace

bool RoleRegistry::IsDense(RoleId id) const {
  // With 1000 people the limit is 2 * 1000 + 4096 = 6096, so ids 1 to 6095 get a place in byId_;
  // this bounds the vector's size however large an id is.
  return id > 0 && id < 2 * static_cast<RoleId>(roleMap_.size()) + kDenseMargin;
}

RoleBasic* RoleRegistry::Find(RoleId id) const {
  if (id == 0) return nullptr;
  if (id > 0 && static_cast<std::size_t>(id) < byId_.size()) {
    // An empty place settles the matter only while no id is sparse. Id 5000 added first is over
    // the limit of 4098 and goes to the map alone; once byId_ has grown past 5000, its place there
    // is still null.
    if (RoleBasic* role = byId_[static_cast<std::size_t>(id)]; role != nullptr || !hasSparseIds_) return role;
  }
  const auto found = roleMap_.find(id);
  return found == roleMap_.end() ? nullptr : found->second.get();
}

const RoleList& RoleRegistry::OfFamily(FamilyId familyId) const {
  const auto found = families_.find(familyId);
  return found == families_.end() ? kNobody : found->second.everyone.roles();
}

const RoleList& RoleRegistry::LivingOfFamily(FamilyId familyId) const {
  const auto found = families_.find(familyId);
  return found == families_.end() ? kNobody : found->second.living.roles();
}

const RoleList& RoleRegistry::UnburiedOfFamily(FamilyId familyId) {
  if (unburiedFamilyId_ != familyId) {
    unburied_.Clear();
    // Set before the loop, because FollowUnburied ignores anyone whose family is not the one noted
    // here.
    unburiedFamilyId_ = familyId;
    for (RoleBasic* role : OfFamily(familyId)) FollowUnburied(*role);
  }
  return unburied_.roles();
}

void RoleRegistry::FollowUnburied(RoleBasic& role) {
  if (unburiedFamilyId_ != role.familyId()) return;
  if (role.isDead() && !role.IsFuneralComplete()) {
    unburied_.Insert(role);
  } else {
    unburied_.Erase(role);
  }
}

RoleBasic& RoleRegistry::Add(std::unique_ptr<RoleBasic> role) {
  const RoleId id = role->id();
  // An id already present leaves the map as it was: the person registered first is returned, and
  // the one passed in is destroyed when the call ends.
  const auto [entry, isNew] = roleMap_.try_emplace(id, std::move(role));
  RoleBasic& added = *entry->second;
  if (!isNew) return added;

  if (IsDense(id)) {
    if (byId_.size() <= static_cast<std::size_t>(id)) byId_.resize(static_cast<std::size_t>(id) + 1);
    byId_[static_cast<std::size_t>(id)] = &added;
  } else {
    hasSparseIds_ = true;
  }
  added.registry_ = this;
  // Must come before the inserts below, which place people by this number. Clear does not reset
  // the counter.
  added.registryOrder_ = nextOrder_++;
  everyone_.Insert(added);
  if (!added.isDead()) living_.Insert(added);
  WatchIfDead(added);
  EnterFamilyIndex(added);
  return added;
}

void RoleRegistry::Reserve(std::size_t count) {
  roleMap_.reserve(count);
  // One more than the count, as ids start at 1 and place 0 stays empty.
  byId_.reserve(count + 1);
  everyone_.Reserve(count);
}

void RoleRegistry::Remove(RoleId id) {
  RoleBasic* role = Find(id);
  if (role == nullptr) return;
  ++deathEpoch_;
  everyone_.Erase(*role);
  living_.Erase(*role);
  watchedDead_.Erase(*role);
  LeaveFamilyIndex(*role, role->familyId());
  // A hole still points at its person, and this one is going: any family it once left may hold one.
  everyone_.roles();
  living_.roles();
  watchedDead_.roles();
  unburied_.roles();
  for (const auto& [familyId, index] : families_) {
    index.everyone.roles();
    index.living.roles();
  }
  // A negative id turns into a huge unsigned value and fails the test, as it has no place here.
  if (static_cast<std::size_t>(id) < byId_.size()) byId_[static_cast<std::size_t>(id)] = nullptr;
  roleMap_.erase(id);
}

void RoleRegistry::Clear() {
  // Freed in the order they were made, which walks the heap forwards: in the map's own order, which scatters, a large
  // world's load took a sixth longer.
  for (const RoleBasic* role : everyone_.roles()) roleMap_.find(role->id())->second.reset();
  everyone_.Clear();
  living_.Clear();
  watchedDead_.Clear();
  families_.clear();
  unburiedFamilyId_.reset();
  unburied_.Clear();
  roleMap_.clear();
  byId_.clear();
  hasSparseIds_ = false;
  // Moved on, not reset, so a list remembered from before the clear cannot match the new value.
  ++deathEpoch_;
}

void RoleRegistry::WatchIfDead(RoleBasic& role) {
  // A record left in its block has nothing timed, or it would have been read and held.
  if (role.isDead() && role.heldRecord() != nullptr) watchedDead_.Insert(role);
}

// The role must already read as dead, or FollowUnburied would take it out of the unburied instead
// of adding it. It stays in everyone_ and in its family's full list.
void RoleRegistry::OnDied(RoleBasic& role) {
  ++deathEpoch_;
  living_.Erase(role);
  watchedDead_.Insert(role);
  families_[role.familyId()].living.Erase(role);
  FollowUnburied(role);
}

void RoleRegistry::OnFuneralChanged(RoleBasic& role) { FollowUnburied(role); }

// Expects the role to carry its new family already; the old one is passed in because the role can
// no longer tell it.
void RoleRegistry::OnFamilyChanged(RoleBasic& role, FamilyId oldFamilyId) {
  if (oldFamilyId == role.familyId()) return;
  LeaveFamilyIndex(role, oldFamilyId);
  EnterFamilyIndex(role);
}

void RoleRegistry::EnterFamilyIndex(RoleBasic& role) {
  FamilyIndex& index = families_[role.familyId()];
  index.everyone.Insert(role);
  if (!role.isDead()) index.living.Insert(role);
  FollowUnburied(role);
}

void RoleRegistry::LeaveFamilyIndex(RoleBasic& role, FamilyId familyId) {
  FamilyIndex& index = families_[familyId];
  index.everyone.Erase(role);
  index.living.Erase(role);
  if (unburiedFamilyId_ == familyId) unburied_.Erase(role);
}

std::size_t RoleRegistry::Index::PlaceOf(const RoleBasic& role) const {
  // The first place whose order is not smaller: among orders 1, 4, 7, order 4 gives 1, order 5
  // gives 2 and order 9 gives 3, the end. Callers therefore still check that the person found is
  // the one sought.
  return static_cast<std::size_t>(std::ranges::lower_bound(orders_, role.registryOrder_) - orders_.begin());
}

void RoleRegistry::Index::Insert(RoleBasic& role) {
  // The newest person goes last, which moves no hole; everyone does as a slot is loaded, so it is asked first.
  if (joined_.empty() && (orders_.empty() || orders_.back() < role.registryOrder_)) {
    roles_.push_back(&role);
    orders_.push_back(role.registryOrder_);
    return;
  }
  const std::size_t place = PlaceOf(role);
  if (place < roles_.size() && roles_[place] == &role) {
    // Back before its hole was squeezed out.
    const auto hole = std::ranges::lower_bound(holes_, place);
    if (hole != holes_.end() && *hole == place) holes_.erase(hole);
    return;
  }
  // Keeps a second insert from listing someone twice, which would also upset size().
  if (std::ranges::find(joined_, &role) != joined_.end()) return;
  joined_.push_back(&role);
}

void RoleRegistry::Index::Erase(const RoleBasic& role) {
  const std::size_t place = PlaceOf(role);
  if (place < roles_.size() && roles_[place] == &role) {
    const auto hole = std::ranges::lower_bound(holes_, place);
    // Noted once even if erased twice, since size() subtracts the number of holes. The order stays
    // too, so the search still works.
    if (hole == holes_.end() || *hole != place) holes_.insert(hole, place);
    return;
  }
  if (const auto joined = std::ranges::find(joined_, &role); joined != joined_.end()) joined_.erase(joined);
}

void RoleRegistry::Index::Clear() {
  roles_.clear();
  orders_.clear();
  holes_.clear();
  joined_.clear();
}

void RoleRegistry::Index::Settle() const {
  if (!holes_.empty()) {
    // Entries before the first hole are already in place. Orders 1, 4, 7, 9 with a hole at place 1
    // become 1, 7, 9.
    std::size_t kept = holes_.front();
    auto hole = holes_.begin();
    for (std::size_t place = kept; place < roles_.size(); ++place) {
      if (hole != holes_.end() && *hole == place) {
        ++hole;
        continue;
      }
      roles_[kept] = roles_[place];
      orders_[kept++] = orders_[place];
    }
    roles_.resize(kept);
    orders_.resize(kept);
    holes_.clear();
  }
  if (joined_.empty()) return;
  // Merging comes after the holes are gone, since they are places in the old list. Order 5 joining
  // 1, 7, 9 is put in after 1, and the tail 7, 9 is then copied behind it.
  std::ranges::sort(joined_, {}, &RoleBasic::registryOrder_);
  RoleList roles;
  std::vector<std::uint64_t> orders;
  roles.reserve(roles_.size() + joined_.size());
  orders.reserve(roles.capacity());
  std::size_t place = 0;
  for (RoleBasic* joining : joined_) {
    for (; place < roles_.size() && orders_[place] < joining->registryOrder_; ++place) {
      roles.push_back(roles_[place]);
      orders.push_back(orders_[place]);
    }
    roles.push_back(joining);
    orders.push_back(joining->registryOrder_);
  }
  roles.insert(roles.end(), roles_.begin() + static_cast<std::ptrdiff_t>(place), roles_.end());
  orders.insert(orders.end(), orders_.begin() + static_cast<std::ptrdiff_t>(place), orders_.end());
  roles_ = std::move(roles);
  orders_ = std::move(orders);
  joined_.clear();
}

}  // namespace qelmara
