#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

// One line of descent over its saved record: a root ancestor, a surname and perhaps generation names.
class GenealogyBook {
 public:
  struct MemberCounts {
    int all = 0;
    int alive = 0;
  };

  explicit GenealogyBook(msg::GenealogyInfo info);
  explicit GenealogyBook(std::unique_ptr<msg::GenealogyInfo> owned);
  // Works on a record that stays its owner's, such as one of a world being built.
  explicit GenealogyBook(msg::GenealogyInfo* borrowed);
  ~GenealogyBook();

  msg::GenealogyInfo& Proto() { return *proto_; }
  const msg::GenealogyInfo& Proto() const { return *proto_; }

  int id() const;
  RoleId rootRoleId() const;
  void SetRootRoleId(RoleId roleId);
  const std::string& surname() const;
  void SetSurname(const std::string& surname);

  // GenealogyGenerationName changes these.
  bool generationNamesEnabled() const;
  std::vector<std::string> generationChars() const;
  int generationMaxIndex() const;

  MemberCounts GetMemberCounts() const;
  int GetMemberCount() const { return GetMemberCounts().all; }
  // The stored root while it is still in the book, else the oldest member with no parent in it, else the top of the
  // fallback's line.
  RoleId ResolveRootRoleId(RoleId fallbackRoleId = 0) const;

 private:
  int GetAliveMemberCount() const;

  std::unique_ptr<msg::GenealogyInfo> owned_;
  msg::GenealogyInfo* proto_;
};

}  // namespace qelmara
