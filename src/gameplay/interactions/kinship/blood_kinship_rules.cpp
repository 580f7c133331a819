/*
 * Decides who may be tested for descent and carries out the correction of the genealogy when a
 * hidden descent is revealed. The state shared between the two is a role flag holding the father
 * and mother ids found by the test. TryReveal first asks RevealRefusal, which also hands back the
 * real father and the branch to move, then rewrites parent links, books, caches and flags in that
 * order.
 */
#include "gameplay/interactions/kinship/blood_kinship_rules.h"

#include <deque>
#include <unordered_set>
#include <vector>

#include "base/ranges.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/interaction_support.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using namespace InteractionSupport;
using Values = RoleFlagValueExtensions;

const msg::RoleFlagEntry* HiddenDescentOf(const RoleBasic* target) {
  return RoleManager::Instance().roleFlagComponent().GetActiveFlag(target, GlobalDefines::角色Flag_身世隐秘);
}

}  // namespace

// Any of the three flags closes the test for good as long as it is active: two are set by the test
// itself, the third by TryReveal.
bool BloodKinshipRules::HasResult(const RoleBasic* target) {
  return HasFlag(target, GlobalDefines::角色Flag_血脉已验) || HasFlag(target, GlobalDefines::角色Flag_身世隐秘) ||
         HasFlag(target, GlobalDefines::角色Flag_身世揭破);
}

bool BloodKinshipRules::CanTest(const RoleBasic* actor, const RoleBasic* target) {
  if (!IsAliveOther(actor, target)) return false;
  const Family* family = FamilyManager::Instance().myFamily();
  // The family leader cannot be tested. With no family of the player's, this exclusion is skipped.
  if (family != nullptr && family->leaderId() == target->id()) return false;
  if (!IsOfPlayerClan(target) || HasResult(target)) return false;
  const RoleId nominal = target->fatherId();
  const RoleId biological = target->biologicalFatherId();
  // Both fathers must be recorded, and neither may be the target itself.
  if (nominal == 0 || biological == 0 || nominal == target->id() || biological == target->id()) return false;
  const RoleManager& roles = RoleManager::Instance();
  // The fathers need only be found; being dead does not rule out the test, and DisplayName marks
  // such a father.
  return roles.GetRole(nominal) != nullptr && roles.GetRole(biological) != nullptr;
}

std::string BloodKinshipRules::DisplayName(const RoleBasic* role) {
  if (role == nullptr) return "不详";
  return role->isDead() ? role->fullName() + "（已故）" : role->fullName();
}

// For a root in book 7 with children in books 7 and 9, the result holds the root and the first
// child; the second is dropped and its own children are not reached through it.
RoleList BloodKinshipRules::CollectBranch(RoleBasic* root) {
  RoleList branch;
  if (root == nullptr) return branch;
  const int bookId = root->genealogyId();
  std::unordered_set<RoleId> visited;
  std::deque<RoleBasic*> queue{root};
  while (!queue.empty()) {
    RoleBasic* role = queue.front();
    queue.pop_front();
    // Marking a role as visited when it leaves the queue lets it be queued twice but listed once,
    // which also ends the walk if the links form a loop.
    if (role == nullptr || role->genealogyId() != bookId || !visited.insert(role->id()).second) continue;
    branch.push_back(role);
    // Book 0 is not treated as a common book, so such a root yields a branch of itself alone.
    if (bookId == 0) continue;
    for (const RoleId childId : role->sonIdList()) {
      RoleBasic* child = RoleManager::Instance().GetRole(childId);
      // A listed child is followed only if it names this role as father or mother in return.
      if (child != nullptr && (child->fatherId() == role->id() || child->motherId() == role->id())) {
        queue.push_back(child);
      }
    }
  }
  return branch;
}

// Unlike CollectBranch, this follows the child lists across books and without checking the link
// back, so it finds a descendant wherever it is recorded.
bool BloodKinshipRules::IsDescendantOrSelf(const RoleBasic* root, RoleId roleId) {
  if (root == nullptr) return false;
  std::unordered_set<RoleId> visited{root->id()};
  std::deque<const RoleBasic*> queue{root};
  while (!queue.empty()) {
    const RoleBasic* role = queue.front();
    queue.pop_front();
    if (role->id() == roleId) return true;
    for (const RoleId childId : role->sonIdList()) {
      const RoleBasic* child = RoleManager::Instance().GetRole(childId);
      if (child != nullptr && visited.insert(childId).second) queue.push_back(child);
    }
  }
  return false;
}

