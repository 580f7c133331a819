#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// Owns every person at a stable address. The dead stay for ever, so the living and each family have an index of their
// own; every list is in the order of registration.
class RoleRegistry {
 public:
  RoleRegistry();
  ~RoleRegistry();
  RoleRegistry(const RoleRegistry&) = delete;
  RoleRegistry& operator=(const RoleRegistry&) = delete;

  RoleBasic* Find(RoleId id) const;
  const RoleList& everyone() const { return everyone_; }
  const RoleList& living() const { return living_; }
  const RoleList& OfFamily(FamilyId familyId) const;
  const RoleList& LivingOfFamily(FamilyId familyId) const;

  // The id must be new.
  RoleBasic& Add(std::unique_ptr<RoleBasic> role);
  // Room for `count` people in all, so that a load does not grow the look-up step by step.
  void Reserve(std::size_t count);
  void Remove(RoleId id);
  void Clear();

 private:
  friend class RoleBasic;

  struct FamilyIndex {
    RoleList everyone;
    RoleList living;
  };

  void OnDied(RoleBasic& role);
  void OnFamilyChanged(RoleBasic& role, FamilyId oldFamilyId);

  void EnterFamilyIndex(RoleBasic& role);
  void LeaveFamilyIndex(RoleBasic& role, FamilyId familyId);
  static RoleList::iterator PlaceOf(RoleList& list, const RoleBasic& role);
  static void Insert(RoleList& list, RoleBasic& role);
  static void Erase(RoleList& list, const RoleBasic& role);

  std::unordered_map<RoleId, std::unique_ptr<RoleBasic>> roleMap_;
  RoleList everyone_;
  RoleList living_;
  std::unordered_map<FamilyId, FamilyIndex> families_;
  std::uint64_t nextOrder_ = 0;
};

}  // namespace qelmara
