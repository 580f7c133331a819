/*
 * Gives a child new parents and brings its family, genealogy and surname into line with them.
 * AdoptChildByAdopter works out both parents from one adopter and calls AdoptChild, which, like
 * AcknowledgeKinship, goes through ApplyParentChildKinship. There FindObjection runs before the
 * first write, so a refusal leaves every record as it was. After that the order matters: the links
 * come first, then the family, the book and the surname, and the cached ancestors are dropped
 * last.
 */
#include <fmt/format.h>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/diagnostics/log.h"
#include "core/global_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

RoleBasic* Find(RoleId id) { return RoleManager::Instance().GetRole(id); }

// The new parents of a child; at least one is present.
struct Parents {
  RoleBasic* father;
  RoleBasic* mother;

  // A mother alone gives Uxorilocal and a father alone TakeWife. Two parents with no active
  // primary marriage between them count as TakeWife too.
  MarriageForm form() const {
    if (father == nullptr) return MarriageForm::Uxorilocal;
    if (mother == nullptr) return MarriageForm::TakeWife;
    const MarriageForm form = GenealogyRules::GetActivePrimaryMarriageForm(mother, father);
    return form == MarriageForm::None ? MarriageForm::TakeWife : form;
  }

  // The mother is read without a test when there is no father, so one of the two must be present.
  const std::string& fallbackSurname() const { return (father != nullptr ? father : mother)->surname(); }
};

// By name or by blood.
bool DescendsFrom(RoleId roleId, RoleId ancestorId) {
  // Walks upward with a stack instead of recursion. `seen` keeps an ancestor reached along two
  // lines from being walked twice, and ends the walk even if the links form a loop. The starting
  // person is not compared with `ancestorId`, so FindObjection tests for a child named as its own
  // parent separately.
  std::vector<RoleId> pending = {roleId};
  std::unordered_set<RoleId> seen;
  while (!pending.empty()) {
    const RoleBasic* role = Find(pending.back());
    pending.pop_back();
    if (role == nullptr) continue;
    for (const RoleId parentId :
         {role->fatherId(), role->motherId(), role->biologicalFatherId(), role->biologicalMotherId()}) {
      // Compared before any lookup, so an ancestor is recognised by id alone.
      if (parentId == ancestorId) return true;
      if (seen.insert(parentId).second) pending.push_back(parentId);
    }
  }
  return false;
}

// Why these people cannot be made parents and child; empty when they can.
std::string FindObjection(RoleId childId, RoleId fatherId, RoleId motherId) {
  const RoleBasic* father = Find(fatherId);
  const RoleBasic* mother = Find(motherId);
  if (Find(childId) == nullptr) return fmt::format("子女不存在: child={}", childId);
  if (fatherId == 0 && motherId == 0) return "须至少指定父亲或母亲";
  // An id other than 0 must belong to a registered person. With both ids 0 already refused, at
  // least one parent is present after these two tests, as Parents needs.
  if (fatherId != 0 && father == nullptr) return fmt::format("父亲不存在: {}", fatherId);
  if (motherId != 0 && mother == nullptr) return fmt::format("母亲不存在: {}", motherId);
  if (fatherId == childId) return fmt::format("子女与父亲不能相同: {}", childId);
  if (father != nullptr && !father->isMale()) return "父亲须为男性: " + father->fullName();
  if (mother != nullptr && mother->isMale()) return "母亲须为女性: " + mother->fullName();
  if (motherId == childId || motherId == fatherId) return "母亲不能与子女或父亲相同";
  // Every walk up or down the family tree relies on it having no loop.
  if (DescendsFrom(fatherId, childId) || DescendsFrom(motherId, childId))
    return fmt::format("父母不能是子女的后代: child={}", childId);
  return {};
}

// When the parent stays the same, the child is not removed, and AddSon skips an id already listed,
// so it keeps its place in the list. With no new parent the child is only taken off the old list.
void MoveBetweenChildLists(RoleId childId, RoleId oldParentId, RoleBasic* newParent) {
  RoleBasic* oldParent = Find(oldParentId);
  if (oldParent != nullptr && oldParent != newParent) oldParent->RemoveSon(childId);
  if (newParent != nullptr) newParent->AddSon(childId);
}