Refusal BloodKinshipRules::RevealRefusal(const RoleBasic* target, RoleBasic*& father, RoleList& branch) {
  const msg::RoleFlagEntry* flag = HiddenDescentOf(target);
  if (target == nullptr || target->isDead() || !IsOfPlayerClan(target) || flag == nullptr) return NothingToRevealTip;

  const RoleId nominalId = Values::GetI64(flag, RoleFlagKeys::NominalFatherId);
  father = RoleManager::Instance().GetRole(Values::GetI64(flag, RoleFlagKeys::BiologicalFatherId));
  // The findings may be outdated. If the test stored nominal father 10 and the target's father is
  // now 30, the revelation is refused instead of overwriting the newer link.
  if (father == nullptr || nominalId != target->fatherId() || nominalId == father->id()) {
    return "此人的亲缘已有变化，暂无法揭发";
  }
  branch = CollectBranch(RoleManager::Instance().GetRole(target->id()));
  const Family* family = FamilyManager::Instance().myFamily();
  const RoleBasic* main = RoleManager::Instance().mainRole();
  // Every member of the branch would change books, so one that is the family leader or the main
  // role blocks the whole move.
  for (const RoleBasic* member : branch) {
    if ((family != nullptr && member->id() == family->leaderId()) || member == main)
      return "此事涉及当前家主，无法揭发。";
  }
  // Placing the target under its own descendant would close a loop in the family tree.
  if (IsDescendantOrSelf(target, father->id())) return "亲缘记载有误，无法揭发";
  return std::nullopt;
}

bool BloodKinshipRules::TryReveal(RoleBasic* target) {
  RoleBasic* father = nullptr;
  RoleList branch;
  if (const Refusal refusal = RevealRefusal(target, father, branch)) return Refuse(*refusal);

  // The ids and the old book number are read up front, since the steps below change the target's
  // book and finally remove this flag.
  const msg::RoleFlagEntry* hidden = HiddenDescentOf(target);
  const RoleId oldFatherId = Values::GetI64(hidden, RoleFlagKeys::NominalFatherId);
  const RoleId motherId = Values::GetI64(hidden, RoleFlagKeys::BiologicalMotherId);
  const int oldBookId = target->genealogyId();

  GenealogyManager& books = GenealogyManager::Instance();
  GenealogyBook* destination = books.Get(father->genealogyId());
  const bool bookIsNew = destination == nullptr;
  // When the father's book cannot be found, a new one is created from the target's id and surname.
  // This happens before any parent link is touched, so a refusal here leaves the links as they
  // were.
  if (bookIsNew) destination = books.Create(target->id(), target->surname());
  if (destination == nullptr) return Refuse("族谱暂无法更正");
  const int destinationId = destination->id();

  if (RoleBasic* oldFather = RoleManager::Instance().GetRole(oldFatherId); oldFather != nullptr) {
    oldFather->RemoveSon(target->id());
  }
  msg::RoleGenealogy& genealogy = RoleInfoExtensions::EnsureGenealogy(target->MainInfo());
  genealogy.set_father_id(father->id());
  // The birth link follows only if it pointed at the old father; any other value is kept.
  if (genealogy.born_from_id() == oldFatherId) genealogy.set_born_from_id(father->id());
  // Guards against listing the child twice when the father already has it.
  if (!Contains(father->sonIdList(), target->id())) father->AddSon(target->id());

  for (RoleBasic* member : branch) {
    // If both fathers share a book, the branch already stands in the destination and only the
    // parent links change.
    if (member->genealogyId() == destinationId) continue;
    member->SetGenealogy(
        destinationId, bookIsNew ? msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_NONE : member->genealogyLegitimacy());
  }

  // Must come after the links are rewritten, so that ancestors cached for the target's subtree are
  // not kept from the old father.
  GenealogyRules::InvalidateCloseKinAncestorCacheSubtree(target);
  FamilyFactionHelper::RefreshTouchedFactions(FamilyManager::Instance().myFamily(), {oldBookId, destinationId});
  RoleProtocol::ApplyRoleFlag(father->id(), GlobalDefines::角色Flag_奸情败露);
  if (RoleManager::Instance().GetRole(motherId) != nullptr) {
    RoleProtocol::ApplyRoleFlag(motherId, GlobalDefines::角色Flag_奸情败露);
  }
  // The revealed flag goes on before the hidden one comes off, so HasResult finds a result
  // throughout and the test does not become available again.
  RoleProtocol::ApplyRoleFlag(target->id(), GlobalDefines::角色Flag_身世揭破);
  RoleProtocol::RemoveRoleFlag(target->id(), GlobalDefines::角色Flag_身世隐秘);
  return true;
}

}  // namespace qelmara
