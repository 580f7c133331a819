#include "gameplay/roles/role_link.h"

#include <fmt/format.h>

#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

constexpr int kRoleLinkType = 1004;
constexpr const char* kRoleNameColor = "#4A90E2";

}  // namespace

std::string FormatRoleLink(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return {};
  return fmt::format("<link=id:{}#roleId:{}><color={}>[{}]</color></link>", kRoleLinkType, roleId, kRoleNameColor,
                     role->GetFullName());
}

}  // namespace qelmara
