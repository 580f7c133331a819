#pragma once

#include <string>

#include "base/ids.h"

namespace qelmara {

// The person's name in brackets as a rich-text link; empty for someone unknown.
std::string FormatRoleLink(RoleId roleId);
// The same, without the link round it.
std::string FormatRoleLinkLabel(RoleId roleId);

}  // namespace qelmara
