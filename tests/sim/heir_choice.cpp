#include "sim/heir_choice.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "core/global_defines.h"
#include "gameplay/families/family.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// From this age an heir's years to rule grow few: each year past it counts against them as two points of art, so
// that a trained man of fifty gives way to a grandson who has come near him, and one far abler stays named.
constexpr int kAgeWhenYearsToRuleGrowFew = 40;
constexpr int kArtPerYearPast = 2;
// No one this old is named while anyone else can be.
constexpr int kTooOldToName = 65;
// The young are brought up only while under this age: past it, their training has few years left to serve.
constexpr int kStillToBringUpUnder = 50;
// Children, grandchildren and great-grandchildren of the head.
constexpr int kGenerationsOfDescent = 3;

// How many generations below the elder the role stands, or 0 when it does not descend from them within a few.
int GenerationsBelow(const RoleBasic& role, RoleId elder, int generation = 1) {
  const std::array<RoleId, 2> parents{role.fatherId(), role.motherId()};
  if (elder != 0 && std::ranges::find(parents, elder) != parents.end()) return generation;
  if (generation == kGenerationsOfDescent) return 0;
  for (const RoleId id : parents) {
    const RoleBasic* parent = id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
    if (parent == nullptr) continue;
    if (const int below = GenerationsBelow(*parent, elder, generation + 1)) return below;
  }
  return 0;
}

// The news warns a year ahead of the end of a span.
bool InLastYear(const RoleBasic& role) { return role.lifespan() > 0 && role.lifespan() - role.yearAge() <= 1; }

bool Grown(const RoleBasic& role) {
  return role.yearAge() >= GlobalDefines::ADULT_AGE_YEAR && role.yearAge() < kTooOldToName && !InLastYear(role);
}

int BestArtValue(const RoleBasic& role) {
  int best = role.GetAttr(SixArts::All.front());
  for (const cfg::AttrType art : SixArts::All) best = std::max(best, role.GetAttr(art));
  return best;
}

int ArtsTotal(const RoleBasic& role) {
  int total = 0;
  for (const cfg::AttrType art : SixArts::All) total += role.GetAttr(art);
  return total;
}

// The ablest in their best art less their years past ruling age, then in all six arts, then the nearer generation,
// then the younger.
RoleBasic* Ablest(const std::vector<RoleBasic*>& roles, RoleId elder) {
  const auto standing = [elder](const RoleBasic* role) {
    const int generation = GenerationsBelow(*role, elder);
    return std::tuple(BestArtValue(*role) - kArtPerYearPast * std::max(role->yearAge() - kAgeWhenYearsToRuleGrowFew, 0),
                      ArtsTotal(*role), generation == 0 ? -kGenerationsOfDescent - 1 : -generation, -role->yearAge());
  };
  return roles.empty() ? nullptr : *std::ranges::max_element(roles, {}, standing);
}

RoleBasic* Eldest(const std::vector<RoleBasic*>& roles) {
  return roles.empty() ? nullptr : *std::ranges::max_element(roles, {}, &RoleBasic::yearAge);
}

template <typename Keep>
std::vector<RoleBasic*> Where(const std::vector<RoleBasic*>& roles, Keep keep) {
  std::vector<RoleBasic*> kept;
  for (RoleBasic* role : roles) {
    if (keep(*role)) kept.push_back(role);
  }
  return kept;
}

// The living of the line but those left out.
std::vector<RoleBasic*> LineWithout(const Family& family, std::initializer_list<RoleId> leftOut) {
  return Where(HeirRules::CollectGenealogyAliveMembers(family),
               [&](const RoleBasic& role) { return std::ranges::find(leftOut, role.id()) == leftOut.end(); });
}

// Of the elder's descendants in the line: the ablest grown one, else the eldest still growing up.
RoleBasic* DescendantToFollow(const std::vector<RoleBasic*>& line, RoleId elder) {
  const std::vector<RoleBasic*> descendants =
      Where(line, [elder](const RoleBasic& role) { return GenerationsBelow(role, elder) > 0; });
  if (RoleBasic* grown = Ablest(Where(descendants, Grown), elder)) return grown;
  return Eldest(Where(descendants, [](const RoleBasic& role) {
    return role.yearAge() < GlobalDefines::ADULT_AGE_YEAR && !InLastYear(role);
  }));
}

}  // namespace

RoleBasic* HeirChoice::Chosen(const Family& family) {
  const RoleId head = family.leaderId();
  const std::vector<RoleBasic*> line = LineWithout(family, {head});
  if (line.empty()) return HeirRules::FindPresumptiveHeir(&family).Heir;
  if (RoleBasic* heir = DescendantToFollow(line, head); heir != nullptr && Grown(*heir)) return heir;
  if (RoleBasic* heir = Ablest(Where(line, Grown), head)) return heir;
  if (RoleBasic* heir = DescendantToFollow(line, head)) return heir;
  // Only the very old, the young of other branches and those in their last year are left.
  const std::vector<RoleBasic*> notEnding = Where(line, [](const RoleBasic& role) { return !InLastYear(role); });
  const std::vector<RoleBasic*>& rest = notEnding.empty() ? line : notEnding;
  return *std::ranges::max_element(rest, {}, &RoleBasic::yearAge);
}

std::vector<RoleBasic*> HeirChoice::ToBringUp(const Family& family) {
  const RoleId head = family.leaderId();
  std::vector<RoleBasic*> heirs;
  RoleBasic* heir = DescendantToFollow(LineWithout(family, {head}), head);
  if (heir == nullptr) return heirs;
  if (heir->yearAge() < kStillToBringUpUnder) heirs.push_back(heir);
  if (RoleBasic* next = DescendantToFollow(LineWithout(family, {head, heir->id()}), heir->id());
      next != nullptr && next->yearAge() < kStillToBringUpUnder) {
    heirs.push_back(next);
  }
  return heirs;
}

std::string HeirChoice::AgeAndArts(const RoleBasic& role) {
  std::string line = fmt::format("{}:", role.yearAge());
  for (const cfg::AttrType art : SixArts::All) {
    line += fmt::format("{}{}", line.back() == ':' ? "" : ",", role.GetAttr(art));
  }
  return line;
}

}  // namespace qelmara
