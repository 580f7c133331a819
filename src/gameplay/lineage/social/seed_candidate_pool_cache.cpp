/*
 * Lays out living people family by family in one long list and answers who of a family is within a
 * span of ages. A pool request takes the family in on first use, gathers its members of the wanted
 * sex and tallies their ages once; later requests read the same tallies. A position in the long
 * list, a place, is the common key between the pools, the candidates and what is noted of them.
 * Places stay good because the list grows but does not shrink.
 */
#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

#include <algorithm>
#include <bit>
#include <ranges>

#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// One bit each in a candidate's flag marks.
constexpr std::size_t kFlagBits = 8;

}  // namespace

void SeedFamilyMembers::Reserve(int count) {
  places_.reserve(static_cast<std::size_t>(count));
  yearAges_.reserve(static_cast<std::size_t>(count));
}

// Places must be added in rising order, because `IndexOf` searches them by halves.
void SeedFamilyMembers::Add(int place, int yearAge) {
  places_.push_back(place);
  yearAges_.push_back(yearAge);
}

// Builds two tables over the ages from least to greatest. For ages 20, 22, 20 the counts before
// block 1 are 2, 2, 3, and the bit rows are 101, 101, 111 in binary; the window 21 to 22 is then
// 111 without 101, which is the second member.
void SeedFamilyMembers::CountAges() {
  // An empty list keeps its bounds of 0 and -1, with which every count comes out 0.
  if (yearAges_.empty()) return;
  const auto [least, most] = std::ranges::minmax(yearAges_);
  minAge_ = least;
  maxAge_ = most;
  const int span = maxAge_ - minAge_ + 1;
  std::pmr::vector<int> ofAge(static_cast<std::size_t>(span), 0, yearAges_.get_allocator());
  atMost_.assign(static_cast<std::size_t>(blocks() + 1) * static_cast<std::size_t>(span), 0);
  // One row more than there are blocks: the last counts the whole list, which is what `Count`
  // reads.
  for (int block = 0; block <= blocks(); ++block) {
    int count = 0;
    for (int age = 0; age < span; ++age) {
      count += ofAge[static_cast<std::size_t>(age)];
      atMost_[static_cast<std::size_t>(block * span + age)] = count;
    }
    const int end = std::min(size(), (block + 1) * kBlock);
    for (int index = block * kBlock; index < end; ++index)
      ++ofAge[static_cast<std::size_t>(yearAges_[index] - minAge_)];
  }
  const auto words = static_cast<std::size_t>(blocks());
  atMostBits_.assign(static_cast<std::size_t>(span) * words, 0);
  for (int index = 0; index < size(); ++index) {
    const auto row = static_cast<std::size_t>(yearAges_[index] - minAge_);
    atMostBits_[row * words + static_cast<std::size_t>(index / kBlock)] |= std::uint64_t{1} << (index % kBlock);
  }
  // Until here a row holds one age alone; taking in the row of the age before makes it that age or
  // less.
  for (std::size_t at = words; at < atMostBits_.size(); ++at) atMostBits_[at] |= atMostBits_[at - words];
}

int SeedFamilyMembers::IndexOf(int place) const {
  const auto found = std::ranges::lower_bound(places_, place);
  return found != places_.end() && *found == place ? static_cast<int>(found - places_.begin()) : -1;
}

int SeedFamilyPool::PlaceAt(int ordinal) const {
  // The last block with no more of the window before it than the ordinal.
  const auto blocks = std::views::iota(0, members_->blocks() + 1);
  // With 0, 5, 5 and 9 before blocks 0 to 3, ordinal 5 lands in block 2, past block 1, which has
  // nobody in the window. An ordinal under `Count()` finds a block, since the last value is the
  // whole count.
  const int block = *std::ranges::upper_bound(blocks, ordinal, {}, [this](int each) { return before(each); }) - 1;
  std::uint64_t bits = members_->WindowBits(block, ages_);
  // Drops the lowest bit for each window member ahead of the wanted one.
  for (int left = ordinal - before(block); left > 0; --left) bits &= bits - 1;
  return members_->place(block * SeedFamilyMembers::kBlock + std::countr_zero(bits));
}

