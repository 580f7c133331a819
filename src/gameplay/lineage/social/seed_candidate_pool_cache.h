#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <memory_resource>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "gameplay/roles/life_stage/age_utils.h"
#include "gameplay/roles/role_types.h"

namespace qelmara {

// What the pair checks read of a candidate. A year's seeds check each candidate several times, and a record far off in
// memory costs more than the check, so each is read from the record the first time it is asked.
struct SeedCandidate {
  RoleBasic* role = nullptr;
  RoleId id = 0;
  bool isMale = false;
  // A bit for each flag that the cache asks of many: whether it was read, and whether it is held.
  std::uint8_t flagsRead = 0;
  std::uint8_t flagsHeld = 0;
  // Into the cache's ancestors; a count of -1 until asked.
  int ancestorsStart = 0;
  int ancestorCount = -1;
};

// The members of one family and sex, in the registry's order, with their ages and a count of each age in the blocks
// before each block of them, so that a window of ages can be read in place instead of copied.
class SeedFamilyMembers {
 public:
  using allocator_type = std::pmr::polymorphic_allocator<>;
  static constexpr int kBlock = 64;  // One word of bits.

  SeedFamilyMembers() = default;
  explicit SeedFamilyMembers(const allocator_type& alloc)
      : places_(alloc), yearAges_(alloc), atMost_(alloc), atMostBits_(alloc) {}

  // Room for at least `count` members, before the first Add.
  void Reserve(int count);
  void Add(int place, int yearAge);
  // After the last Add.
  void CountAges();

  int size() const { return static_cast<int>(places_.size()); }
  int blocks() const { return (size() + kBlock - 1) / kBlock; }
  int place(int index) const { return places_[index]; }
  int yearAge(int index) const { return yearAges_[index]; }
  // The index of a place, or -1.
  int IndexOf(int place) const;
  // How many of the blocks before `block` are of an age within `ages`.
  int CountBefore(int block, YearAgeRange ages) const {
    if (ages.max < ages.min) return 0;
    return CountAtMost(block, ages.max) - (ages.min <= minAge_ ? 0 : CountAtMost(block, ages.min - 1));
  }
  // A bit for each member of the block of an age within `ages`, the first member the lowest: a window is read from two
  // rows of bits instead of testing each member's age.
  std::uint64_t WindowBits(int block, YearAgeRange ages) const {
    if (ages.max < ages.min || ages.max < minAge_ || ages.min > maxAge_) return 0;
    const std::uint64_t upTo = AtMostBits(block, std::min(ages.max, maxAge_));
    return ages.min <= minAge_ ? upTo : upTo & ~AtMostBits(block, ages.min - 1);
  }

 private:
  int CountAtMost(int block, int age) const {
    if (age < minAge_) return 0;
    if (age >= maxAge_) return std::min(size(), block * kBlock);
    return atMost_[static_cast<std::size_t>(block * (maxAge_ - minAge_ + 1) + age - minAge_)];
  }
  std::uint64_t AtMostBits(int block, int age) const {
    return atMostBits_[static_cast<std::size_t>((age - minAge_) * blocks() + block)];
  }

  std::pmr::vector<int> places_;  // Rising.
  std::pmr::vector<int> yearAges_;
  int minAge_ = 0;
  int maxAge_ = -1;
  // For each block and age from the least: how many before the block are that old or less.
  std::pmr::vector<int> atMost_;
  // For each age from the least and each block: a bit for each member of the block that is that old or less.
  std::pmr::vector<std::uint64_t> atMostBits_;
};

// The members of a family within an age window, read in place. Made for each initiator that asks: the counts of the
// members tell how many of the window come before each block, so it keeps nothing of its own.
class SeedFamilyPool {
 public:
  SeedFamilyPool(const SeedFamilyMembers& members, YearAgeRange ages) : members_(&members), ages_(ages) {}

