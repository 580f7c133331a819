#include "gameplay/lineage/social/seed_candidate_pool_cache.h"

#include <algorithm>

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

void SeedFamilyMembers::Add(int place, int yearAge) {
  places_.push_back(place);
  yearAges_.push_back(yearAge);
}

void SeedFamilyMembers::CountAges() {
  if (yearAges_.empty()) return;
  const auto [least, most] = std::ranges::minmax(yearAges_);
  minAge_ = least;
  maxAge_ = most;
  const int span = maxAge_ - minAge_ + 1;
  std::pmr::vector<int> ofAge(static_cast<std::size_t>(span), 0, yearAges_.get_allocator());
  atMost_.assign(static_cast<std::size_t>(blocks() + 1) * static_cast<std::size_t>(span), 0);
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
}

int SeedFamilyMembers::IndexOf(int place) const {
  const auto found = std::ranges::lower_bound(places_, place);
  return found != places_.end() && *found == place ? static_cast<int>(found - places_.begin()) : -1;
}

int SeedFamilyMembers::CountAtMost(int block, int age) const {
  if (age < minAge_) return 0;
  if (age >= maxAge_) return std::min(size(), block * kBlock);
  return atMost_[static_cast<std::size_t>(block * (maxAge_ - minAge_ + 1) + age - minAge_)];
}

int SeedFamilyMembers::CountBefore(int block, YearAgeRange ages) const {
  if (ages.max < ages.min) return 0;
  return CountAtMost(block, ages.max) - (ages.min <= minAge_ ? 0 : CountAtMost(block, ages.min - 1));
}

SeedFamilyPool::SeedFamilyPool(const SeedFamilyMembers& members, YearAgeRange ages, const allocator_type& alloc)
    : members_(&members), ages_(ages), before_(alloc) {
  before_.reserve(static_cast<std::size_t>(members.blocks() + 1));
  for (int block = 0; block <= members.blocks(); ++block) before_.push_back(members.CountBefore(block, ages));
}

int SeedFamilyPool::PlaceAt(int ordinal) const {
  const int block = static_cast<int>(std::ranges::upper_bound(before_, ordinal) - before_.begin()) - 1;
  int left = ordinal - before_[block];
  for (int index = block * SeedFamilyMembers::kBlock;; ++index) {
    if (ages_.Contains(members_->yearAge(index)) && left-- == 0) return members_->place(index);
  }
}

int SeedFamilyPool::OrdinalOf(int place) const {
  const int index = members_->IndexOf(place);
  if (index < 0 || !ages_.Contains(members_->yearAge(index))) return -1;
  const int block = index / SeedFamilyMembers::kBlock;
  int ordinal = before_[block];
  for (int earlier = block * SeedFamilyMembers::kBlock; earlier < index; ++earlier) {
    if (ages_.Contains(members_->yearAge(earlier))) ++ordinal;
  }
  return ordinal;
}

std::size_t SeedCandidatePoolCache::PoolKeyHash::operator()(const PoolKey& key) const {
  std::size_t hash = std::hash<FamilyId>{}(key.familyId);
  for (const int part : {key.minAge, key.maxAge, key.sex}) hash = hash * 1000003u ^ std::hash<int>{}(part);
  return hash;
}

const SeedFamilyPool& SeedCandidatePoolCache::GetFamilyPool(FamilyId familyId, YearAgeRange ages,
                                                            std::optional<bool> isMale) {
  const PoolKey key{familyId, ages.min, ages.max, !isMale ? 0 : *isMale ? 1 : 2};
  if (const auto found = pools_.find(key); found != pools_.end()) return found->second;
  return pools_.try_emplace(key, MembersOf(familyId, isMale), ages).first->second;
}

std::optional<int> SeedCandidatePoolCache::PlaceOf(const RoleBasic& role) {
  if (role.familyId() == 0) return std::nullopt;
  const Family& family = FamilyOf(role.familyId());
  const auto begin = roles_.begin() + family.start;
  const auto end = roles_.begin() + family.end;
  const auto found = std::find(begin, end, &role);
  if (found == end) return std::nullopt;
  return static_cast<int>(found - roles_.begin());
}

bool SeedCandidatePoolCache::CarriesFlag(int place, int flagId) {
  SeedCandidate& candidate = candidates_[place];
  const RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
  auto slot = std::ranges::find(flagIds_, flagId);
  if (slot == flagIds_.end()) {
    if (flagIds_.size() == kFlagBits) return flags.HasActiveFlag(candidate.role, flagId);
    slot = flagIds_.insert(slot, flagId);
  }
  const auto bit = static_cast<std::uint8_t>(1u << (slot - flagIds_.begin()));
  if ((candidate.flagsRead & bit) == 0) {
    candidate.flagsRead |= bit;
    if (flags.HasActiveFlag(candidate.role, flagId)) candidate.flagsHeld |= bit;
  }
  return (candidate.flagsHeld & bit) != 0;
}

std::span<const RoleId> SeedCandidatePoolCache::AncestorsOf(int place) {
  SeedCandidate& candidate = candidates_[place];
  if (candidate.ancestorCount < 0) {
    const std::span<const RoleId> ancestors = GenealogyRules::CloseKinAncestors(*candidate.role);
    candidate.ancestorsStart = static_cast<int>(ancestors_.size());
    candidate.ancestorCount = static_cast<int>(ancestors.size());
    ancestors_.insert(ancestors_.end(), ancestors.begin(), ancestors.end());
  }
  return std::span(ancestors_).subspan(candidate.ancestorsStart, candidate.ancestorCount);
}

void SeedCandidatePoolCache::ForgetFlagsOf(int place) {
  candidates_[place].flagsRead = 0;
  candidates_[place].flagsHeld = 0;
}

const SeedCandidatePoolCache::Family& SeedCandidatePoolCache::FamilyOf(FamilyId familyId) {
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