int SeedFamilyPool::OrdinalOf(int place) const {
  const int index = place < 0 ? -1 : members_->IndexOf(place);
  if (index < 0) return -1;
  const int block = index / SeedFamilyMembers::kBlock;
  const std::uint64_t bits = members_->WindowBits(block, ages_);
  const std::uint64_t own = std::uint64_t{1} << (index % SeedFamilyMembers::kBlock);
  if ((bits & own) == 0) return -1;
  return before(block) + std::popcount(bits & (own - 1));
}

SeedFamilyPool SeedCandidatePoolCache::GetFamilyPool(FamilyId familyId, YearAgeRange ages, std::optional<bool> isMale) {
  return {MembersOf(familyId, isMale), ages};
}

std::optional<int> SeedCandidatePoolCache::PlaceOf(const RoleBasic& role) {
  if (role.familyId() == 0) return std::nullopt;
  const Family& family = FamilyOf(role.familyId());
  // Taken after `FamilyOf`, which may grow the list and move it.
  const auto begin = roles_.begin() + family.start;
  const auto end = roles_.begin() + family.end;
  const auto found = std::find(begin, end, &role);
  if (found == end) return std::nullopt;
  return static_cast<int>(found - roles_.begin());
}

std::uint8_t SeedCandidatePoolCache::FlagBit(int flagId) {
  auto slot = std::ranges::find(flagIds_, flagId);
  if (slot == flagIds_.end()) {
    if (flagIds_.size() == kFlagBits) return 0;
    slot = flagIds_.insert(slot, flagId);
  }
  return static_cast<std::uint8_t>(1u << (slot - flagIds_.begin()));
}

bool SeedCandidatePoolCache::HoldsFlag(const SeedCandidate& candidate, int flagId) {
  return RoleManager::Instance().roleFlagComponent().HasActiveFlag(candidate.role, flagId);
}

std::span<const RoleId> SeedCandidatePoolCache::ReadAncestorsOf(int place) {
  SeedCandidate& candidate = candidates_[place];
  const std::span<const RoleId> ancestors = GenealogyRules::CloseKinAncestors(*candidate.role);
  // Kept as an offset and a count, since a span would break when the shared list grows.
  candidate.ancestorsStart = static_cast<int>(ancestors_.size());
  candidate.ancestorCount = static_cast<int>(ancestors.size());
  ancestors_.insert(ancestors_.end(), ancestors.begin(), ancestors.end());
  return std::span(ancestors_)
      .subspan(static_cast<std::size_t>(candidate.ancestorsStart), static_cast<std::size_t>(candidate.ancestorCount));
}

void SeedCandidatePoolCache::ForgetFlagsOf(int place) {
  // Both go, because `CarriesFlag` sets a held bit but does not clear one: left behind, it would
  // outlive the flag.
  candidates_[place].flagsRead = 0;
  candidates_[place].flagsHeld = 0;
}

const SeedCandidatePoolCache::Family& SeedCandidatePoolCache::FamilyOf(FamilyId familyId) {
  // A family without living members is entered too, with start equal to end, and is not looked up
  // again.
  const auto [family, isNew] = families_.try_emplace(familyId);
  if (isNew) {
    family->second.start = static_cast<int>(candidates_.size());
    for (RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(familyId)) {
      candidates_.push_back({.role = role, .id = role->id(), .isMale = role->isMale()});
      roles_.push_back(role);
      yearAges_.push_back(role->yearAge());
    }
    family->second.end = static_cast<int>(candidates_.size());
  }
  return family->second;
}

const SeedFamilyMembers& SeedCandidatePoolCache::MembersOf(FamilyId familyId, std::optional<bool> isMale) {
  const auto [members, isNew] = members_.try_emplace({familyId, isMale});
  if (isNew) {
    const Family& family = FamilyOf(familyId);
    // The whole family when both sexes are asked for, and an upper bound otherwise.
    members->second.Reserve(family.end - family.start);
    for (int place = family.start; place < family.end; ++place) {
      if (!isMale || candidates_[place].isMale == *isMale) members->second.Add(place, yearAges_[place]);
    }
    members->second.CountAges();
  }
  return members->second;
}

}  // namespace qelmara
