#pragma once

#include <string>

namespace qelmara {

class Family;

// The name by which lists and the news tell one clan from another.
class FamilyNameQuery {
 public:
  // The clan's full name, and, when another standing clan bears the same one (a new line takes its founder's
  // surname, which a neighbour may share), the region of its seat in brackets: "湛家（关中）". Where both seats lie
  // in one region, the side of the region they lie on as well: "湛家（关中西北）".
  static std::string DistinctName(const Family& family);
};

}  // namespace qelmara
