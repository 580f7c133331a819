/*
 * Turns a person's id into rich text for messages; the link form wraps the coloured label, so both
 * show the same name.
 */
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
  const std::string label = FormatRoleLinkLabel(roleId);
  // An empty label is passed on as it is, so a person with no name never yields a link with
  // nothing to click.
  return label.empty() ? label : fmt::format("<link=id:{}#roleId:{}>{}</link>", kRoleLinkType, roleId, label);
}

std::string FormatRoleLinkLabel(RoleId roleId) {
  const RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr || role->GetFullName().empty()) return {};
  return fmt::format("<color={}>[{}]</color>", kRoleNameColor, role->GetFullName());
}

}  // namespace qelmara
