/*
 * Derives marriage and kinship rules from people's partner records and parent ids. A spouse's tier
 * and a person's sex give the form of marriage, and the form decides which parent a child follows
 * for family, book and surname. Kinship is tested by comparing lists of ancestors, built on first
 * use and cached by person. A change of parents leaves the cached lists of descendants stale, so
 * it must be followed by InvalidateCloseKinAncestorCacheSubtree or a full clear.
 */
#include "gameplay/lineage/genealogy_rules.h"

#include <algorithm>
#include <array>
#include <memory_resource>
#include <ranges>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/game_reset.h"
#include "base/ranges.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr msg::PartnerTier kNoTier = msg::PartnerTier::PARTNER_TIER_NONE;
constexpr msg::PartnerTier kDominant = msg::PartnerTier::PARTNER_TIER_DOMINANT;
constexpr msg::PartnerTier kSubordinate = msg::PartnerTier::PARTNER_TIER_SUBORDINATE;

// The tier is the partner's, as noted in the person's own record: a man who took a wife reads
// kSubordinate, and his wife reads kDominant.
msg::PartnerTier SpouseTier(const RoleBasic* role) {
  const msg::PartnerRecord* marriage = GenealogyRules::GetActivePrimaryPartner(role);
  return marriage != nullptr ? marriage->partner_tier() : kNoTier;
}

// The parent whom a child follows, then the other.
std::array<const RoleBasic*, 2> ByPrecedence(const RoleBasic* father, const RoleBasic* mother, MarriageForm form) {
  // Any form but TakeWife, None included, puts the mother first. Either entry may be null.
  return form == MarriageForm::TakeWife ? std::array{father, mother} : std::array{mother, father};
}

// Someone's ancestors, with the parents that they were worked out from. Held in place: the cache is emptied every
// year, and a list of its own for each person was an allocation each time it was built again.
struct Ancestry {
  std::array<RoleId, 2> parents{};
  // Add does not check bounds, so this must hold the whole tree, repeats included: for a depth of
  // 2, the person, 2 parents and 4 grandparents make 7.
  std::array<RoleId, GenealogyRules::MaxCloseKinAncestors> ids{};
  int count = 0;

  void Add(RoleId id) { ids[static_cast<std::size_t>(count++)] = id; }
  std::span<const RoleId> List() const { return std::span(ids).first(static_cast<std::size_t>(count)); }
};

// The cache is emptied every year and filled again with as many: its nodes go back to a pool of its own to be taken
// again, instead of each going back to the allocator and being asked for anew.
std::pmr::unsynchronized_pool_resource ancestryNodes;
std::pmr::unordered_map<RoleId, Ancestry> closeKinAncestorCache{&ancestryNodes};
// The swap moves nodes and buckets into a temporary that dies before release frees the pool's
// memory; clear could leave the map with buckets inside that memory.
const ForgetWithGame forget([] {
  std::pmr::unordered_map<RoleId, Ancestry>(&ancestryNodes).swap(closeKinAncestorCache);
  ancestryNodes.release();
});

// An id is added before the person is looked up, so a parent known by id alone still counts as
// kin.
void CollectNominalAncestors(RoleId id, int maxDepth, Ancestry& into) {
  if (id == 0) return;
  into.Add(id);
  const RoleBasic* role = maxDepth > 0 ? RoleManager::Instance().GetRole(id) : nullptr;
  if (role == nullptr) return;
  CollectNominalAncestors(role->fatherId(), maxDepth - 1, into);
  CollectNominalAncestors(role->motherId(), maxDepth - 1, into);
}

std::span<const RoleId> GetOrBuildNominalAncestors(const RoleBasic& role) {
  const std::array parents = {role.fatherId(), role.motherId()};
  Ancestry& cached = closeKinAncestorCache[role.id()];
  // A count of 0 marks a fresh entry, as a built list holds at least the person. Comparing parents
  // catches a change to this person's own, not to a grandparent's.
  if (cached.count == 0 || cached.parents != parents) {
    cached.parents = parents;
    cached.count = 0;
    cached.Add(role.id());
    for (const RoleId id : parents) CollectNominalAncestors(id, GenealogyRules::CloseKinAncestorDepth - 1, cached);
  }
  return cached.List();
}

}  // namespace

bool GenealogyRules::IsPrimaryTier(msg::PartnerTier tier) { return tier == kDominant || tier == kSubordinate; }

msg::PartnerTier GenealogyRules::ResolvePartnerTierForPrimaryMarriage(const RoleBasic* role, MarriageForm form) {
  return role != nullptr ? ResolvePartnerTierForPrimaryMarriage(role->isMale(), form) : kNoTier;
}

msg::PartnerTier GenealogyRules::ResolvePartnerTierForPrimaryMarriage(bool isMale, MarriageForm form) {
  if (form == MarriageForm::TakeWife) return isMale ? kSubordinate : kDominant;
  if (form == MarriageForm::Uxorilocal) return isMale ? kDominant : kSubordinate;
  return kNoTier;
}

const msg::PartnerRecord* GenealogyRules::GetActivePrimaryPartner(const RoleBasic* role) {
  if (role == nullptr) return nullptr;
  auto newestFirst = std::views::reverse(role->partnerList());
  return FindIf(newestFirst, RoleBasic::IsActivePrimaryPartnerRecord);
}

MarriageForm GenealogyRules::DeriveMarriageForm(const RoleBasic* role) {
  return role != nullptr ? DeriveMarriageForm(role->isMale(), SpouseTier(role)) : MarriageForm::None;
}