void LinkParents(RoleBasic& child, const Parents& parents, bool preserveBiologicalParents) {
  // The former parents are read from the child's own links, so the lists must be changed before
  // those links are overwritten below. Otherwise the former parents would keep the child in their
  // lists.
  MoveBetweenChildLists(child.id(), child.fatherId(), parents.father);
  MoveBetweenChildLists(child.id(), child.motherId(), parents.mother);

  msg::RoleGenealogy& links = RoleInfoExtensions::EnsureGenealogy(child.MainInfo());
  // An absent parent is written as 0 and does not keep the former one: a child of 3 and 4 given to
  // father 7 alone ends with father 7 and mother 0.
  links.set_father_id(parents.father != nullptr ? parents.father->id() : 0);
  links.set_mother_id(parents.mother != nullptr ? parents.mother->id() : 0);
  links.set_born_from_id(GenealogyRules::ResolveBornFromId(parents.father, parents.mother, parents.form()));
  if (preserveBiologicalParents) return;
  // Only an unknown parent by blood is filled in. With new father 7, a biological father of 0
  // becomes 7, while one of 3 stays 3.
  if (links.biological_father_id() == 0) links.set_biological_father_id(links.father_id());
  if (links.biological_mother_id() == 0) links.set_biological_mother_id(links.mother_id());
}

void JoinFamily(RoleBasic& child, FamilyId familyId) {
  // A family of 0 leaves the child where it is.
  if (familyId == 0 || familyId == child.familyId()) return;
  // The old family must let go of the child first, since family() is asked for it before SetFamily
  // replaces the id.
  if (Family* oldFamily = child.family()) oldFamily->RemoveRole(child.id());
  child.SetFamily(familyId);
}

// Runs before TakeSurname, so the book is named after the surname the child had until now, and
// after a parent's only if it had none. If no book is created, the child's genealogy stays as it
// was.
void FoundOwnBook(RoleBasic& child, const Parents& parents) {
  const std::string& surname = child.surname().empty() ? parents.fallbackSurname() : child.surname();
  if (const GenealogyBook* book = GenealogyManager::Instance().Create(child.id(), surname)) {
    child.SetGenealogy(book->id(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_NONE);
  }
}

// Tries the rule for the marriage form first, then the surname of a book, then that of the father
// or, without one, the mother.
std::string ChooseSurname(const Parents& parents, FamilyId familyId, int bookId) {
  std::string surname = GenealogyRules::ResolveChildSurname(parents.father, parents.mother, parents.form());
  if (!surname.empty()) return surname;

  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  // When the parents give no book, the official one of the family stands in.
  if (bookId == 0 && family != nullptr) bookId = family->officialGenealogyId();
  const GenealogyBook* book = GenealogyManager::Instance().Get(bookId);
  return book != nullptr && !book->surname().empty() ? book->surname() : parents.fallbackSurname();
}

void TakeSurname(RoleBasic& child, const std::string& surname) {
  if (surname.empty()) return;
  msg::RoleIdentity& identity = RoleInfoExtensions::EnsureIdentity(child.MainInfo());
  identity.set_surname(surname);
  // A full name set as an override is dropped with the old surname, so that it cannot carry that
  // surname on.
  identity.clear_override_full_name();
}

}  // namespace

// Unlike AdoptChild, this lets the new parents fill empty places among the parents by blood.
bool RoleProtocol::AcknowledgeKinship(RoleId childId, RoleId fatherId, RoleId motherId,
                                      msg::GenealogyLegitimacy legitimacy) {
  return ApplyParentChildKinship(childId, fatherId, motherId, legitimacy, /*preserveBiologicalParents=*/false,
                                 /*enterGenealogy=*/true);
}

