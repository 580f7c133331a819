#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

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
  const RoleList& everyone() const { return everyone_.roles(); }
  const RoleList& living() const { return living_.roles(); }
  std::size_t CountLiving() const { return living_.size(); }
  // Changes whenever someone may have died or gone: a list of the living that saw the same value needs no new look.
  std::uint64_t deathEpoch() const { return deathEpoch_; }
  // The dead whose records may still change with the years. Whoever dies or is loaded dead joins them, and stays
  // until let go; but a load leaves out the dead whom it left in their blocks, who have nothing that may change.
  const RoleList& watchedDead() const { return watchedDead_.roles(); }
  void WatchIfDead(RoleBasic& role);
  // Lets go, in one pass, of every watched person that `letGo` picks.
  template <typename Pick>
  void LetGoOfDeadWhere(const Pick& letGo) {
    watchedDead_.EraseWhere(letGo);
  }
  const RoleList& OfFamily(FamilyId familyId) const;
  const RoleList& LivingOfFamily(FamilyId familyId) const;
  // The family's dead without a funeral. Only one family is kept so, the last one asked for: only the player's clan
  // holds funerals, and the others' dead would cost every death of the world a place.
  const RoleList& UnburiedOfFamily(FamilyId familyId);

  // The id must be new.
  RoleBasic& Add(std::unique_ptr<RoleBasic> role);
  // Room for `count` people in all, so that a load does not grow the look-up step by step.
  void Reserve(std::size_t count);
  void Remove(RoleId id);
  void Clear();

 private:
  friend class RoleBasic;

  // A list in the order of registration. Who leaves stays behind as a hole, and who joins ahead of the last waits
  // aside, until the list is next read: a year of deaths and marriages among long-registered people then reorders
  // each list once, not once a person.
  class Index {
   public:
    const RoleList& roles() const {
      Settle();
      return roles_;
    }
    std::size_t size() const { return roles_.size() - holes_.size() + joined_.size(); }
    void Insert(RoleBasic& role);
    void Erase(const RoleBasic& role);
    // Everyone whom `drop` picks, the others keeping their order.
    template <typename Pick>
    void EraseWhere(const Pick& drop) {
      Settle();
      std::size_t kept = 0;
      for (std::size_t place = 0; place < roles_.size(); ++place) {
        if (drop(*roles_[place])) continue;
        roles_[kept] = roles_[place];
        orders_[kept++] = orders_[place];
      }
      roles_.resize(kept);
      orders_.resize(kept);
    }
    void Reserve(std::size_t count) {
      roles_.reserve(count);
      orders_.reserve(count);
    }
    void Clear();

   private:
    std::size_t PlaceOf(const RoleBasic& role) const;
    void Settle() const;

    mutable RoleList roles_;
    // Beside `roles_`: a search through them need not visit each person it passes.
    mutable std::vector<std::uint64_t> orders_;
    mutable std::vector<std::size_t> holes_;  // Sorted places in `roles_` of the entries that have left.
    mutable RoleList joined_;                 // Not yet in `roles_`, in no order.
  };

  struct FamilyIndex {
    Index everyone;
    Index living;
  };

  void OnDied(RoleBasic& role);
  void OnFuneralChanged(RoleBasic& role);
  void OnFamilyChanged(RoleBasic& role, FamilyId oldFamilyId);

  void EnterFamilyIndex(RoleBasic& role);
  void LeaveFamilyIndex(RoleBasic& role, FamilyId familyId);
  void FollowUnburied(RoleBasic& role);

  // Whether an id is looked up by its place in `byId_`, which only ids near the count of people are.
  bool IsDense(RoleId id) const;

  std::unordered_map<RoleId, std::unique_ptr<RoleBasic>> roleMap_;
  // Ids come from a counter, so nearly every person is found here in one step instead of through the map. An id far
  // beyond the count, as only a damaged slot holds, is in the map alone.
  std::vector<RoleBasic*> byId_;
  bool hasSparseIds_ = false;
  Index everyone_;
  Index living_;
  Index watchedDead_;
  std::unordered_map<FamilyId, FamilyIndex> families_;
  std::optional<FamilyId> unburiedFamilyId_;
  Index unburied_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t deathEpoch_ = 0;
};

}  // namespace qelmara
