/*
 * Adds or updates genealogy records in a save's module, with next_id as the highest id used so
 * far. Create picks a free id and leaves the writing to Upsert, which raises the counter to match.
 */
#include "gameplay/lineage/genealogy_archive_utils.h"

#include <algorithm>

#include "base/ranges.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"

namespace qelmara {

msg::GenealogyModule& GenealogyArchiveUtils::EnsureModule(msg::GameMainData& mainData) {
  return *mainData.mutable_genealogy_module();
}

void GenealogyArchiveUtils::EnsureNextIdAtLeast(msg::GenealogyModule& module, int minExclusive) {
  module.set_next_id(std::max(module.next_id(), minExclusive));
}

msg::GenealogyInfo* GenealogyArchiveUtils::Upsert(msg::GenealogyModule& module, int id, RoleId rootRoleId,
                                                  const std::string& surname) {
  if (id < 1) return nullptr;
  msg::GenealogyInfo* info = FindIf(*module.mutable_genealogies(), [id](const auto& book) { return book.id() == id; });
  if (info == nullptr) info = module.add_genealogies();
  info->set_id(id);
  info->set_root_role_id(rootRoleId);
  info->set_surname(surname);
  EnsureNextIdAtLeast(module, id);
  return info;
}

msg::GenealogyInfo& GenealogyArchiveUtils::Create(msg::GenealogyModule& module, RoleId rootRoleId,
                                                  const std::string& surname) {
  // The counter may lag behind the stored books: at 3, with a book of id 7, it rises to 7 and the
  // new book gets 8. A negative counter with no books counts as 0 and gives id 1, which Upsert
  // accepts.
  for (const msg::GenealogyInfo& book : module.genealogies()) EnsureNextIdAtLeast(module, book.id());
  return *Upsert(module, std::max(module.next_id(), 0) + 1, rootRoleId, surname);
}

}  // namespace qelmara