MarriageForm GenealogyRules::DeriveMarriageForm(bool isMale, msg::PartnerTier tier) {
  // Without this check a woman with no tier would compare as false == false below and come out as
  // TakeWife. Past it, a man with a subordinate spouse and a woman with a dominant one both give
  // TakeWife.
  if (!IsPrimaryTier(tier)) return MarriageForm::None;
  return isMale == (tier == kSubordinate) ? MarriageForm::TakeWife : MarriageForm::Uxorilocal;
}

MarriageForm GenealogyRules::GetActivePrimaryMarriageForm(const RoleBasic* mother, const RoleBasic* father) {
  const MarriageForm form = DeriveMarriageForm(mother);
  return form != MarriageForm::None ? form : DeriveMarriageForm(father);
}

bool GenealogyRules::IsUxorilocalPartyInPrimaryMarriage(const RoleBasic* role) {
  // The tier test comes first because it fails for a null role, before isMale is called on it.
  return SpouseTier(role) == kDominant && role->isMale();
}

FamilyId GenealogyRules::ResolveChildSocialFamilyId(const RoleBasic* father, const RoleBasic* mother,
                                                    MarriageForm form) {
  for (const RoleBasic* parent : ByPrecedence(father, mother, form)) {
    if (parent != nullptr && parent->familyId() != 0) return parent->familyId();
  }
  return 0;
}

int GenealogyRules::ResolveChildGenealogyId(const RoleBasic* father, const RoleBasic* mother, MarriageForm form) {
  // Unlike family and surname, there is no fallback: if the parent who takes precedence is null or
  // has no book, the child gets 0 even when the other parent has one.
  const RoleBasic* parent = ByPrecedence(father, mother, form).front();
  return parent != nullptr ? parent->genealogyId() : 0;
}

std::string GenealogyRules::ResolveChildSurname(const RoleBasic* father, const RoleBasic* mother, MarriageForm form) {
  for (const RoleBasic* parent : ByPrecedence(father, mother, form)) {
    if (parent != nullptr && !parent->surname().empty()) return parent->surname();
  }
  return {};
}

RoleId GenealogyRules::ResolveBornFromId(const RoleBasic* father, const RoleBasic* mother, MarriageForm form) {
  if (father == nullptr) return mother != nullptr ? mother->id() : 0;
  // A side partner's child is credited to the master, ahead of the form of marriage. The record
  // counts only while the side partner lives; after that, precedence decides.
  if (mother == nullptr || HasActiveSidePartnerRecord(father, mother->id())) return father->id();
  if (HasActiveSidePartnerRecord(mother, father->id())) return mother->id();
  return ByPrecedence(father, mother, form).front()->id();
}

bool GenealogyRules::HasActiveSidePartnerRecord(const RoleBasic* master, RoleId subjectId) {
  if (master == nullptr || RoleManager::Instance().GetAliveRole(subjectId) == nullptr) return false;
  return std::ranges::any_of(master->partnerList(), [subjectId](const msg::PartnerRecord& record) {
    return record.partner_id() == subjectId && RoleBasic::IsOpenSideRecord(record);
  });
}

bool GenealogyRules::HasAnyActiveSidePartner(const RoleBasic* role) {
  return role != nullptr && role->GetActiveConcubineCount() > 0;
}

bool GenealogyRules::CanTakeSidePartner(const RoleBasic* role) {
  return role != nullptr && !role->isDead() && role->isAdult() && SpouseTier(role) != kDominant;
}

bool GenealogyRules::IsSidePartnerTabBlockedByPrimaryMarriage(const RoleBasic* role) {
  return SpouseTier(role) == kDominant;
}

bool GenealogyRules::IsCloseKinForbidden(const RoleBasic* a, const RoleBasic* b) {
  if (a == nullptr || b == nullptr || a->id() == b->id()) return true;
  // This span stays valid while the second list is built, because unordered_map keeps its elements
  // in place when it grows.
  const std::span<const RoleId> ancestorsOfA = GetOrBuildNominalAncestors(*a);
  // Both lists include the person, so a parent and child match as well as two people who share an
  // ancestor.
  return std::ranges::find_first_of(ancestorsOfA, GetOrBuildNominalAncestors(*b)) != ancestorsOfA.end();
}

// The span looks into the cache, so use it before the cache is cleared or the person's entry is
// dropped or rebuilt.
std::span<const RoleId> GenealogyRules::CloseKinAncestors(const RoleBasic& role) {
  return GetOrBuildNominalAncestors(role);
}

void GenealogyRules::ClearCloseKinAncestorCache() { closeKinAncestorCache.clear(); }

void GenealogyRules::InvalidateCloseKinAncestorCacheSubtree(const RoleBasic* root) {
  std::vector<const RoleBasic*> pending = {root};
  // Lines of descent rejoin when cousins marry, so the same person can be reached many times.
  std::unordered_set<RoleId> seen;
  while (!pending.empty()) {
    const RoleBasic* role = pending.back();
    pending.pop_back();
    // The null check covers a null root as well as children whom RoleManager does not find.
    if (role == nullptr || !seen.insert(role->id()).second) continue;
    closeKinAncestorCache.erase(role->id());
    for (const RoleId childId : role->sonIdList()) pending.push_back(RoleManager::Instance().GetRole(childId));
  }
}

}  // namespace qelmara
