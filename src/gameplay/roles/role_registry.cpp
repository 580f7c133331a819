/*
 * Owns the people through roleMap_ and keeps bare pointers to them in lists of everyone, the
 * living and each family. The lists are sorted by registryOrder_, which Add hands out once per
 * person, so a place is found by binary search and not by a scan. Deaths and moves between
 * families reach the lists through OnDied and OnFamilyChanged, which the friend RoleBasic may
 * call.
 */
#include "gameplay/roles/role_registry.h"

#include <algorithm>
#include <utility>

#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// Stands in for a family without an entry, so that a look-up can return a reference without
// creating one.
const RoleList kNobody;

}  // namespace

RoleRegistry::RoleRegistry() = default;
RoleRegistry::~RoleRegistry() = default;

RoleBasic* RoleRegistry::Find(RoleId id) const {
  if (id == 0) return nullptr;
  const auto found = roleMap_.find(id);
  return found == roleMap_.end() ? nullptr : found->second.get();
}

const RoleList& RoleRegistry::OfFamily(FamilyId familyId) const {
  const auto found = families_.find(familyId);
  return found == families_.end() ? kNobody : found->second.everyone;
}

const RoleList& RoleRegistry::LivingOfFamily(FamilyId familyId) const {
  const auto found = families_.find(familyId);
  return found == families_.end() ? kNobody : found->second.living;
}

RoleBasic& RoleRegistry::Add(std::unique_ptr<RoleBasic> role) {
  const RoleId id = role->id();
  const auto [entry, isNew] = roleMap_.try_emplace(id, std::move(role));
  RoleBasic& added = *entry->second;
  // With an id already present, try_emplace leaves `role` unmoved: the first person stays, and the
  // newcomer is freed on return.
  if (!isNew) return added;

  added.registry_ = this;
  added.registryOrder_ = nextOrder_++;
  everyone_.push_back(&added);
  if (!added.isDead()) living_.push_back(&added);
  EnterFamilyIndex(added);
  return added;
}

void RoleRegistry::Reserve(std::size_t count) {
  roleMap_.reserve(count);
  everyone_.reserve(count);
}

void RoleRegistry::Remove(RoleId id) {
  RoleBasic* role = Find(id);
  if (role == nullptr) return;
  // The lists come before the map: finding a place reads the person's order, and erasing from
  // roleMap_ frees the person.
  Erase(everyone_, *role);
  Erase(living_, *role);
  LeaveFamilyIndex(*role, role->familyId());
  roleMap_.erase(id);
}

void RoleRegistry::Clear() {
  // Freed in the order they were made, which walks the heap forwards: in the map's own order, which scatters, a large
  // world's load took a sixth longer.
  for (const RoleBasic* role : everyone_) roleMap_.find(role->id())->second.reset();
  everyone_.clear();
  living_.clear();
  families_.clear();
  roleMap_.clear();
}

void RoleRegistry::OnDied(RoleBasic& role) {
  Erase(living_, role);
  Erase(families_[role.familyId()].living, role);
}

void RoleRegistry::OnFamilyChanged(RoleBasic& role, FamilyId oldFamilyId) {
  if (oldFamilyId == role.familyId()) return;
  // The person already carries the new family here, so only oldFamilyId tells which lists still
  // hold them.
  LeaveFamilyIndex(role, oldFamilyId);
  EnterFamilyIndex(role);
}

void RoleRegistry::EnterFamilyIndex(RoleBasic& role) {
  FamilyIndex& index = families_[role.familyId()];
  // Someone who moves in late may have been registered early, so appending would break the order:
  // 5 joining 2 and 9 goes between them.
  Insert(index.everyone, role);
  if (!role.isDead()) Insert(index.living, role);
}

void RoleRegistry::LeaveFamilyIndex(RoleBasic& role, FamilyId familyId) {
  FamilyIndex& index = families_[familyId];
  Erase(index.everyone, role);
  Erase(index.living, role);
}

RoleList::iterator RoleRegistry::PlaceOf(RoleList& list, const RoleBasic& role) {
  return std::ranges::lower_bound(list, role.registryOrder_, {}, &RoleBasic::registryOrder_);
}

void RoleRegistry::Insert(RoleList& list, RoleBasic& role) { list.insert(PlaceOf(list, role), &role); }

void RoleRegistry::Erase(RoleList& list, const RoleBasic& role) {
  const auto place = PlaceOf(list, role);
  // For someone absent, lower_bound gives the next person's place or the end. The pointer check
  // keeps that neighbour in, and makes erasing a dead person from a living list do nothing.
  if (place != list.end() && *place == &role) list.erase(place);
}

}  // namespace qelmara
