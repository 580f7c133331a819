#pragma once

#include <string>
#include <vector>

namespace qelmara {

class Family;
class RoleBasic;

// Whom the player names as the clan's heir, picks when the head dies, and brings up to lead.
class HeirChoice {
 public:
  // The heir named at the head's death, among the living of the clan's line but the head, whose death may already
  // have come: the ablest grown child or grandchild of the head, their years past forty counted against them, else
  // the ablest grown member of the line, else the eldest descendant still growing up, else the eldest of the rest;
  // null when there is none.
  static RoleBasic* Chosen(const Family& family);

  // Those the clan brings up to lead, while under fifty: the descendant whom the head would name, then the one who
  // would follow them. Only descendants count here, since a cousin named for want of a grown child is an emergency's
  // choice.
  static std::vector<RoleBasic*> ToBringUp(const Family& family);

  // A person's age and six arts as the sheet shows them: "age:a,b,c,d,e,f".
  static std::string AgeAndArts(const RoleBasic& role);
};

}  // namespace qelmara