  int Count() const { return before(members_->blocks()); }
  // The place of the member with an ordinal from 0 to Count() - 1.
  int PlaceAt(int ordinal) const;
  // -1 when the place is not in the pool.
  int OrdinalOf(int place) const;
  // Every place in order but the one of ordinal `skipped`.
  template <typename Visit>
  void ForEach(int skipped, const Visit& visit) const {
    int ordinal = 0;
    for (int block = 0; block < members_->blocks(); ++block) {
      for (std::uint64_t bits = members_->WindowBits(block, ages_); bits != 0; bits &= bits - 1) {
        const int index = block * SeedFamilyMembers::kBlock + std::countr_zero(bits);
        if (ordinal++ != skipped) visit(members_->place(index));
      }
    }
  }

 private:
  // Members of the window in the blocks before `block`.
  int before(int block) const { return members_->CountBefore(block, ages_); }

  const SeedFamilyMembers* members_;
  YearAgeRange ages_;
};

// The living members of each family within an age window, worked out once a year for all who ask. Nobody is born,
// dies, marries or changes family while it lives; only the seed flags change, which ForgetFlagsOf follows. All that it
// builds is taken from one arena and given back at once: it is built anew every year, in many small pieces.
class SeedCandidatePoolCache {
 public:
  // Good for as long as the cache is. Without `isMale` both sexes are in it.
  SeedFamilyPool GetFamilyPool(FamilyId familyId, YearAgeRange ages, std::optional<bool> isMale);
  // The place of a living member of a family, or none.
  std::optional<int> PlaceOf(const RoleBasic& role);
  // Good until the next call that may take in a family.
  const SeedCandidate& candidate(int place) const { return candidates_[place]; }

  bool CarriesFlag(int place, int flagId) { return CarriesFlag(place, flagId, FlagBit(flagId)); }
  // The bit that the candidates keep for a flag, or 0 when all are taken and the flag is read each time it is asked.
  // Asked once for the many candidates of a scan.
  std::uint8_t FlagBit(int flagId);
  bool CarriesFlag(int place, int flagId, std::uint8_t bit) {
    SeedCandidate& candidate = candidates_[place];
    if (bit == 0) return HoldsFlag(candidate, flagId);
    if ((candidate.flagsRead & bit) == 0) {
      candidate.flagsRead |= bit;
      if (HoldsFlag(candidate, flagId)) candidate.flagsHeld |= bit;
    }
    return (candidate.flagsHeld & bit) != 0;
  }
  // Oneself, one's parents and one's grandparents, as the close-kin rule counts them.
  std::span<const RoleId> AncestorsOf(int place) {
    const SeedCandidate& candidate = candidates_[place];
    if (candidate.ancestorCount < 0) return ReadAncestorsOf(place);
    return std::span(ancestors_)
        .subspan(static_cast<std::size_t>(candidate.ancestorsStart), static_cast<std::size_t>(candidate.ancestorCount));
  }
  // After a flag was given: it is read again when next asked.
  void ForgetFlagsOf(int place);

 private:
  struct Family {
    int start = 0;
    int end = 0;
  };
  static constexpr std::size_t kArenaChunk = 64 * 1024;

  const Family& FamilyOf(FamilyId familyId);
  static bool HoldsFlag(const SeedCandidate& candidate, int flagId);
  std::span<const RoleId> ReadAncestorsOf(int place);
  // Of one sex, or of both.
  const SeedFamilyMembers& MembersOf(FamilyId familyId, std::optional<bool> isMale);

  // First, so that it outlives everything taken from it.
  std::pmr::monotonic_buffer_resource arena_{kArenaChunk};
  std::pmr::vector<SeedCandidate> candidates_{&arena_};
  std::pmr::vector<const RoleBasic*> roles_{&arena_};  // Beside the candidates, for a short search by person.
  std::pmr::vector<int> yearAges_{&arena_};
  std::pmr::vector<RoleId> ancestors_{&arena_};
  std::pmr::vector<int> flagIds_{&arena_};  // Those with a bit, in the order first asked.
  std::pmr::map<FamilyId, Family> families_{&arena_};
  std::pmr::map<std::pair<FamilyId, std::optional<bool>>, SeedFamilyMembers> members_{&arena_};
};

}  // namespace qelmara
