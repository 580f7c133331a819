#include "sim/heir_choice.h"

#include <fmt/format.h>

#include "gameplay/families/family.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

RoleBasic* HeirChoice::Chosen(const Family& family) {
  // The one the rules presume, else the eldest of those on offer.
  if (RoleBasic* heir = HeirRules::FindPresumptiveHeir(&family).Heir) return heir;
  return HeirRules::PickOldestMember(HeirRules::CollectGenealogyAliveMembers(family));
}

std::string HeirChoice::AgeAndArts(const RoleBasic& role) {
  std::string line = fmt::format("{}:", role.yearAge());
  for (const cfg::AttrType art : SixArts::All) {
    line += fmt::format("{}{}", line.back() == ':' ? "" : ",", role.GetAttr(art));
  }
  return line;
}

}  // namespace qelmara
