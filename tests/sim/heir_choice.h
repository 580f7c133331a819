#pragma once

#include <string>

namespace qelmara {

class Family;
class RoleBasic;

// Whom the player names as the clan's heir: the one it brings up to lead, and picks when the head dies.
class HeirChoice {
 public:
  // Among the living of the clan's line but the head, whose death may already have come; null when there is none.
  static RoleBasic* Chosen(const Family& family);

  // A person's age and six arts as the sheet shows them: "age:a,b,c,d,e,f".
  static std::string AgeAndArts(const RoleBasic& role);
};

}  // namespace qelmara
