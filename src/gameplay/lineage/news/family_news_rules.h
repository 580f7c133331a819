#pragma once

namespace qelmara {

class RoleBasic;

// The family holds ceremonies for its own people, but not for its servant houses.
bool MakesFamilyNews(const RoleBasic& role);

}  // namespace qelmara
