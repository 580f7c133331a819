/*
 * Keeps the genealogy books in memory between Load and Save, and hands out their ids. Every way of
 * adding a book ends in Store, which files it by id and lifts nextId_ to at least that id. The
 * pointers handed out belong to the map and last until the same id is stored again or Load clears
 * it.
 */
#include "gameplay/lineage/genealogy_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/diagnostics/log.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"

namespace qelmara {

void GenealogyManager::Load(msg::GameMainData& data) {
  map_.clear();
  nextId_ = data.genealogy_module().next_id();
  // Taken out, not copied: with a book for each person this is the longest list but the people's own.
  auto& books = *data.mutable_genealogy_module()->mutable_genealogies();
  // Extraction hands over raw pointers without a copy even for a message on an arena, so data must
  // not be arena-allocated if unique_ptr is to delete them. The module's list then stays empty
  // until Save.
  std::vector<msg::GenealogyInfo*> released(books.size());
  books.UnsafeArenaExtractSubrange(0, books.size(), released.data());
  for (msg::GenealogyInfo* info : released) Store(std::unique_ptr<msg::GenealogyInfo>(info));
}

void GenealogyManager::Save(msg::GameMainData& data) {
  msg::GenealogyModule& module = *data.mutable_genealogy_module();
  module.set_next_id(nextId_);
  module.clear_genealogies();
  // Copied, so the manager's own books stay usable after a save.
  for (const auto& [id, book] : map_) *module.add_genealogies() = book->Proto();
}

GenealogyBook* GenealogyManager::Get(int genealogyId) const {
  const auto found = map_.find(genealogyId);
  // Load does not check ids, so id 0 is refused here even if the map holds it.
  return genealogyId != 0 && found != map_.end() ? found->second.get() : nullptr;
}

bool GenealogyManager::HasLivingFamily(int genealogyId) const {
  // all_of is true for an empty list, so a book without families gives false.
  return genealogyId != 0 && !std::ranges::all_of(FamilyManager::Instance().GetFamiliesByOfficialGenealogy(genealogyId),
                                                  &Family::IsDestroyed);
}

// Storing a book raises the counter past its id, so the next one is always free.
// A counter at the limit, which only a damaged slot holds, gives no id; Register refuses that with its error.
int GenealogyManager::GetNextId() { return nextId_ == std::numeric_limits<int>::max() ? 0 : ++nextId_; }

void GenealogyManager::EnsureNextIdAtLeast(int minExclusive) { nextId_ = std::max(nextId_, minExclusive); }

GenealogyBook* GenealogyManager::Register(int id, RoleId rootRoleId, const std::string& surname) {
  if (id < 1) {
    LogError("[GenealogyManager] Register: id 无效");
    return nullptr;
  }
  msg::GenealogyInfo info;
  info.set_id(id);
  info.set_root_role_id(rootRoleId);
  info.set_surname(surname);
  return Store(std::move(info));
}

GenealogyBook* GenealogyManager::Create(RoleId rootRoleId, const std::string& surname) {
  return Register(GetNextId(), rootRoleId, surname);
}

GenealogyBook* GenealogyManager::EnsurePersonalGenealogy(RoleBasic* role) {
  if (role == nullptr) return nullptr;
  // An id whose book is not in the map counts as none: the person gets a new book and a new id.
  if (GenealogyBook* known = Get(role->genealogyId())) return known;

  const Family* family = role->family();
  GenealogyBook* book =
      Create(role->id(), role->surname().empty() && family != nullptr ? family->name() : role->surname());
  if (book != nullptr) role->SetGenealogy(book->id(), msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  return book;
}

GenealogyBook* GenealogyManager::Store(msg::GenealogyInfo info) {
  return Store(std::make_unique<msg::GenealogyInfo>(std::move(info)));
}

GenealogyBook* GenealogyManager::Store(std::unique_ptr<msg::GenealogyInfo> info) {
  // Read before the move below empties info. A book already filed under this id is destroyed by
  // the assignment.
  const int id = info->id();
  EnsureNextIdAtLeast(id);
  std::unique_ptr<GenealogyBook>& book = map_[id];
  book = std::make_unique<GenealogyBook>(std::move(info));
  return book.get();
}

}  // namespace qelmara
