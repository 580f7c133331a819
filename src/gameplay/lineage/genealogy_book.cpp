/*
 * Wraps a genealogy record, owned or borrowed, and reads and writes it through one pointer. The
 * record does not list its members: who belongs is worked out on each call from the book id that
 * people carry in RoleManager. ResolveRootRoleId uses the same ids and reports a root without
 * storing it.
 */
#include "gameplay/lineage/genealogy_book.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "base/ranges.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/genealogy.h"

namespace qelmara {
namespace {

const RoleBasic* OldestWithoutParent(int bookId) {
  const RoleBasic* oldest = nullptr;
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (role->genealogyId() != bookId || role->TryGetGenealogyParent(bookId) != nullptr) continue;
    // Equal ages keep the person listed first.
    if (oldest == nullptr || role->yearAge() > oldest->yearAge()) oldest = role;
  }
  return oldest;
}

// The visited set ends the climb if parent links form a ring, which would otherwise loop forever.
const RoleBasic& TopOfLine(const RoleBasic& start, int bookId) {
  const RoleBasic* top = &start;
  std::unordered_set<RoleId> visited = {top->id()};
  while (const RoleBasic* parent = top->TryGetGenealogyParent(bookId)) {
    if (!visited.insert(parent->id()).second) break;
    top = parent;
  }
  return *top;
}

int CountInBook(const RoleList& roles, int bookId) {
  // People without a book carry id 0 and would otherwise be counted as its members.
  if (bookId == 0) return 0;
  return static_cast<int>(std::ranges::count(roles, bookId, &RoleBasic::genealogyId));
}

}  // namespace

// Here and below, proto_ is set from owned_, so owned_ must stay declared first in the class.
GenealogyBook::GenealogyBook(msg::GenealogyInfo info)
    : owned_(std::make_unique<msg::GenealogyInfo>(std::move(info))), proto_(owned_.get()) {}

GenealogyBook::GenealogyBook(std::unique_ptr<msg::GenealogyInfo> owned)
    : owned_(std::move(owned)), proto_(owned_.get()) {}

// A null pointer gets an empty record of its own, so proto_ is set either way. A borrowed record
// must outlive the book.
GenealogyBook::GenealogyBook(msg::GenealogyInfo* borrowed)
    : owned_(borrowed == nullptr ? std::make_unique<msg::GenealogyInfo>() : nullptr),
      proto_(borrowed == nullptr ? owned_.get() : borrowed) {}

// Defined here because unique_ptr needs the complete GenealogyInfo to delete it, and the header
// includes just messages/fwd.h.
GenealogyBook::~GenealogyBook() = default;

int GenealogyBook::id() const { return proto_->id(); }

RoleId GenealogyBook::rootRoleId() const { return proto_->root_role_id(); }

void GenealogyBook::SetRootRoleId(RoleId roleId) { proto_->set_root_role_id(roleId); }

const std::string& GenealogyBook::surname() const { return proto_->surname(); }

void GenealogyBook::SetSurname(const std::string& surname) { proto_->set_surname(surname); }

bool GenealogyBook::generationNamesEnabled() const { return proto_->generation_names_enabled(); }

std::vector<std::string> GenealogyBook::generationChars() const { return ToVector(proto_->generation_chars()); }

int GenealogyBook::generationMaxIndex() const { return proto_->generation_max_index(); }

GenealogyBook::MemberCounts GenealogyBook::GetMemberCounts() const {
  return {CountInBook(RoleManager::Instance().GetRoleList(), id()), GetAliveMemberCount()};
}

int GenealogyBook::GetAliveMemberCount() const { return CountInBook(RoleManager::Instance().GetAliveRoles(), id()); }

RoleId GenealogyBook::ResolveRootRoleId(RoleId fallbackRoleId) const {
  if (id() == 0) return 0;
  const RoleManager& roles = RoleManager::Instance();
  if (const RoleBasic* root = roles.GetRole(rootRoleId()); root != nullptr && root->genealogyId() == id())
    return root->id();
  if (const RoleBasic* oldest = OldestWithoutParent(id())) return oldest->id();
  // The fallback need not be in the book; with no parent there, it is returned itself. An unknown
  // fallback gives 0.
  const RoleBasic* fallback = roles.GetRole(fallbackRoleId);
  return fallback != nullptr ? TopOfLine(*fallback, id()).id() : 0;
}

}  // namespace qelmara