bool RoleProtocol::ApplyParentChildKinship(RoleId childId, RoleId fatherId, RoleId motherId,
                                           msg::GenealogyLegitimacy legitimacy, bool preserveBiologicalParents,
                                           bool enterGenealogy) {
  if (const std::string objection = FindObjection(childId, fatherId, motherId); !objection.empty()) {
    LogError("[ApplyParentChildKinship] {}", objection);
    return false;
  }

  // FindObjection has already found the child registered, so the pointer is not null.
  RoleBasic& child = *Find(childId);
  const Parents parents{Find(fatherId), Find(motherId)};
  LinkParents(child, parents, preserveBiologicalParents);

  const FamilyId familyId = GenealogyRules::ResolveChildSocialFamilyId(parents.father, parents.mother, parents.form());
  const int bookId = GenealogyRules::ResolveChildGenealogyId(parents.father, parents.mother, parents.form());
  JoinFamily(child, familyId);
  // A child kept out of the parents' genealogy founds a book of its own. One that should enter it,
  // but whose parents give no book, keeps the genealogy it had.
  if (!enterGenealogy) {
    FoundOwnBook(child, parents);
  } else if (bookId != 0) {
    child.SetGenealogy(bookId, legitimacy);
  }
  // The surname comes from the parents' side in either case, even when the child has just founded
  // its own book.
  TakeSurname(child, ChooseSurname(parents, familyId, bookId));
  // Ancestors cached for the child and its descendants still rest on the former parents, so they
  // go once the new links stand.
  GenealogyRules::InvalidateCloseKinAncestorCacheSubtree(&child);
  return true;
}

std::optional<RoleProtocol::AdoptiveParents> RoleProtocol::TryResolveAdoptiveParents(const RoleBasic* adopter) {
  if (adopter == nullptr || adopter->isDead()) return std::nullopt;
  // A man's spouse must be a woman and a woman's a man; otherwise that side is 0. A male adopter 7
  // married to a woman 8 gives father 7 and mother 8, and without her father 7 and mother 0.
  const RoleId spouseId = TryBindSpouseAsOtherAdoptiveParent(*adopter, !adopter->isMale());
  return adopter->isMale() ? AdoptiveParents{adopter->id(), spouseId} : AdoptiveParents{spouseId, adopter->id()};
}

RoleId RoleProtocol::TryBindSpouseAsOtherAdoptiveParent(const RoleBasic& adopter, bool expectMale) {
  const RoleBasic* spouse = Find(adopter.curMarryId());
  return spouse != nullptr && spouse->isMale() == expectMale ? spouse->id() : 0;
}

bool RoleProtocol::AdoptChild(RoleId childId, RoleId fatherId, RoleId motherId, bool enterGenealogy,
                              msg::GenealogyLegitimacy legitimacy, RoleId chronicleAdopterId) {
  if (!ApplyParentChildKinship(childId, fatherId, motherId, legitimacy, /*preserveBiologicalParents=*/true,
                               enterGenealogy))
    return false;
  // The origin trait and the chronicle entry are only for a child that stays outside the parents'
  // genealogy.
  if (enterGenealogy) return true;

  ApplyAbandonedBabyOriginTrait(childId);
  if (chronicleAdopterId == 0) chronicleAdopterId = fatherId != 0 ? fatherId : motherId;
  RoleChronicleService::PushAdoptBabyBidirectional(chronicleAdopterId, childId);
  return true;
}

bool RoleProtocol::AdoptChildByAdopter(RoleId childId, RoleId adopterId) {
  const std::optional<AdoptiveParents> parents = TryResolveAdoptiveParents(Find(adopterId));
  if (!parents) {
    LogError("[AdoptChildByAdopter] 收养者不存在或已故: {}", adopterId);
    return false;
  }
  // The adopter is passed on for the chronicle. Left at 0, a woman who adopts would be replaced
  // there by her husband, since AdoptChild prefers the father.
  return AdoptChild(childId, parents->fatherId, parents->motherId, /*enterGenealogy=*/false,
                    msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE, adopterId);
}

void RoleProtocol::ApplyAbandonedBabyOriginTrait(RoleId childId) {
  ModifyTrait(childId, 0, GlobalDefines::特质_弃婴出身);
}

bool RoleProtocol::IsSiblingMarriageForbidden(const RoleBasic* a, const RoleBasic* b) {
  return GenealogyRules::IsCloseKinForbidden(a, b);
}

}  // namespace qelmara
